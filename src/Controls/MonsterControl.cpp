/*
 * Runs one monster's fight, death, return and healing on the figures in m_Unit. Init sets the base
 * values and divides them by the current bonuses; Att takes hp and arms the healing countdown;
 * CheckTime, called once per game second, counts toward healing or respawn. Death is held both as
 * hp at or below 0 and as a flag on the rig, so SetDead must follow each change between the two
 * states.
 */
#include "Controls/MonsterControl.h"

#include <cmath>

#include "Configs/DungeonConfig.h"
#include "Controls/DamageNumberControl.h"
#include "Controls/DungeonLinks.h"
#include "platform/engine/Registry.h"
#include "platform/world/CharacterRig.h"
#include "platform/world/MonsterRig.h"
#include "platform/world/TextMesh.h"

VG_REGISTER_COMPONENT(MonsterControl);

namespace {
// Monsters whose kill rolls a bond of a training camp.
int BondCampOf(int monsterId) {
    // Both ends of each range count: 3010031 to 3010033 give camp 10010, while 3010034 gives 0,
    // meaning no roll.
    if (monsterId >= 3010031 && monsterId <= 3010033) return 10010;
    if (monsterId >= 3010028 && monsterId <= 3010030) return 10009;
    return 0;
}
}  // namespace

void MonsterControl::FindRigs() {
    if (!m_pm) m_pm = gameObject()->GetComponent<platform::MonsterRig>();
    if (!m_pc) m_pc = gameObject()->GetComponent<platform::CharacterRig>();
}

void MonsterControl::SetDead(bool dead) {
    if (m_pm) m_pm->dead = dead;
    if (m_pc) m_pc->dead = dead;
}

void MonsterControl::Init(int layerNum, const DungeonInfo& info, bool flag) {
    platform::GameObject* self = gameObject();
    platform::GameObject* val = self->Find("Val");
    // The fill may sit directly under the monster or inside "Bar"; with neither, m_BarVal stays
    // empty and ShowBar does nothing.
    if (!val) val = self->Find("Bar/Val");
    if (val) {
        if (platform::GameObject* text = self->Find("Text")) {
            m_Text = text->GetComponent<platform::TextMesh>();
            text->SetActive(false);
        }
        m_Bar = self->Find("Bar");
        m_BarVal = val;
        m_BarValScaleVec = val->transform()->localScale;
        m_BarValPositionVec = val->transform()->localPosition;
        // The full width, kept because ShowBar overwrites the scale and needs the original to
        // measure against.
        m_BarValScaleX = m_BarValScaleVec.x;
    }
    m_Unit = Unit();
    m_Unit.layerNum = layerNum;
    m_Unit.id = info.id;
    m_Unit.idx = info.idx;
    m_Unit.flag = flag;
    m_Unit.base_hp = std::floor(info.hp);
    m_Unit.base_atk = std::floor(info.atk);
    m_Unit.base_mspeed = 0;
    m_Unit.base_aspeed = 10;
    // The bonus weakens the monster by division: a base_atk of 100 with a value of 1.25 gives 80.
    // The base stays untouched for the next respawn.
    m_Unit.atk = m_Unit.base_atk / DungeonLinks::GetItemValue(EffectType::EP16);
    m_Unit.hp = m_Unit.base_hp / DungeonLinks::GetItemValue(EffectType::EP15);
    m_Unit.mspeed = 0;
    m_Unit.aspeed = 10;
    FindRigs();
    SetDead(false);
    m_Inited = true;
    ShowBar();
}

double MonsterControl::Att(double atk) {
    bool wasAlive = m_Unit.hp > 0;
    m_Unit.hp -= atk;
    if (m_pm) m_pm->InjuredFront();
    if (m_pc) m_pc->InjuredFront();
    DamageNumberControl::Show(DamageType::SawNeon, gameObject(), atk);
    if (m_Unit.hp <= 0) {
        // Only the blow that takes it from alive to dead pays.
        if (wasAlive) {
            SetDead(true);
            double coins = DungeonLinks::GetDropCoins(m_Unit);
            if (coins > 0) DamageNumberControl::Show(DamageType::Comic, gameObject(), coins);
            if (int camp = BondCampOf(m_Unit.id)) DungeonLinks::CheckBuff(camp);
        }
    } else if (m_Unit.recovers <= 0) {
        m_Unit.recovers = 10;
    }
    ShowBar();
    // Returned even when this blow killed the monster; HeroControl uses it as the damage to the
    // hero.
    return m_Unit.atk;
}

void MonsterControl::CheckTime() {
    if (!m_Inited) return;
    if (m_Unit.hp <= 0) {
        // While dead, aspeed serves as the respawn countdown. From 10 it takes ten ticks to reach
        // 0 and the next one revives; that tick's decrement leaves 9 for the following death.
        if (m_Unit.aspeed <= 0) {
            double r = m_Unit.layerNum < DungeonLinks::MaxLayer() ? DungeonLinks::GetItemValue(EffectType::EP34) : 1;
            m_Unit.recovers = 0;
            m_Unit.mspeed = m_Unit.base_mspeed;
            m_Unit.aspeed = m_Unit.base_aspeed;
            m_Unit.atk = m_Unit.base_atk / DungeonLinks::GetItemValue(EffectType::EP16);
            // Below the highest layer reached, EP34 lowers the hp further: base 1000 with r 2 and
            // EP15 1.25 returns with 400.
            m_Unit.hp = m_Unit.base_hp / r / DungeonLinks::GetItemValue(EffectType::EP15);
            SetDead(false);
            ShowBar();
        }
        m_Unit.aspeed -= 1;
        return;
    }
    m_Unit.recovers -= 1;
    // Only the tick that lands exactly on 0 heals. An unhurt monster counts on below 0 and is not
    // healed until Att sets 10 again.
    if (m_Unit.recovers != 0) return;
    // A tenth of the base per heal: base 200 with an EP17 value of 1 restores 20, then the
    // countdown restarts unless the monster is full.
    double h = m_Unit.base_hp / 10 / DungeonLinks::GetItemValue(EffectType::EP17);
    m_Unit.hp += h;
    if (m_Unit.hp >= m_Unit.base_hp)
        m_Unit.hp = m_Unit.base_hp;
    else
        m_Unit.recovers = 10;
    DamageNumberControl::Show(DamageType::Poison, gameObject(), h);
    ShowBar();
}

void MonsterControl::SetFacing(int facingType) {
    FindRigs();
    int f = facingType < 0 ? -1 : 1;
    if (m_pm) m_pm->facing = f;
    if (m_pc) m_pc->facing = f;
}

bool MonsterControl::IsDead() const {
    // The MonsterRig decides if there is one, then the CharacterRig; a monster with neither counts
    // as dead.
    if (m_pm) return m_pm->dead;
    if (m_pc) return m_pc->dead;
    return true;
}

void MonsterControl::ShowBar() {
    platform::GameObject* val = m_BarVal.get();
    // A bar of no width is no bar.
    if (!val || !(m_BarValScaleX > 0)) return;
    float fill = static_cast<float>(m_BarValScaleX * (m_Unit.hp / m_Unit.base_hp));
    bool show = fill > 0;
    if (!show) fill = 0;
    if (m_Bar) m_Bar->SetActive(show);
    val->SetActive(show);
    val->transform()->localScale = {fill, m_BarValScaleVec.y, m_BarValScaleVec.z};
    // Shifts the centre so the left end stays put: width 2 at a quarter of the hp gives fill 0.5
    // and x (0.25 - 1) / 2 = -0.375, while a full bar gives 0.
    val->transform()->localPosition = {(fill * 0.5f - m_BarValScaleX * 0.5f) / m_BarValScaleX, m_BarValPositionVec.y,
                                       m_BarValPositionVec.z};
}
