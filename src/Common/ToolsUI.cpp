/*
 * Fills the windows' existing widgets by looking up children by path and writing texts, sprites
 * and visibility into them. The small helpers at the top accept null, so a window lacking some
 * child simply skips that part. Texts go through TextOf or Def::lc, both used only while
 * GameConfig::Instance exists. The calls keep no state of their own: the bond list recognises its
 * rows by object name, which lets a later call refresh them instead of adding duplicates.
 */
#include "Common/ToolsUI.h"

#include "Common/ToolsListener.h"
#include "Common/ToolsManager.h"
#include "Configs/GameConfig.h"
#include "Controls/UserControl.h"
#include "Datas/Def.h"
#include "platform/engine/Layouts.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using platform::GameObject;
using platform::Transform;

namespace {

// Null for a null parent or an unmatched path; SetLabel and SetShown take that null, so calls can
// be nested unchecked.
GameObject* Child(Transform* tr, const char* path) {
    if (!tr) return nullptr;
    Transform* t = tr->Find(path);
    return t ? t->gameObject() : nullptr;
}

void SetLabel(GameObject* o, const std::string& text) {
    if (!o) return;
    if (auto* label = o->GetComponent<platform::Text>()) label->text = text;
}

void SetShown(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

// Without a GameConfig the result is an empty string, so labels are blanked rather than left with
// old text.
std::string TextOf(TextType type) { return GameConfig::Instance ? Def::lc->GetText(type) : std::string(); }

}  // namespace

void ToolsUI::SetButtonCloseNotCoin(Transform* button, TextType type) {
    if (!button) return;
    button->gameObject()->SetActive(true);
    SetLabel(Child(button, "Text"), TextOf(type));
}

void ToolsUI::SetButtonOpen(Transform* button, TextType buttonName, double num, double sum,
                            platform::SpritePtr icon) {
    if (!button) return;
    button->gameObject()->SetActive(true);
    if (GameObject* img = Child(button, "Num/Reward/Image"))
        if (auto* image = img->GetComponent<platform::Image>()) image->sprite = icon;
    if (GameObject* caption = Child(button, "Text")) SetLabel(caption, TextOf(buttonName));
    auto* b = button->gameObject()->GetComponent<platform::Button>();
    GameObject* price = Child(button, "Num/Reward/Text");
    // A price equal to the holdings is affordable: num 100 with sum 100 enables the button, num
    // 101 disables it.
    if (num <= sum) {
        if (b) b->interactable = true;
        SetLabel(price, ToolsManager::NumFormat(num));
    } else {
        if (b) b->interactable = false;
        // The unaffordable price goes through the NumHong text, which takes the formatted number
        // as its argument and supplies the red look.
        SetLabel(price, GameConfig::Instance
                            ? Def::lc->GetText(TextType::NumHong, ToolsManager::NumFormat(num))
                            : "");
    }
}

void ToolsUI::SetFunctionTextView(Transform* functionText, TextType Title, const std::string& Desc,
                                  FunctionTextState stateType) {
    if (!functionText) return;
    SetLabel(Child(functionText, "Title/Text"), TextOf(Title));
    GameObject* desc = Child(functionText, "Desc");
    if (Desc.empty())
        SetShown(desc, false);
    else
        SetLabel(desc, Desc);
    GameObject* start = Child(functionText, "Title/StateStart");
    GameObject* notStarted = Child(functionText, "Title/StateNot");
    // Both markers are written on every call, so a reused header drops its previous state; a
    // stateType other than these two hides both.
    SetShown(start, stateType == FunctionTextState::StateStart);
    SetShown(notStarted, stateType == FunctionTextState::StateNot);
}

void ToolsUI::SetUpgradeView(const tsl::ordered_map<int, UpgradeType>& dic, Transform* Upgrade,
                             TextType TitleTextType, const std::string& TitleDesc, TextType NumTextType) {
    if (!Upgrade) return;
    GameObject* list = Child(Upgrade, "View/List");
    GameObject* item = Child(Upgrade, "View/List/Item");
    GameObject* descObj = Child(Upgrade, "View/Text");
    // The click callbacks below can outlive the label, so they hold a handle and check it on each
    // use instead of keeping a raw pointer.
    platform::Handle<platform::Text> descLabel(descObj ? descObj->GetComponent<platform::Text>() : nullptr);
    SetLabel(Child(Upgrade, "Title/Text"), TextOf(TitleTextType));
    GameObject* titleDesc = Child(Upgrade, "Title/Desc");
    if (TitleDesc.empty())
        SetShown(titleDesc, false);
    else
        SetLabel(titleDesc, TitleDesc);

    GameConfig* gc = GameConfig::Instance;
    UserControl* user = UserControl::Instance;
    bool created = false;
    int held = 0;
    for (const auto& [id, kind] : dic) {
        if (kind != UpgradeType::Fetter || !gc || !list) continue;
        const FetterInfo* fetter = gc->m_TCConfig.GetFetters(id);
        if (!fetter) continue;  // a bond the table does not know has no row
        InfoState state = user ? user->GetFetterDatasByID(id) : InfoState::N;
        // The id written as text is the row's key: a row made by an earlier call is found here and
        // only refreshed.
        GameObject* row = list->Find(std::to_string(id));
        if (!row) {
            if (!item) continue;
            row = platform::Instantiate(item, list);
            row->SetActive(true);
            // The copy must be renamed, or the next call would not find it and would create a
            // second row for the same bond.
            row->name = std::to_string(id);
            created = true;
        }
        bool isHeld = state != InfoState::N;
        if (isHeld) {
            if (GameObject* bg = row->Find("Background"))
                if (auto* image = bg->GetComponent<platform::Image>()) image->sprite = fetter->sprite;
            ++held;
        }
        // The callback stores this text by value, so it shows the state as of this call; after a
        // bond changes state, the view has to be set again.
        std::string text = isHeld ? fetter->GetDesc() : Def::lc->GetText(TextType::BText137);
        ToolsListener::OnClickToggleAddListener(
            row->transform(),
            [descLabel, text](int) {
                if (platform::Text* label = descLabel.get()) label->text = text;
            },
            id, AudioClipType::DefaultButton);
    }
    if (GameObject* num = Child(Upgrade, "View/Num/Text"))
        SetLabel(num, gc ? Def::lc->GetText(NumTextType, held, static_cast<int>(dic.size())) : "");
    // Only a call that added rows selects the first one, which fills the description through its
    // listener; a plain refresh keeps the player's selection.
    if (created && !dic.empty() && list) {
        if (GameObject* first = list->Find(std::to_string(dic.begin()->first)))
            if (auto* toggle = first->GetComponent<platform::Toggle>()) {
                // A row copied while its template was on must still report turning on.
                if (toggle->isOn()) toggle->SetIsOnWithoutNotify(false);
                toggle->SetIsOn(true);
            }
    }
}
