// Set-up of the control-wiring tests: the text, bond and sound tables, a player record, the sound
// player with its six channels (every sound a 1 s clip), and a clean engine around each test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "Configs/GameConfig.h"
#include "Controls/AudioSourceControl.h"
#include "Controls/UserControl.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layouts.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/world/AudioSource.h"
#include "platform/world/Tweens.h"

class ControlsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Clean();
        GameConfig::Instance = &config;
        config.m_TextConfig.Init();
        config.m_TCConfig.Init();
        for (int t = 1; t < static_cast<int>(AudioClipType::End); ++t) {
            auto type = static_cast<AudioClipType>(t);
            auto clip = std::make_shared<platform::AudioClip>();
            clip->name = "Sounds/" + ToString(type);
            clip->path = "/nonexistent/" + ToString(type) + ".wav";  // unreadable: plays 1 s
            config.m_AudioClipConfig.m_AudioClipInfos[type].Clip = clip;
        }
        user.m_SData = std::make_unique<SavedData>();
        UserControl::Instance = &user;
    }
    void TearDown() override {
        Clean();
        GameConfig::Instance = nullptr;
        UserControl::Instance = nullptr;
    }
    static void Clean() {
        platform::Engine::Get().Reset();
        platform::Tweens::KillAll();
        platform::Input::Reset();
        platform::EventSystem::Reset();
    }

    // The sound player as a layout places it; the music channel loops and plays when enabled.
    static AudioSourceControl* MakeSoundPlayer() {
        nlohmann::json kids = nlohmann::json::array();
        kids.push_back({{"name", "BackgroundMusic"},
                        {"components", {{{"type", "AudioSource"}, {"loop", true}, {"volume", 0.8}}}}});
        for (int i = 1; i <= 5; ++i)
            kids.push_back({{"name", "ClickAudioSource" + std::to_string(i)},
                            {"components", {{{"type", "AudioSource"}, {"playOnAwake", false}}}}});
        nlohmann::json tree = {{"name", "AudioSourceControl"},
                               {"components", {{{"type", "AudioSourceControl"}}}},
                               {"children", kids}};
        return platform::Layouts::Build(tree, nullptr)->GetComponent<AudioSourceControl>();
    }
    static platform::AudioSource* Channel(AudioSourceType t) {
        return AudioSourceControl::Instance->GetStackFeedback(t)->GetComponent<platform::AudioSource>();
    }
    // How many effect channels play, and the clip of the first that does.
    static int EffectsPlaying(std::string* firstClip = nullptr) {
        int n = 0;
        for (int i = 1; i <= 5; ++i) {
            platform::AudioSource* s = Channel(static_cast<AudioSourceType>(i));
            if (!s->isPlaying()) continue;
            if (n == 0 && firstClip) *firstClip = s->clip ? s->clip->name : "";
            ++n;
        }
        return n;
    }
    static platform::GameObject* Build(const std::string& text) {
        return platform::Layouts::Build(nlohmann::json::parse(text), nullptr);
    }
    static void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) platform::Engine::Get().Tick(1.0f / 45.0f);
    }

    GameConfig config;
    UserControl user;
};
