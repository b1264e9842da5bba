/*
 * Init loads a fixed set of sprites and number templates into two maps, and the getters answer
 * from those maps without loading anything themselves, so Init has to run first.
 */
#include "Configs/IconConfig.h"

#include "Common/MyResources.h"

void IconConfig::Init() {
    for (DamageType t : {DamageType::BloodSpread, DamageType::Comic, DamageType::Poison, DamageType::SawNeon})
        InitDamageNumbers(t);
    for (const char* k : {"R", "C", "GC", "GI", "P"}) InitIcons("Art/Common/", k);
    for (const char* k : {"CheckGreen", "XRed", "HelpGrey", "female", "male"}) InitIcons("Art/Textures/8/", k);
    for (const char* k : {"GreyOutlined", "BlueOutlined", "GreenOutlined"}) InitIcons("Art/Textures/Buttons/", k);
    for (const char* k : {"NotUnlocked", "UnlockedNotBuy", "Unlocked", "Buy", "NotUnlocked_b", "UnlockedNotBuy_b",
                          "Unlocked_b", "Buy_b"})
        InitIcons("Art/TC/", k);
    for (const char* k : {"ToggleOff", "ToggleOn"}) InitIcons("Art/Textures/Buttons/", k);
}

platform::SpritePtr IconConfig::GetIconsByKey(const std::string& key) const {
    auto it = m_Icons.find(key);
    return it == m_Icons.end() ? nullptr : it->second;
}

platform::Template IconConfig::GetObj(DamageType key) const {
    auto it = m_DamageNumbers.find(key);
    // An unknown kind yields an empty template instead of adding an entry, which operator[] would
    // do.
    return it == m_DamageNumbers.end() ? platform::Template{} : it->second;
}

void IconConfig::InitIcons(const std::string& url, const std::string& name) {
    // The key is the bare name without its folder, so equal names from two folders would share one
    // entry and the later load would win.
    m_Icons[name] = MyResources::LoadSprite(url + name);
}

void IconConfig::InitDamageNumbers(DamageType type) {
    m_DamageNumbers[type] = MyResources::LoadPrefabs("DamageNumbers/" + ToString(type));
}
