/*
 * Plays a clip through the audio backend if there is one, and keeps its own clock beside it. Play
 * takes a voice on first use and keeps it for later plays; Update advances the clock and passes on
 * volume changes.
 */
#include "platform/world/AudioSource.h"

#include "platform/engine/LayoutSchema.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/services/Audio.h"

namespace platform {

VG_REGISTER_COMPONENT(AudioSource);

void AudioSource::Play() {
    if (!clip) return;
    if (voice_ < 0) voice_ = Audio::NewVoice();
    playing_ = true;
    time_ = 0;
    length_ = Audio::ClipLength(*clip);
    sentVolume_ = mute ? 0.0f : volume;
    if (Audio::Backend* b = Audio::backend()) b->Play(voice_, *clip, loop, sentVolume_);
}

void AudioSource::Stop() {
    if (!playing_) return;
    playing_ = false;
    time_ = 0;
    if (Audio::Backend* b = Audio::backend(); b && voice_ >= 0) b->Stop(voice_);
}

bool AudioSource::isPlaying() const {
    if (!playing_) return false;
    // A backend's answer takes precedence; without one the clock decides. playing_ stays true
    // after a clip runs out, until Stop.
    if (Audio::Backend* b = Audio::backend()) return voice_ >= 0 && b->IsPlaying(voice_);
    return loop || time_ < length_;
}

void AudioSource::SyncVolume() {
    float v = mute ? 0.0f : volume;
    // Calls the backend only on a change. sentVolume_ holds the effective volume, so muting counts
    // as a change to 0.
    if (v == sentVolume_) return;
    sentVolume_ = v;
    if (Audio::Backend* b = Audio::backend(); b && voice_ >= 0 && playing_) b->SetVolume(voice_, v);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
    if (!playing_) return;
    time_ += Time::deltaTime;
    // Wraps the clock: at length 3, a time of 3.2 becomes 0.2. The check for a positive length
    // keeps the loop from running forever.
    if (loop && length_ > 0)
        while (time_ >= length_) time_ -= length_;
    SyncVolume();
}

void AudioSource::ReadLayout(const nlohmann::json& p) {
    if (auto it = p.find("clip"); it != p.end() && it->is_string()) clip = Audio::LoadClip(*it);
    volume = p.value("volume", volume);
    mute = p.value("mute", mute);
    loop = p.value("loop", loop);
    playOnAwake = p.value("playOnAwake", playOnAwake);
}

nlohmann::json AudioSource::WriteLayout() const {
    nlohmann::json j = {{"volume", volume}, {"mute", mute}, {"loop", loop}, {"playOnAwake", playOnAwake}};
    if (clip) j["clip"] = Audio::Remember(clip);
    return j;
}

void AudioSource::DescribeLayout(LayoutSchema& s) const {
    s.String("clip").Number("volume").Bool("mute").Bool("loop").Bool("playOnAwake");
}

}  // namespace platform
