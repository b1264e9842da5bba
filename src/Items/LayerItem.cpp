/*
 * Connects a layer copy's handles to its named parts, once, and starts the spawn effect from the
 * bound m_Play template; Bind and DescribeLayout must use the same names.
 */
#include "Items/LayerItem.h"

#include "Controls/HomeControl.h"

#include "platform/engine/Engine.h"
#include "platform/engine/LayoutSchema.h"
#include "platform/engine/Registry.h"
#include "platform/world/DoorProp.h"
#include "platform/world/TextMesh.h"

VG_REGISTER_COMPONENT(LayerItem);

void LayerItem::Awake() { Bind(); }

void LayerItem::Bind() {
    if (m_Bound) return;
    m_Bound = true;
    m_Tmp = RefObject("m_Tmp");
    m_Door = Ref<platform::DoorProp>("m_Door");
    m_LayerNumText = Ref<platform::TextMesh>("m_LayerNumText");
    m_Play = RefObject("m_Play");
    m_Chest = RefObject("m_Chest");
    m_MList.clear();
    for (platform::GameObject* o : RefObjects("m_MList")) m_MList.emplace_back(o);
}

// m_Play is filled by Bind, so Bind has to run before this.
void LayerItem::Play() { PlaySpawnEffect(m_Play.get(), gameObject()); }

void LayerItem::DescribeLayout(platform::LayoutSchema& s) const {
    s.Ref("m_Tmp").Ref<platform::DoorProp>("m_Door").Ref<platform::TextMesh>("m_LayerNumText").Ref("m_Play")
        .Ref("m_Chest").Refs("m_MList");
}
