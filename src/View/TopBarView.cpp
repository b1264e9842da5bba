#include "View/TopBarView.h"

#include "Common/ToolsListener.h"
#include "Configs/GameConfig.h"
#include "Controls/UserControl.h"
#include "Managers/NoviceManager.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

VG_REGISTER_COMPONENT(TopBarView);

void TopBarView::RefreshGoldenCoin(double) {}
void TopBarView::RefreshRuby() {}
void TopBarView::RefreshGoldenIngot() {}
void TopBarView::RefreshWarrior() {}
void TopBarView::RefreshSoldier() {}
void TopBarView::RefreshCall() {}
void TopBarView::RefreshMaxLayer() {}
void TopBarView::RefreshSeal() {}
void TopBarView::RefreshGridText() {}
namespace {

void SetLabel(platform::GameObject* root, const char* path, const std::string& text) {
    if (platform::GameObject* o = root->Find(path))
        if (auto* t = o->GetComponent<platform::Text>()) t->text = text;
}

}  // namespace

void TopBarView::ShowNoviceText(TaskType taskType, bool flag) {
    const TaskInfo* row =
        GameConfig::Instance ? GameConfig::Instance->m_TaskConfig.GetTaskInfos(taskType) : nullptr;
    if (!row) return;
    if (!m_NoviceText) m_NoviceText = gameObject()->Find("NoviceText");
    platform::GameObject* banner = m_NoviceText.get();
    if (!banner) return;
    banner->SetActive(true);
    SetLabel(banner, "Name", row->GetName());
    SetLabel(banner, "Desc", row->GetDesc());
    if (platform::GameObject* icon = banner->Find("Icon"))
        if (auto* image = icon->GetComponent<platform::Image>()) image->sprite = row->sprite;
    if (platform::GameObject* b = banner->Find("Button")) {
        // The manager of the current load of "Main", looked up at the tap.
        ToolsListener::OnClickAddListener(
            b->transform(),
            [taskType] {
                if (UserControl::Instance && UserControl::Instance->GetNoviceManager())
                    UserControl::Instance->GetNoviceManager()->OnButton(taskType);
            },
            AudioClipType::Empty);
        if (auto* button = b->GetComponent<platform::Button>()) button->interactable = flag;
    }
}

void TopBarView::CloseNoviceText() {
    if (!m_NoviceText) m_NoviceText = gameObject()->Find("NoviceText");
    if (m_NoviceText) m_NoviceText->SetActive(false);
}
