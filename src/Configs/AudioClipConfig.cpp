/*
 * Builds the sound table once, then answers lookups by kind; clips are shared through a cache
 * keyed by path.
 */
#include "Configs/AudioClipConfig.h"

#include "Common/MyResources.h"
#include "Common/ToolsManager.h"

void AudioClipInfo::InitName(const std::string& str) { Name = ToolsManager::SetTextLanguage(str); }

std::string AudioClipInfo::GetName() const { return ToolsManager::GetTextLanguage(Name); }

void AudioClipConfig::Init() {
    // Covers every enum value from BG1 to intro, so a kind added between them needs a file of the
    // same name.
    for (int t = static_cast<int>(AudioClipType::BG1); t <= static_cast<int>(AudioClipType::intro); ++t) {
        const auto type = static_cast<AudioClipType>(t);
        InitAudioClipInfos(type, "Sounds/" + ToString(type));
    }
}

platform::AudioClipPtr AudioClipConfig::GetAudioClipByType(AudioClipType type) const {
    auto it = m_AudioClipInfos.find(type);
    return it == m_AudioClipInfos.end() ? nullptr : it->second.Clip;
}

void AudioClipConfig::InitAudioClipInfos(AudioClipType type, const std::string& url) {
    auto it = m_Clips.find(url);
    // A failed load is cached as well, so the same path is not tried again.
    if (it == m_Clips.end()) it = m_Clips.emplace(url, MyResources::LoadAudioClip(url)).first;
    AudioClipInfo info;
    info.Type = type;
    info.Clip = it->second;
    m_AudioClipInfos.emplace(type, std::move(info));
}
