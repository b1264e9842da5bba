// One audio channel on an object: a clip, its volume and mute, looping, and play-on-enable
// (a source that is enabled with playOnAwake starts its clip from the beginning).
#pragma once

#include "platform/engine/Assets.h"
#include "platform/engine/Component.h"

namespace platform {

class AudioSource : public Component {
    VG_COMPONENT(AudioSource)
public:
    AudioClipPtr clip;
    float volume = 1;
    bool mute = false;
    bool loop = false;
    bool playOnAwake = true;

    // Starts the clip from its beginning (nothing without a clip).
    void Play();
    void Stop();
    bool isPlaying() const;
    double time() const { return time_; }  // seconds into the clip

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ReadLayout(const nlohmann::json& p) override;
    void DescribeLayout(LayoutSchema& s) const override;
    nlohmann::json WriteLayout() const override;

private:
    void SyncVolume();
    int voice_ = -1;
    bool playing_ = false;
    double time_ = 0;
    double length_ = 0;
    float sentVolume_ = -1;
};

}  // namespace platform
