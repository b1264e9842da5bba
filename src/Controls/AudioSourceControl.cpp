/*
 * Maps each channel type to the child object of the same name, then lets callers play effects,
 * switch the music or apply saved settings through that map. Awake has to run first, since it
 * fills the map and publishes Instance. Clips come from GameConfig, and volume and mute from the
 * save held by UserControl.
 */
#include "Controls/AudioSourceControl.h"

#include "Configs/GameConfig.h"
#include "Controls/UserControl.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/world/AudioSource.h"

VG_REGISTER_COMPONENT(AudioSourceControl);

using platform::AudioSource;

void AudioSourceControl::Awake() {
    Instance = this;
    platform::DontDestroyOnLoad(gameObject());
    m_Dic.clear();
    // The enum values are walked from 0, so the channel types must stay consecutive with
    // ClickAudioSource5 last.
    for (int i = 0; i <= static_cast<int>(AudioSourceType::ClickAudioSource5); ++i) {
        auto type = static_cast<AudioSourceType>(i);
        m_Dic[type] = gameObject()->Find(ToString(type));
    }
}

void AudioSourceControl::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

static AudioSource* SourceOf(platform::GameObject* o) { return o ? o->GetComponent<AudioSource>() : nullptr; }

platform::GameObject* AudioSourceControl::GetStackFeedback(AudioSourceType type) {
    auto it = m_Dic.find(type);
    return it == m_Dic.end() ? nullptr : it->second.get();
}

void AudioSourceControl::Play(AudioClipType type) {
    platform::AudioClipPtr clip =
        GameConfig::Instance ? GameConfig::Instance->m_AudioClipConfig.GetAudioClipByType(type) : nullptr;
    for (int i = static_cast<int>(AudioSourceType::ClickAudioSource1);
         i <= static_cast<int>(AudioSourceType::ClickAudioSource5); ++i) {
        AudioSource* src = SourceOf(GetStackFeedback(static_cast<AudioSourceType>(i)));
        // A channel that is still playing is left to finish; with the first two busy, the clip
        // goes to ClickAudioSource3.
        if (!src || src->isPlaying()) continue;
        src->clip = clip;
        src->Play();
        return;
    }
}

void AudioSourceControl::SetBackgroundMusic(AudioClipType type) {
    AudioSource* src = SourceOf(GetStackFeedback(AudioSourceType::BackgroundMusic));
    if (!src) return;
    // No Play call follows; the restart comes from switching the source off and on around the clip
    // change.
    src->SetEnabled(false);
    src->clip =
        GameConfig::Instance ? GameConfig::Instance->m_AudioClipConfig.GetAudioClipByType(type) : nullptr;
    src->SetEnabled(true);
}

void AudioSourceControl::ResetAudioSourceState() {
    SavedData* data = UserControl::Instance ? UserControl::Instance->GetSData() : nullptr;
    if (!data) return;
    // The save holds percent, so an SVolume of 50 becomes 0.5.
    float volume = static_cast<float>(data->SVolume) / 100.0f;
    for (auto& [type, obj] : m_Dic) {
        AudioSource* src = SourceOf(obj.get());
        if (!src) continue;
        src->volume = volume;
        // A non-zero switch mutes: the music channel follows SSound and the effect channels
        // SMusic.
        src->mute = type == AudioSourceType::BackgroundMusic ? data->SSound != 0 : data->SMusic != 0;
    }
}
