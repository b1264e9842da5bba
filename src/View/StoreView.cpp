#include "View/StoreView.h"

#include "AD/ADManager.h"
#include "Common/ToolsListener.h"
#include "Common/ToolsManager.h"
#include "Configs/GameConfig.h"
#include "Controls/DungeonControl.h"
#include "Controls/TipsControl.h"
#include "Controls/UserControl.h"
#include "Datas/Def.h"
#include "Managers/NoviceManager.h"
#include "View/RowParts.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layouts.h"
#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(StoreView);

using platform::GameObject;

namespace {

constexpr int kGiftItem = 7010065;  // the item entry 5010004 raises

void Alert(TextType type) {
    if (TipsControl::Instance) TipsControl::Instance->ShowAlart(type, 1.5f);
}

// Without the tower (another scene, a test) there is no burst to start.
bool AddElf() { return DungeonControl::Instance && DungeonControl::Instance->AddElf(); }
int DivineSkillPrice() {
    return DungeonControl::Instance ? DungeonControl::Instance->GetDivineSkillGoldenIngot() : 0;
}
void StartDivineSkill() {
    if (DungeonControl::Instance) DungeonControl::Instance->StartDivineSkill();
}

bool GiftItemMaxed() {
    UserControl* user = UserControl::Instance;
    const ItemData* data = user ? user->GetItemDatas(kGiftItem) : nullptr;
    return data && GameConfig::Instance &&
           data->l >= GameConfig::Instance->m_ItemLevelConfig.GetMaxLevel(kGiftItem);
}

}  // namespace

void StoreView::Start() { Build(); }

// On the first frame, or earlier when the tab switch comes first.
void StoreView::Build() {
    if (m_Built) return;
    m_Built = true;
    StartTab([this] { OnClose(); });
    GameObject* view = m_View.get();
    if (!view) return;
    RowParts::SetText(view, "Title/Text", Def::lc->GetText(TextType::BText7));
    m_Content = view->Find("Scroll View/Viewport/Content");
    m_Item = view->Find("Scroll View/Viewport/Content/Item");
    if (m_Item) m_Item->SetActive(false);
    if (!m_Item || !m_Content || !GameConfig::Instance) return;

    using Handler = void (StoreView::*)(int);
    const struct {
        int id;
        Handler handler;
        platform::Handle<GameObject>* slot;
    } ads[] = {{5010001, &StoreView::OnButtonAD5010001, &m_ButtonAD5010001},
               {5010002, &StoreView::OnButtonAD5010002, &m_ButtonAD5010002},
               {5010003, &StoreView::OnButtonAD5010003, &m_ButtonAD5010003},
               {5010004, &StoreView::OnButtonAD5010004, &m_ButtonAD5010004},
               {5010008, &StoreView::OnButtonAD5010008, &m_ButtonAD5010008}};
    for (const auto& [id, info] : GameConfig::Instance->m_StoreConfig.GetStoreInfo()) {
        GameObject* row = platform::Instantiate(m_Item.get(), m_Content.get());
        row->name = std::to_string(id);
        row->SetActive(false);
        if (GameObject* b = row->Find("Buttons/ButtonBuy"))
            ToolsListener::OnClickAddListener(
                b->transform(), [this](int v) { OnButtonBuy(v); }, id, AudioClipType::DefaultButton);
        for (const auto& a : ads) {
            if (a.id != id) continue;
            GameObject* b = row->Find("Buttons/ButtonAD");
            if (!b) break;
            Handler h = a.handler;
            ToolsListener::OnClickAddListener(
                b->transform(), [this, h](int v) { (this->*h)(v); }, id, AudioClipType::purchase);
            *a.slot = b;
        }
        m_Items[id] = row;
    }
}

void StoreView::Update() {
    if (!GameConfig::Instance || GameConfig::Instance->m_CurrentTimer == m_UpdataTimer) return;
    m_UpdataTimer = GameConfig::Instance->m_CurrentTimer;
    if (!IsShown() || !UserControl::Instance) return;
    const std::pair<ADType, GameObject*> buttons[] = {{ADType::Store1, m_ButtonAD5010001.get()},
                                                      {ADType::Store2, m_ButtonAD5010002.get()},
                                                      {ADType::Store3, m_ButtonAD5010003.get()},
                                                      {ADType::Store4, m_ButtonAD5010004.get()},
                                                      {ADType::Store5, m_ButtonAD5010008.get()}};
    for (const auto& [type, go] : buttons)
        UserControl::Instance->CheckADDic(type, RowParts::ButtonAt(go, ""), TextType::BText97);
}

void StoreView::Show(bool active) {
    Build();
    SetShown(active);
    if (!active) return;
    SetDatas();
}

void StoreView::OnClose() { CloseTab(FunType::ButtonStore); }

bool StoreView::Refresh() {
    if (!IsShown()) return false;
    SetDatas();
    return true;
}

void StoreView::SetDatas() {
    GameConfig* gc = GameConfig::Instance;
    UserControl* user = UserControl::Instance;
    if (!gc || !user) return;
    const bool afterNewWorld = user->GetMagicArrayNum() >= 1;
    for (const auto& [id, info] : gc->m_StoreConfig.GetStoreInfo()) {
        auto it = m_Items.find(id);
        GameObject* row = it == m_Items.end() ? nullptr : it->second.get();
        if (!row) continue;
        row->SetActive(true);
        RowParts::SetSprite(row, "Icon", info.sprite);
        RowParts::SetText(row, "Name", info.GetName());
        RowParts::SetText(row, "Desc", info.GetDesc());
        RowParts::SetText(row, "Desc2", info.GetDesc2());
        int price = info.goldenIngotNum;
        if (id == 5010003) price = DivineSkillPrice();
        if (id == 5010004 && GiftItemMaxed()) row->SetActive(false);
        if (id >= 5010005 && id <= 5010007) row->SetActive(false);
        RowParts::SetText(row, "Buttons/ButtonBuy/Reward/Text", ToolsManager::NumFormat(price));
        RowParts::SetShown(row, "Buttons/ButtonAD", afterNewWorld);
        RowParts::SetShown(row, "Desc", afterNewWorld);
        if (id == 5010008) {
            RowParts::SetShown(row, "Desc", true);
            RowParts::SetShown(row, "Buttons/ButtonAD", true);
            RowParts::SetShown(row, "Buttons/ButtonBuy", false);
        }
    }
}

void StoreView::OnButtonBuy(int id) {
    GameConfig* gc = GameConfig::Instance;
    UserControl* user = UserControl::Instance;
    SavedData* d = user ? user->GetSData() : nullptr;
    const StoreInfo* info = gc ? gc->m_StoreConfig.GetStoreInfo(id) : nullptr;
    if (!info || !d) return;
    if (id == 5010003) {
        const int p = DivineSkillPrice();
        if (p > 0 && user->GetGoldenIngot() >= p) {
            if (user->ReduceGoldenIngot2(p)) {
                StartDivineSkill();
                SetDatas();
            }
        } else {
            Alert(p == 0 ? TextType::BText109 : TextType::BText4);
        }
        return;
    }
    const int price = info->goldenIngotNum;
    if (user->GetGoldenIngot() < price) {
        Alert(TextType::BText4);
        return;
    }
    switch (id) {
        case 5010001: {
            if (d->Store1 >= kWorldLimit) {
                Alert(TextType::BText119);
                return;
            }
            // The coins first: nothing is charged for a purchase that would give none.
            const double coins = gc->Get5010001Coin();
            if (!(coins > 0)) return;
            if (!user->ReduceGoldenIngot2(price)) return;
            if (NoviceManager* n = user->GetNoviceManager()) n->SetNovice(TaskType::S9, 0, 1);
            d->Store1 += 1;
            user->AddGoldenCoin2(coins, true);
            SetDatas();
            return;
        }
        case 5010002:
            if (d->Store2 >= kWorldLimit) {
                Alert(TextType::BText119);
                return;
            }
            if (AddElf() && user->ReduceGoldenIngot2(price)) d->Store2 += 1;
            SetDatas();
            return;
        case 5010004:
            if (d->Store4 >= kWorldLimit) {
                Alert(TextType::BText119);
                return;
            }
            if (user->ReduceGoldenIngot2(price)) {
                d->Store4 += 1;
                user->AddItem(kGiftItem, 1);
                SetDatas();
            }
            return;
        default:
            return;  // entries not sold for ingots
    }
}

void StoreView::RequestAD(ADType type, void (StoreView::*callback)(CallbackType, ADType)) {
    ADManager* ads = UserControl::Instance ? UserControl::Instance->GetADManager() : nullptr;
    if (!ads) return;
    ads->ShowAD(
        type, [this, callback](CallbackType t, ADType a) { (this->*callback)(t, a); }, this);
}

void StoreView::OnButtonAD5010001(int) { RequestAD(ADType::Store1, &StoreView::ADCallBackBuy5010001); }
void StoreView::OnButtonAD5010002(int) { RequestAD(ADType::Store2, &StoreView::ADCallBackBuy5010002); }
void StoreView::OnButtonAD5010003(int) {
    if (DivineSkillPrice() == 0) {
        Alert(TextType::BText109);
        return;
    }
    RequestAD(ADType::Store3, &StoreView::ADCallBackBuy5010003);
}
void StoreView::OnButtonAD5010004(int) { RequestAD(ADType::Store4, &StoreView::ADCallBackBuy5010004); }
void StoreView::OnButtonAD5010008(int) { RequestAD(ADType::Store5, &StoreView::ADCallBackBuy5010005); }

void StoreView::ADCallBackBuy5010001(CallbackType type, ADType) {
    if (type != CallbackType::Cancel && GameConfig::Instance && UserControl::Instance) {
        const double coins = GameConfig::Instance->Get5010001Coin();
        if (coins > 0) UserControl::Instance->AddGoldenCoin2(coins, true);
    }
    SetDatas();
}

void StoreView::ADCallBackBuy5010002(CallbackType type, ADType) {
    if (type != CallbackType::Cancel) AddElf();
    SetDatas();
}

void StoreView::ADCallBackBuy5010003(CallbackType type, ADType) {
    if (type != CallbackType::Cancel) StartDivineSkill();
    SetDatas();
}

void StoreView::ADCallBackBuy5010004(CallbackType type, ADType) {
    if (type != CallbackType::Cancel && UserControl::Instance) UserControl::Instance->AddItem(kGiftItem, 1);
    SetDatas();
}

void StoreView::ADCallBackBuy5010005(CallbackType type, ADType) {
    if (type != CallbackType::Cancel && UserControl::Instance)
        UserControl::Instance->AddGoldenIngot2(10, true);
    SetDatas();
}
