// The eleven sounds by kind, loaded from "Sounds/" + the kind's member name; each path is
// loaded once and a missing file is held as null.
#pragma once

#include <string>
#include <tsl/ordered_map.h>
#include <vector>

#include "Datas/Enums.h"
#include "platform/engine/Assets.h"

struct AudioClipInfo {
    std::vector<std::string> Name;  // language variants (never filled)
    AudioClipType Type = AudioClipType::Empty;
    platform::AudioClipPtr Clip;

    void InitName(const std::string& str);
    std::string GetName() const;
};

class AudioClipConfig {
public:
    void Init();

    // nullptr for a kind not in the table or whose file is missing.
    platform::AudioClipPtr GetAudioClipByType(AudioClipType type) const;
    void InitAudioClipInfos(AudioClipType type, const std::string& url);

    tsl::ordered_map<std::string, platform::AudioClipPtr> m_Clips;
    tsl::ordered_map<AudioClipType, AudioClipInfo> m_AudioClipInfos;
};
