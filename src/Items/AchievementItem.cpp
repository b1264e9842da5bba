/*
 * Shows one achievement category in a recycled list row and pays its rewards, directly or after a
 * video. onUpdateItem picks the category, updateItem draws its first unclaimed row, and Update
 * redraws when the shared timer moves. Both buttons first ask CheckClaim; onClick then calls Claim
 * at once, while onClickAD stores the category and leaves Claim to ADCallBack. Claim works on the
 * category and not on the row drawn, so it may pay a later achievement whose goal is met first. T
 * in the saved record is what marks a claim.
 */
#include "Items/AchievementItem.h"

#include "AD/ADManager.h"
#include "Common/ToolsListener.h"
#include "Common/ToolsManager.h"
#include "Configs/GameConfig.h"
#include "Controls/AudioSourceControl.h"
#include "Controls/BaseControl.h"
#include "Controls/TipsControl.h"
#include "Controls/UserControl.h"
#include "Datas/Def.h"
#include "Managers/NoviceManager.h"
#include "View/AchievementView.h"
#include "platform/engine/LayoutSchema.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

VG_REGISTER_COMPONENT(AchievementItem);

namespace {

// Null until GameConfig exists; callers test it before use.
AchievementConfig* Table() {
    return GameConfig::Instance ? &GameConfig::Instance->m_AchievementConfig : nullptr;
}

// The saved state of an achievement; a row without a record counts as unclaimed.
bool Claimed(UnlockType category, int id) {
    UserControl* u = UserControl::Instance;
    AchievementData* d = u ? u->GetAchievementDatasByID(category, id) : nullptr;
    return d && d->T == RewardType::E;
}

bool GoalMet(const AchievementInfo& row) {
    return AchievementConfig::SwitchUnlockType(row.unlockType, row.primary1, row.primary2);
}

void SetText(platform::Text* t, const std::string& s) {
    if (t) t->text = s;
}

// updateItem runs on each timer step, so SetActive is called only for a real change.
void SetShown(platform::GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}

void Play(AudioClipType type) {
    if (AudioSourceControl::Instance) AudioSourceControl::Instance->Play(type);
}

std::string RewardText(const AchievementInfo& row) {
    switch (row.rewardType) {
        case RewardType::GC: {
            double coins = GameConfig::Instance ? GameConfig::Instance->GetRewardGoldenCoin(row.value) : 0;
            return Def::lc->GetText(TextType::BText122, ToolsManager::NumFormat(coins));
        }
        case RewardType::GI:
            return Def::lc->GetText(TextType::BText123, row.value);
        case RewardType::R:
            return Def::lc->GetText(TextType::BText124, row.value);
        case RewardType::I: {
            const ItemInfo* item =
                GameConfig::Instance ? GameConfig::Instance->m_ItemConfig.GetItemInfos(row.value) : nullptr;
            return item ? Def::lc->GetText(TextType::BText125, item->GetName()) : "";
        }
        case RewardType::C:
            return Def::lc->GetText(TextType::BText126, row.value);
        default:
            return "";
    }
}

}  // namespace

void AchievementItem::Awake() { Bind(); }

void AchievementItem::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    m_ButtonTr = RefObject("m_ButtonTr");
    m_ButtonADTr = RefObject("m_ButtonADTr");
    Name = Ref<platform::Text>("Name");
    Desc1 = Ref<platform::Text>("Desc1");
    Desc2 = Ref<platform::Text>("Desc2");
    BarText = Ref<platform::Text>("BarText");
    ItemIcon = Ref<platform::Image>("ItemIcon");
    Bar = Ref<platform::Slider>("Bar");
}

void AchievementItem::DescribeLayout(platform::LayoutSchema& s) const {
    s.Ref<platform::Button>("m_ButtonTr").Ref<platform::Button>("m_ButtonADTr");
    s.Ref<platform::Text>("Name").Ref<platform::Text>("Desc1").Ref<platform::Text>("Desc2");
    s.Ref<platform::Text>("BarText").Ref<platform::Image>("ItemIcon").Ref<platform::Slider>("Bar");
}

// Listeners added here are removed in OnDisable, which keeps them from piling up on a row that is
// hidden and shown again.
void AchievementItem::OnEnable() {
    Bind();
    if (m_ButtonTr)
        ToolsListener::OnClickAddListener(
            m_ButtonTr->transform(), [this] { onClick(); }, AudioClipType::DefaultButton);
    if (m_ButtonADTr)
        ToolsListener::OnClickAddListener(
            m_ButtonADTr->transform(), [this] { onClickAD(); }, AudioClipType::DefaultButton);
}

void AchievementItem::OnDisable() {
    if (m_ButtonTr) ToolsListener::OnRemoveAllListeners(m_ButtonTr->transform());
    if (m_ButtonADTr) ToolsListener::OnRemoveAllListeners(m_ButtonADTr->transform());
}

void AchievementItem::Update() {
    GameConfig* g = GameConfig::Instance;
    // m_UpdataTimer keeps the timer value last drawn, so frames within the same timer step redraw
    // nothing.
    if (!g || g->m_CurrentTimer == m_UpdataTimer) return;
    m_UpdataTimer = g->m_CurrentTimer;
    if (dataIndex != -1) updateItem();
}

void AchievementItem::onUpdateItem(int index) {
    AchievementConfig* t = Table();
    // A position outside the table leaves the row as it was, dataIndex included.
    if (!t || index < 0 || index >= static_cast<int>(t->GetAch().size())) return;
    Bind();
    dataIndex = index;
    updateItem();
}

void AchievementItem::updateItem() {
    AchievementConfig* t = Table();
    if (!t || dataIndex == -1) return;
    UnlockType c = t->GetAchTypeByIdx(dataIndex);
    const AchievementConfig::Category* rows = t->GetAchievementInfos(c);
    // An empty category must end here: std::prev below needs at least one row.
    if (!rows || rows->empty()) return;
    const AchievementInfo* shown = nullptr;
    // Table order decides, not progress: with row 1 open and unmet, row 2 isn't shown even if its
    // goal is met.
    for (const auto& [id, row] : *rows)
        if (!Claimed(c, id)) {
            shown = &row;
            break;
        }
    platform::Button* button = m_ButtonTr ? m_ButtonTr->GetComponent<platform::Button>() : nullptr;
    if (!shown) {
        // Everything is claimed, so the last row stays on view with a full bar and no buttons.
        shown = &std::prev(rows->end())->second;
        if (Bar) Bar->SetValueWithoutNotify(1);
        SetText(BarText.get(), "MAX");
        SetShown(m_ButtonTr.get(), false);
        SetShown(m_ButtonADTr.get(), false);
    } else {
        double v = AchievementConfig::GetUnlockTypeValue(c);
        double g = shown->primary2;
        bool met = GoalMet(*shown);
        // The plain button stays visible but can't be pressed until the goal is met; the video
        // button appears only then.
        SetShown(m_ButtonTr.get(), true);
        if (button) button->interactable = met;
        SetShown(m_ButtonADTr.get(), met);
        // 30 of 120 gives 0.25; a goal of 0 would divide by zero and shows a full bar instead.
        if (Bar) Bar->SetValueWithoutNotify(g > 0 ? static_cast<float>(v / g) : 1.0f);
        SetText(BarText.get(),
                Def::lc->GetText(TextType::BText35, ToolsManager::NumFormat(v), ToolsManager::NumFormat(g)));
    }
    SetText(Name.get(), shown->GetName());
    if (ItemIcon) ItemIcon->sprite = shown->sprite;
    SetText(Desc1.get(), shown->GetDesc2());
    SetText(Desc2.get(), RewardText(*shown));
}

bool AchievementItem::CheckClaim(UnlockType category) {
    AchievementConfig* t = Table();
    const AchievementConfig::Category* rows = t ? t->GetAchievementInfos(category) : nullptr;
    if (!rows) return false;
    // The search goes past unmet rows, so a met goal behind an unmet one also counts.
    for (const auto& [id, row] : *rows)
        if (!Claimed(category, id) && GoalMet(row)) return true;
    return false;
}

bool AchievementItem::Claim(UnlockType category, ADType adType) {
    UserControl* u = UserControl::Instance;
    AchievementConfig* t = Table();
    if (!u || !t) return false;
    // Records by id, in table order: a row added to the table later stands at the end of the
    // saved category, so positions need not agree.
    const AchievementConfig::Category* rows = t->GetAchievementInfos(category);
    if (!rows) return false;
    for (const auto& [id, row] : *rows) {
        AchievementData* d = u->GetAchievementDatasByID(category, id);
        // A row without a record has nowhere to keep the claim, so it is passed over unpaid.
        if (!d || d->T == RewardType::E || !GoalMet(row)) continue;
        // Marked only once ReceiveRewards reports success; a refused reward stays open for another
        // try.
        if (u->ReceiveRewards(row.rewardType, row.rewardLv, row.value, adType, true)) d->T = RewardType::E;
        if (NoviceManager* n = u->GetNoviceManager()) n->SetNovice(TaskType::S7, row.id, 1);
        // One achievement per call: three met goals take three claims.
        return true;
    }
    return false;
}

void AchievementItem::onClick() {
    AchievementConfig* t = Table();
    if (dataIndex == -1 || !t) return;
    UnlockType c = t->GetAchTypeByIdx(dataIndex);
    if (!CheckClaim(c)) {
        if (TipsControl::Instance) TipsControl::Instance->ShowAlart(TextType::BText127, 1.5f);
        return;
    }
    Claim(c, ADType::Empty);
    Play(AudioClipType::receive);
    updateItem();
    if (AchievementView* v = BaseControl::Instance ? BaseControl::Instance->GetAchievementView() : nullptr)
        v->CheckRedDot();
}

void AchievementItem::onClickAD() {
    AchievementConfig* t = Table();
    if (dataIndex == -1 || !t) return;
    UnlockType c = t->GetAchTypeByIdx(dataIndex);
    if (!CheckClaim(c)) {
        if (TipsControl::Instance) TipsControl::Instance->ShowAlart(TextType::BText127, 1.5f);
        return;
    }
    Play(AudioClipType::DefaultButton);
    // Has to be set before ShowAD, since ADCallBack drops a reply while the category is Empty.
    m_ADCategory = c;
    if (UserControl* u = UserControl::Instance)
        if (ADManager* ads = u->GetADManager())
            ads->ShowAD(
                ADType::UpgradeSkills, [this](CallbackType r, ADType a) { ADCallBack(r, a); }, this);
    updateItem();
}

void AchievementItem::ADCallBack(CallbackType type, ADType adType) {
    UnlockType c = m_ADCategory;
    // Cleared before anything is paid, on a cancel too, so a repeated callback for the same video
    // finds Empty and pays nothing.
    m_ADCategory = UnlockType::Empty;
    if (type == CallbackType::Cancel || c == UnlockType::Empty) return;
    // Claim tests records and goals again, so an achievement the plain button took meanwhile isn't
    // paid twice.
    Claim(c, adType);
    updateItem();
    if (AchievementView* v = BaseControl::Instance ? BaseControl::Instance->GetAchievementView() : nullptr)
        v->CheckRedDot();
}
