// The parts of one layer copy, named in its template: the heroes' spawn point, the door, the
// number label, the spawn-effect template, the chest and the monster slot placeholders.
#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace platform {
class DoorProp;
class TextMesh;
}  // namespace platform

class LayerItem : public platform::Component {
    VG_COMPONENT(LayerItem)
public:
    platform::Handle<platform::GameObject> m_Tmp;
    platform::Handle<platform::DoorProp> m_Door;
    platform::Handle<platform::TextMesh> m_LayerNumText;
    platform::Handle<platform::GameObject> m_Play;
    platform::Handle<platform::GameObject> m_Chest;
    std::vector<platform::Handle<platform::GameObject>> m_MList;

    void Awake() override;
    void DescribeLayout(platform::LayoutSchema& s) const override;
    // Binds the parts from the layout paths (done on waking; again is harmless).
    void Bind();
    // A copy of the spawn effect under the layer, played once and gone 2 s later.
    void Play();

private:
    bool m_Bound = false;
};
