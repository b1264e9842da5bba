// The dialogs of the alert layer: skill level-up, new-world and delete-save confirmations, the
// general confirmation, offline rewards and the opening of the new-world report. Each is shown in
// place and bound anew at every showing, so only the latest values act.
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "AD/ADManager.h"
#include "Common/ToolsListener.h"
#include "Common/ToolsManager.h"
#include "Configs/GameConfig.h"
#include "Controls/AudioSourceControl.h"
#include "Controls/BaseControl.h"
#include "Controls/TipsControl.h"
#include "Controls/UserControl.h"
#include "Datas/Def.h"
#include "Datas/Unit.h"
#include "Managers/CalcManager.h"
#include "View/HeroView.h"
#include "View/ToastParts.h"
#include "platform/ui/Image.h"

#if __has_include("View/NewMapView.h")
#include "View/NewMapView.h"
// Lets this file build without the NewMapView header; ShowNewMap then just switches its object on.
#define VG_HAS_NEW_MAP_VIEW 1
#endif

namespace {

void PlaySound(AudioClipType type) {
    if (AudioSourceControl::Instance) AudioSourceControl::Instance->Play(type);
}

void SetActive(platform::GameObject* root, const char* path, bool active) {
    if (platform::GameObject* o = root ? root->Find(path) : nullptr) o->SetActive(active);
}

// The transform of a child, for binding; nullptr when it is missing.
platform::Transform* Child(platform::GameObject* root, const char* path) {
    platform::GameObject* o = root ? root->Find(path) : nullptr;
    return o ? o->transform() : nullptr;
}

// Passes AudioClipType::Empty because the handlers play their own sound: a refused purchase gives
// the alert sound from ShowAlart and not the button sound.
void Bind(platform::GameObject* root, const char* path, _MyDelegateFun fun) {
    if (platform::Transform* tr = Child(root, path)) ToolsListener::OnClickAddListener(tr, std::move(fun), AudioClipType::Empty);
}

// Without an ad manager nothing happens and callback is not called, so no purchase or new world
// follows.
void ShowAD(ADType type, _ADCallback callback, platform::Component* requester) {
    if (UserControl::Instance && UserControl::Instance->GetADManager())
        UserControl::Instance->GetADManager()->ShowAD(type, std::move(callback), requester);
}

int Rubies() { return UserControl::Instance && UserControl::Instance->GetSData() ? UserControl::Instance->GetSData()->Ruby : 0; }

// The pointers are borrowed from the save record and the config tables. They are used within one
// call and not captured by handlers; ADCallBackSkillLvUp looks them up again.
struct SkillRows {
    HeroData* hero = nullptr;
    const SkillLevelInfo* level = nullptr;
    const SkillInfo* skill = nullptr;
    int lv = 0;
};

// The hero entry with its table row, the skill's row at its current level and the skill; false
// when any is missing.
bool FindSkill(int heroid, int skillid, SkillRows& out) {
    UserControl* u = UserControl::Instance;
    GameConfig* g = GameConfig::Instance;
    if (!u || !g || !u->GetSData()) return false;
    // out is filled step by step, so after a false return it may be partly set and must not be
    // used.
    out.hero = u->GetHeroDatas(heroid);
    if (!out.hero || !g->m_HeroConfig.GetHeroInfos(heroid)) return false;
    out.lv = out.hero->GetSkillLevel(skillid);
    out.level = g->m_SkillLevelConfig.GetSkillLevel(skillid, out.lv);
    out.skill = g->m_SkillConfig.GetSkillInfos(skillid);
    return out.level && out.skill;
}

}  // namespace

// Opens the level-up dialog for one skill. The ids are kept in m_ADSkillLvUp because the callback
// receives just a callback type and an ad type and has to find the skill from there.
void TipsControl::ShowSkillLvUp(int heroid, int skillid) {
    SkillRows rows;
    if (!FindSkill(heroid, skillid, rows)) return;
    m_ADSkillLvUp.Clear();
    m_ADSkillLvUp.heroid = heroid;
    m_ADSkillLvUp.skillid = skillid;
    platform::GameObject* go = GetTipsDic(ViewType::SkillLvUp);
    if (!go) return;
    go->SetActive(true);
    InitButtonBG(go);
    ToastParts::SetSprite(go, "Item/Icon", rows.skill->sprite);
    ToastParts::SetText(go, "Name", rows.skill->GetName());
    ToastParts::SetText(go, "Desc", rows.skill->GetDesc());
    ToastParts::SetText(go, "DescAtt", rows.skill->GetEffectDesc(rows.level->GetVal(*rows.skill)));
    ToastParts::SetText(go, "Lv/Text", Def::lc->GetText(TextType::LV, rows.lv));

    const bool atMax = rows.lv >= GameConfig::Instance->m_SkillLevelConfig.GetMaxLevel(skillid);
    // Set on every showing and not just at the top level: the dialog object is reused, so buttons
    // hidden for a finished skill must come back for the next one.
    SetActive(go, "Buttons/ButtonAD", !atMax);
    SetActive(go, "Buttons/Button", !atMax);
    if (atMax) return;

    const int price = static_cast<int>(rows.level->coin);
    ToastParts::SetText(go, "Buttons/Button/Reward/Text", "-" + std::to_string(price));
    Bind(go, "Buttons/ButtonAD", [this, price] {
        // With an ad the price is halved by integer division, the same way as in
        // ADCallBackSkillLvUp: a price of 25 asks for 12 in both places.
        if (Rubies() < price / 2) {
            ShowAlart(TextType::BText11, 1.5f);
            return;
        }
        PlaySound(AudioClipType::DefaultButton);
        ShowAD(ADType::UpgradeSkills, [this](CallbackType c, ADType t) { ADCallBackSkillLvUp(c, t); }, this);
    });
    Bind(go, "Buttons/Button", [this, price] {
        if (Rubies() < price) {
            ShowAlart(TextType::BText11, 1.5f);
            return;
        }
        PlaySound(AudioClipType::DefaultButton);
        // ADType::Empty stands for a purchase without an ad and leads to the full price.
        ADCallBackSkillLvUp(CallbackType::Confirm, ADType::Empty);
    });
}

// Completes both ways of buying. Level, price and balance are read anew, since an ad may have run
// after the dialog was opened and the values shown there may be out of date.
void TipsControl::ADCallBackSkillLvUp(CallbackType callbackType, ADType adType) {
    if (callbackType == CallbackType::Cancel) return;
    Close();
    SkillRows rows;
    if (!FindSkill(m_ADSkillLvUp.heroid, m_ADSkillLvUp.skillid, rows)) return;
    int price = static_cast<int>(rows.level->coin);
    if (adType != ADType::Empty) price /= 2;
    // The payment comes first, and a refused one leaves the level as it is. Instance needs no test
    // here because FindSkill fails without it.
    if (!UserControl::Instance->ReduceRuby2(price)) return;
    rows.hero->SetSkillLevel(m_ADSkillLvUp.skillid, 1);
    if (HeroView* v = BaseControl::Instance ? BaseControl::Instance->GetHeroView() : nullptr) v->Refresh();
}

// adType selects how the new world starts once the player agrees: directly for ADType::Empty,
// otherwise after an ad.
void TipsControl::ShowConfirmMap(ADType adType) {
    platform::GameObject* go = GetTipsDic(ViewType::ConfirmMap);
    if (!go) return;
    go->SetActive(true);
    InitButtonBG(go);
    Bind(go, "Buttons/ButtonConfirm", [this] {
        PlaySound(AudioClipType::DefaultButton);
        Close();
    });
    // The cancel-named button is the one that starts the world.
    Bind(go, "Buttons/ButtonCancel", [this, adType] {
        PlaySound(AudioClipType::DefaultButton);
        // The dialog is closed before the world is started, because NewWorld may reload the scene.
        Close();
        if (adType == ADType::Empty)
            ADCallBackNewWorld(CallbackType::Confirm, ADType::Empty);
        else
            ShowAD(ADType::NewWorld, [this](CallbackType c, ADType t) { ADCallBackNewWorld(c, t); }, this);
    });
}

void TipsControl::ADCallBackNewWorld(CallbackType callbackType, ADType adType) {
    if (callbackType == CallbackType::Cancel) return;
    if (UserControl::Instance) UserControl::Instance->NewWorld(adType);
}

// Asks for three presses before call runs. The count goes 3, 2, 1: the first two presses lower it
// and move the view to a random height, and the third calls call. The dialog is not closed on that
// last press; that is left to call.
void TipsControl::ShowPopupDel(_MyDelegateFunCall call) {
    // Reset at each opening, so a countdown that was broken off does not shorten the next one.
    m_PopupDelCount = 3;
    platform::GameObject* go = GetTipsDic(ViewType::PopupDel);
    if (!go) return;
    go->SetActive(true);
    PlaySound(AudioClipType::Pop);
    ToastParts::SetText(go, "View/Title", Def::lc->GetText(TextType::BText55));
    ToastParts::SetText(go, "View/Text", Def::lc->GetText(TextType::BText56, m_PopupDelCount));
    InitButtonBG(go);
    ToastParts::SetText(go, "View/Buttons/ButtonConfirm/Text", Def::lc->GetText(TextType::QueDingShanChu));
    ToastParts::SetText(go, "View/Buttons/ButtonCancel/Text", Def::lc->GetText(TextType::WoZaiXiangXiang));
    // The handler outlives this call, so it holds a handle it can test and not the raw pointer.
    platform::Handle<platform::GameObject> dialog(go);
    Bind(go, "View/Buttons/ButtonConfirm", [this, call, dialog] {
        PlaySound(AudioClipType::DefaultButton);
        if (m_PopupDelCount > 1) {
            if (platform::GameObject* view = dialog ? dialog->Find("View") : nullptr)
                view->transform()->localPosition = platform::Vector3(0, ToolsManager::GetRandom(-100.0f, 300.0f), 0);
            --m_PopupDelCount;
            ToastParts::SetText(dialog.get(), "View/Text", Def::lc->GetText(TextType::BText56, m_PopupDelCount));
        } else if (call) {
            call(CallbackType::Confirm);
        }
    });
    Bind(go, "View/Buttons/ButtonCancel", [this] {
        PlaySound(AudioClipType::DefaultButton);
        Close();
    });
}

// Both buttons report CallbackType::Confirm, and the caller tells them apart by the number: 1 for
// ButtonConfirm, 2 for ButtonCancel. Closing through the backdrop or "ButtonX" does not run call.
void TipsControl::ShowConfirm(_MyDelegateFunCall1 call) {
    platform::GameObject* go = GetTipsDic(ViewType::Confirm);
    if (!go) return;
    go->SetActive(true);
    InitButtonBG(go);
    auto answer = [this, call](int which) {
        return [this, call, which] {
            PlaySound(AudioClipType::DefaultButton);
            // Close comes before call, so a dialog that call opens is not hidden again straight
            // away.
            Close();
            if (call) call(CallbackType::Confirm, which);
        };
    };
    Bind(go, "Buttons/ButtonConfirm", answer(1));
    Bind(go, "Buttons/ButtonCancel", answer(2));
}

// Offers the coins earned while the player was away. It shows nothing without a record, on a
// StartCount below 2, or when the amount is not positive.
void TipsControl::ShowOfflineRewards() {
    UserControl* u = UserControl::Instance;
    SavedData* d = u ? u->GetSData() : nullptr;
    if (!d) return;
    // SavePlyaerData overwrites LastSavedTimer with the current time, so a save made before this
    // call would shorten the paid gap.
    const int64_t last = d->LastSavedTimer;
    const int64_t now = u->GetTime();
    if (d->StartCount < 2) return;
    const double coins = GetGoldenCoin(last, now);
    // Written as a negation so that NaN is rejected too; coins <= 0 would let it through.
    if (!(coins > 0)) return;
    platform::GameObject* go = GetTipsDic(ViewType::OfflineRewards);
    if (!go) return;
    go->SetActive(true);
    // The whole time away is shown, not the capped one; a gap past int64 is shown as a double.
    int64_t gap = 0;
    const double away = __builtin_sub_overflow(now, last, &gap) ? static_cast<double>(now) - static_cast<double>(last)
                                                                  : static_cast<double>(gap);
    ToastParts::SetText(go, "View/Text", Def::lc->GetText(TextType::BText13, ToolsManager::SecondToHour2(away)));
    ToastParts::SetText(go, "View/Grid/Coin/Text", ToolsManager::NumFormat(coins));
    // The button and the pop-up's own tap may both land in one frame: the coins go once.
    auto paid = std::make_shared<bool>(false);
    // take is copied into two listeners, so the flag sits behind a shared pointer; a bool captured
    // by value would be separate in each copy. The amount is fixed when the dialog opens.
    auto take = [this, coins, paid] {
        PlaySound(AudioClipType::DefaultButton);
        Close();
        if (*paid) return;
        *paid = true;
        if (UserControl::Instance) UserControl::Instance->AddGoldenCoin2(coins, false);
    };
    Bind(go, "View/Buttons/Button", take);
    ToolsListener::OnClickAddListener(go->transform(), take, AudioClipType::Empty);
}

// Computes the offline coins as 30 percent of one kill's drop for each minute away, times the EP20
// value b. With b = 1, k = 100 and 3600 seconds that is 100 * 3600 / 60 * 30 / 100 = 1800. Returns
// 0 without a record.
double TipsControl::GetGoldenCoin(int64_t lastSavedTimer, int64_t startTime) {
    UserControl* u = UserControl::Instance;
    SavedData* d = u ? u->GetSData() : nullptr;
    if (!d) return 0;
    // The layer above the deepest is used, so a MaxLayer of 1 gives 0 and pays nothing.
    const int L = d->MaxLayer - 1;
    if (L <= 0) return 0;
    CalcManager* calc = u->GetCalcManager();
    const double b = calc ? calc->GetItemValue(EffectType::EP20) : CalcManager::EmptyValue(EffectType::EP20);
    // One kill of the first monster of the layer above the deepest: paid and counted like any.
    Unit unit;
    unit.layerNum = L;
    unit.idx = 0;
    unit.flag = false;
    const double k = u->GetDropCoins(unit);
    // A 64-bit gap that cannot overflow: far past pays the cap, ahead of the clock is negative.
    int64_t s = 0;
    if (__builtin_sub_overflow(startTime, lastSavedTimer, &s)) s = startTime > lastSavedTimer ? 36000 : -1;
    // The paid time ends at 36000 seconds, ten hours, which comes to 180 kills before b is
    // applied. A negative gap is kept and makes the product negative for positive b and k, so
    // ShowOfflineRewards shows nothing.
    if (s > 36000) s = 36000;
    return b * (k * static_cast<double>(s) / 60 * 30 / 100);
}

// Unlike the other dialogs this one does not call InitButtonBG, so no backdrop is switched on
// here.
void TipsControl::ShowNewMap() {
    platform::GameObject* go = GetTipsDic(ViewType::NewMap);
    if (!go) return;
    go->SetActive(true);
#ifdef VG_HAS_NEW_MAP_VIEW
    if (NewMapView* v = go->GetComponent<NewMapView>()) v->Show(true);
#endif
}
