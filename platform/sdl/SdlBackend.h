// The window backend: a resizable, HiDPI-aware window showing the 720x1280 portrait canvas scaled
// to fit with letterboxing; mouse and touch become pointer input, text input goes to the focused
// field; the world and then the canvases are drawn each frame at the target frame rate.
#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "platform/Backend.h"
#include "platform/ui/DrawList.h"

namespace platform {

class SdlAudio;
class SdlRenderer;

class SdlBackend : public Backend {
public:
    SdlBackend();
    ~SdlBackend() override;

    bool Init() override;
    bool PumpEvents() override;
    float NextFrameTime() override;
    void Present() override;
    double RealTime() override;
    bool Screenshot(const std::string& file) override;
    void Shutdown() override;
    bool IsHeadless() const override { return false; }

    // Window points to logical screen points.
    Vector2 ToLogical(int x, int y) const;

    static constexpr const char* kNoDisplay = "no display found: use --headless, or run under xvfb-run";
    // The longest frame time handed to the game.
    static constexpr double kMaxFrameTime = 1.0 / 3.0;

private:
    // Draws the frame into the current render target of w x h pixels.
    void Render(int w, int h);
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> draw_;
    std::unique_ptr<SdlAudio> audio_;
    DrawList list_;
    Uint64 start_ = 0, lastFrame_ = 0, frameStart_ = 0;
    bool textInput_ = false;
    bool ttf_ = false, img_ = false;
};

}  // namespace platform
