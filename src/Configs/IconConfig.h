// Shared sprites by short key (currency letters, marks, button frames, camp states) and the
// floating-number templates by damage kind. A missing resource is held as null.
#pragma once

#include <string>
#include <tsl/ordered_map.h>

#include "Datas/Enums.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Component.h"  // before Layouts.h: GameObject.h needs it complete
#include "platform/engine/Layouts.h"

class IconConfig {
public:
    void Init();

    // nullptr when the key is not in the table or its file is missing.
    platform::SpritePtr GetIconsByKey(const std::string& key) const;
    // A template with a null tree when the kind is not in the table or its file is missing.
    platform::Template GetObj(DamageType key) const;

    void InitIcons(const std::string& url, const std::string& name);
    void InitDamageNumbers(DamageType type);

    tsl::ordered_map<std::string, platform::SpritePtr> m_Icons;
    tsl::ordered_map<DamageType, platform::Template> m_DamageNumbers;
};
