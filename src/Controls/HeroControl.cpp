/*
 * Walks one hero copy along its layer and settles what it runs into. Until Init supplies m_Unit,
 * neither Update nor a trigger does anything. Update moves the hero while m_Flag is clear; a
 * trigger leads to the dungeon, the chest or HitMonster, where the hero strikes first and Atk
 * applies the answer. Surviving a monster that still stands sets m_Flag until the knock-back tween
 * calls MoveEnd, while death leaves it set until the object goes 2 s later.
 */
#include "Controls/HeroControl.h"

#include <cmath>

#include "Common/ToolsTween.h"
#include "Configs/GameConfig.h"
#include "Controls/DamageNumberControl.h"
#include "Controls/DungeonControl.h"
#include "Controls/DungeonLinks.h"
#include "Controls/LayerControl.h"
#include "Controls/MonsterControl.h"
#include "Controls/UserControl.h"
#include "Datas/Attributes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/world/CharacterMotor.h"
#include "platform/world/Tweens.h"

VG_REGISTER_COMPONENT(HeroControl);

HeroControl::~HeroControl() = default;

void HeroControl::Awake() { controller = gameObject()->GetComponent<platform::CharacterMotor>(); }

void HeroControl::Init(int heroid, int layerNum) {
    m_Unit = std::make_unique<Unit>();
    m_Unit->layerNum = layerNum;
    m_Unit->id = heroid;
    if (Attributes* a = DungeonLinks::GetHeroAttributes(heroid)) {
        m_Unit->hp = a->GetVal(AttributeType::HP);
        m_Unit->atk = a->GetVal(AttributeType::ATK);
        m_Unit->aspeed = a->GetVal(AttributeType::ASPEED);
        m_Unit->mspeed = a->GetVal(AttributeType::MSPEED);
    }
}

void HeroControl::Update() {
    if (!m_Unit) return;
    if (m_Flag) {
        if (controller) controller->SetInput({0, 0}, false, false);
        return;
    }
    platform::Transform* t = gameObject()->transform();
    float x = t->localPosition.x;
    // Written as a negated range so that a NaN x also ends the copy; comparing with x < 15 or x >
    // 44 would let it through.
    if (!(x >= 15 && x <= 44)) {
        platform::Destroy(gameObject());
        return;
    }
    inputRun = m_Unit->mspeed > 2;
    // Odd layers are walked toward lower x and even ones toward higher x, so layer 3 gives -1 and
    // layer 4 gives 1.
    float d = m_Unit->layerNum % 2 != 0 ? -1.0f : 1.0f;
    inputMove = {d, 0};
    float step = platform::Time::deltaTime * static_cast<float>(m_Unit->mspeed);
    if (!std::isfinite(step)) step = 0;
    // One frame moves the hero by at most one unit: 0.5 s at mspeed 3 would be 1.5 and becomes 1.
    // NaN has to be gone before this, as clamp passes it through.
    step = std::clamp(step, 0.0f, 1.0f);
    platform::Vector3 p = t->position();
    p.x += d * step;
    t->SetPosition(p);
    if (controller) controller->SetInput(inputMove, inputRun, inputMelee);
}

void HeroControl::OnTriggerEnter2D(platform::GameObject* other) {
    // A dead hero takes part in nothing any more.
    if (!other || !m_Unit || m_Dead) return;
    DungeonControl* dungeon = DungeonControl::Instance;
    if (other->tag == "Monster") {
        HitMonster(other);
    } else if (other->tag == "Portal") {
        if (!GameConfig::Instance) return;
        if (m_Unit->layerNum < GameConfig::Instance->m_DungeonConfig.GetDungeonMaxLevel()) {
            if (dungeon) dungeon->EnterLayer(this);
        } else {
            platform::Destroy(gameObject());
        }
    } else if (other->tag == "NextLayer") {
        if (dungeon) dungeon->NextLayer(this);
    } else if (other->tag == "Chest") {
        // The collider may sit at any depth below the layer, so the nearest ancestor with a
        // LayerControl is taken.
        for (platform::GameObject* o = other->parent(); o; o = o->parent())
            if (auto* layer = o->GetComponent<LayerControl>()) {
                layer->PickChest(this);
                break;
            }
    }
}

void HeroControl::HitMonster(platform::GameObject* monster) {
    auto* mc = monster->GetComponent<MonsterControl>();
    // Only a live monster of this hero's own layer fights it.
    if (!mc || !(mc->m_Unit.hp > 0) || mc->m_Unit.layerNum != m_Unit->layerNum) return;
    // Att answers with the monster's attack even when this blow kills it, so a felled monster
    // still hurts the hero.
    double counter = mc->Att(m_Unit->atk);
    if (!(counter > 0)) return;  // nothing strikes back: walk on
    if (Atk(counter)) {
        inputMove.x = 0;
        m_Flag = true;
        return;
    }
    // A felled monster no longer blocks the way: the hero keeps walking without a knock-back.
    if (mc->IsDead()) return;
    bool right = m_Unit->layerNum % 2 == 0;  // even layers and the home walk right
    inputMove.x = 0;
    m_Flag = true;
    float x = gameObject()->transform()->position().x;
    // The tween can outlast the hero, so the callback holds a handle that turns null instead of a
    // raw pointer.
    platform::Handle<HeroControl> self(this);
    ToolsTween::CommonMoveX(gameObject(), right ? x - 1 : x + 1, [self](CallbackType type) {
        if (HeroControl* h = self.get()) h->MoveEnd(type);
    });
}

bool HeroControl::Atk(double atk) {
    if (!m_Unit || m_Dead || !(atk > 0)) return false;
    // Fractions are dropped: a counter of 4.7 costs 4 hp, and one of 0.6 costs nothing.
    double dmg = std::floor(atk);
    m_Unit->hp -= dmg;
    DamageNumberControl::Show(DamageType::BloodSpread, gameObject(), dmg);
    if (m_Unit->hp > 0) return false;
    // Counted at the moment of death, not 2 s later; the call from OnDestroy then finds m_Counted
    // set.
    CountDown();
    m_Dead = true;
    m_Flag = true;
    // Stops a knock-back still under way, so the body stays where it fell.
    platform::Tweens::Kill(gameObject()->transform());
    if (controller) {
        controller->dead = true;
        controller->SetInput({0, 0}, false, false);
    }
    platform::Destroy(gameObject(), 2.0f);
    return true;
}

void HeroControl::MoveEnd(CallbackType) {
    if (m_Dead) return;
    m_Flag = false;
}

void HeroControl::OnDestroy() { CountDown(); }

void HeroControl::CountDown() {
    if (m_Counted || !m_Unit) return;
    DungeonControl* dungeon = DungeonControl::Instance;
    UserControl* u = UserControl::Instance;
    if (!dungeon || !u || !u->GetSData()) return;
    if (u->GetSData()->IsGameState == GameState::ReStartGame) return;
    // Set only after the guards above, so a call that could not reach the dungeon or the save
    // leaves the count open for a later one.
    m_Counted = true;
    int id = m_Unit->id;
    switch (DungeonControl::KindOf(id)) {
        case DungeonControl::UnitKind::Warrior: dungeon->SetWarriorNum(id, -1); break;
        case DungeonControl::UnitKind::Call: dungeon->SetCallNum(-1); break;
        case DungeonControl::UnitKind::Soldier: dungeon->SetSoldierNum(id, -1); break;
    }
}
