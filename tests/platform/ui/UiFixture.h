// Shared set-up of the UI and world tests: a clean engine, input and tween state, layouts built
// from JSON text, frames ticked at 1/45 s and pointer presses played through the frame loop.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Layouts.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/world/Physics2D.h"
#include "platform/world/Tweens.h"

class UiFixture : public ::testing::Test {
public:
    static constexpr float kFrame = 1.0f / 45.0f;

    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }

    static void Clean() {
        platform::Engine::Get().Reset();
        platform::Tweens::KillAll();
        platform::Input::Reset();
        platform::EventSystem::Reset();
        platform::Physics2D::Reset();
    }

    static platform::GameObject* Build(const std::string& jsonText, platform::GameObject* parent = nullptr) {
        return platform::Layouts::Build(nlohmann::json::parse(jsonText), parent);
    }
    static void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) platform::Engine::Get().Tick(kFrame);
    }
    // A press and release at a canvas point, over two frames.
    static void Click(platform::Vector2 p) {
        platform::Input::PointerDown(p);
        Tick();
        platform::Input::PointerUp(p);
        Tick();
    }
    static platform::GameObject* Find(const std::string& path) { return platform::Engine::Get().Find(path); }
};
