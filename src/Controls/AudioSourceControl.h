// The game's one sound player: a music channel and five effect channels, children of its object
// ("BackgroundMusic", "ClickAudioSource1".."5"), kept across scene loads. An effect plays on the
// first idle effect channel and is dropped while all five play.
#pragma once

#include <tsl/ordered_map.h>

#include "Datas/Enums.h"
#include "platform/engine/Component.h"

class AudioSourceControl : public platform::Component {
    VG_COMPONENT(AudioSourceControl)
public:
    static inline AudioSourceControl* Instance = nullptr;

    tsl::ordered_map<AudioSourceType, platform::Handle<platform::GameObject>> m_Dic;

    void Awake() override;
    void OnDestroy() override;

    // Plays the clip of type once on the first idle effect channel.
    void Play(AudioClipType type);
    // Switches the music channel to the clip of type and starts it from its beginning.
    void SetBackgroundMusic(AudioClipType type);
    // Applies the saved volume and mute switches to the six channels.
    void ResetAudioSourceState();
    platform::GameObject* GetStackFeedback(AudioSourceType type);
};
