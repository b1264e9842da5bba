/*
 * Runs the game in a real SDL window: it opens the display, fonts, renderer and sound, turns SDL
 * events into engine input, and draws and paces the frames. Init comes first. Each frame then
 * takes its step from NextFrameTime, which also stamps the start that Present later waits from.
 * Present and Screenshot share Render, which rebuilds the draw list and hands it to the renderer
 * with a map fitted to the target's size. Shutdown takes everything down in dependency order.
 */
#include "platform/sdl/SdlBackend.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/engine/Engine.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/services/Audio.h"
#include "platform/services/LinkOpener.h"
#include "platform/ui/EventSystem.h"
#include "platform/render/FrameBuilder.h"
#include "platform/ui/Input.h"
#include "platform/ui/Screen.h"
#include "platform/world/Camera.h"

namespace platform {

namespace {

// A variable that is set but empty counts as unset.
bool EnvSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// ALSA prints its own lines for every probe of a missing card before SDL's one error comes back;
// our one-line notice says it all. SDL loads the same library, so the handler set here holds.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Must run before the audio device is opened. The library handle is not closed, so the handler
// stays installed; if the library or the symbol is missing, nothing changes.
void SilenceAlsa() {
    void* lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!lib) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(lib, "snd_lib_error_set_handler")))
        set(IgnoreAlsaError);
}

}  // namespace

// Defined here because the header only forward-declares SdlAudio and SdlRenderer, and destroying
// their unique_ptrs needs the complete types.
SdlBackend::SdlBackend() = default;
SdlBackend::~SdlBackend() { Shutdown(); }

// A false return can leave SDL, the font library or the window open; Shutdown, which the
// destructor also runs, checks for each and releases what exists.
bool SdlBackend::Init() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // Without a display SDL falls back to drawing off-screen, and the game would run unseen.
    const bool driverChosen = EnvSet("SDL_VIDEODRIVER");
    if (!driverChosen && !EnvSet("DISPLAY") && !EnvSet("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "%s\n", kNoDisplay);
        return false;
    }
    EventSystem::hover = true;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL may settle on one of these drivers by itself even with a display variable set, for
    // instance when it cannot connect. A driver named in SDL_VIDEODRIVER is accepted as asked.
    if (!driverChosen && driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        std::fprintf(stderr, "%s\n", kNoDisplay);
        return false;
    }
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "font library: %s\n", TTF_GetError());
        return false;
    }
    ttf_ = true;
    img_ = IMG_Init(IMG_INIT_PNG) != 0;
    // The largest portrait window that fits the screen.
    int h = Screen::height, w = Screen::width;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
        // With 1000 usable points of height, h is 900 and w is 900 * 720 / 1280 = 506.
        h = std::min(Screen::height, static_cast<int>(usable.h * 0.9));
        w = h * Screen::width / Screen::height;
    }
    window_ = SDL_CreateWindow("Vellumgard", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        std::fprintf(stderr, "cannot draw in the window: %s\n", SDL_GetError());
        return false;
    }
    // SDL reads this hint when a texture is created, so it is set before the renderer loads its
    // first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    draw_ = std::make_unique<SdlRenderer>(renderer_);
    SilenceAlsa();
    audio_ = std::make_unique<SdlAudio>();
    // Without a device the game runs on silently, and no backend is registered here.
    if (audio_->Open()) Audio::SetBackend(audio_.get());
    // SDL can start with text input switched on; stopping it matches textInput_ being false, so
    // PumpEvents acts on the first real change.
    SDL_StopTextInput();
    Application::openURL = [](const std::string& url) { LinkOpener::Open(url); };
    start_ = lastFrame_ = frameStart_ = SDL_GetPerformanceCounter();
    return true;
}

// Goes from window points to output pixels, which differ on HiDPI screens, then undoes the
// letterbox and flips y. With a 720x1280 window and 1440x2560 output, (360, 100) becomes pixel
// (720, 200), and at scale 2 that is logical (360, 1180). Points on the bars land outside the
// canvas range.
Vector2 SdlBackend::ToLogical(int x, int y) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    float px = static_cast<float>(x) * ow / std::max(1, ww),
          py = static_cast<float>(y) * oh / std::max(1, wh);
    ScreenMap m = ScreenMap::Fit(ow, oh);
    return {(px - m.offX) / m.scale, static_cast<float>(Screen::height) - (py - m.offY) / m.scale};
}

bool SdlBackend::PumpEvents() {
    bool want = EventSystem::WantsTextInput();
    if (want != textInput_) {
        textInput_ = want;
        if (want)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // Quitting returns at once, so events queued behind this one are not handled.
                return false;
            case SDL_MOUSEBUTTONDOWN:
                // Touches arrive here too, because Init has SDL turn them into mouse events.
                if (e.button.button == SDL_BUTTON_LEFT) Input::PointerDown(ToLogical(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) Input::PointerUp(ToLogical(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                Input::PointerMove(ToLogical(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEWHEEL:
                Input::Scroll(static_cast<float>(e.wheel.y));
                break;
            case SDL_TEXTINPUT:
                Input::TextInput(e.text.text);
                break;
            case SDL_KEYDOWN:
                // Holding the key deletes repeatedly, as SDL sends further SDL_KEYDOWN events
                // while it is down.
                if (e.key.keysym.sym == SDLK_BACKSPACE) Input::Backspace();
                if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) Input::Submit();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Engine::Get().SendApplicationFocus(true);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Engine::Get().SendApplicationFocus(false);
                if (e.window.event == SDL_WINDOWEVENT_ENTER) EventSystem::pointerInWindow = true;
                if (e.window.event == SDL_WINDOWEVENT_LEAVE) EventSystem::pointerInWindow = false;
                break;
            default:
                break;
        }
    }
    return true;
}

float SdlBackend::NextFrameTime() {
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = static_cast<double>(now - lastFrame_) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastFrame_ = now;
    // Present measures its wait from this stamp, so NextFrameTime has to open each frame.
    frameStart_ = now;
    // The real frame time, so game time keeps up on a slow machine (the tick counter catches
    // up after long frames); a stall (a dragged window, a debugger) counts as a third of a second.
    if (dt <= 0) dt = 1.0 / std::max(1, Application::targetFrameRate);
    dt = std::min(dt, kMaxFrameTime);
    return static_cast<float>(dt);
}

void SdlBackend::Render(int w, int h) {
    FrameBuilder::Build(list_);
    Camera* cam = Camera::main();
    Color bg = cam ? cam->backgroundColor : Color::black();
    draw_->Draw(list_, ScreenMap::Fit(w, h), bg);
}

void SdlBackend::Present() {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    Render(ow, oh);
    SDL_RenderPresent(renderer_);
    // Keep the target frame rate: sleep out the rest of the frame.
    double frame = 1.0 / std::max(1, Application::targetFrameRate);
    double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    for (;;) {
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart_) / freq;
        double left = frame - spent;
        if (left <= 0) break;
        // Sleeps can overrun, so the long one stops about 1 ms early and the last 2 ms are spent
        // yielding. At 60 frames per second with 6 ms spent, 10.67 ms are left and the first sleep
        // is 9 ms.
        if (left > 0.002)
            SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000));
        else
            SDL_Delay(0);
    }
}

// Counts from the end of Init, without the cap that NextFrameTime puts on long frames.
double SdlBackend::RealTime() {
    return static_cast<double>(SDL_GetPerformanceCounter() - start_) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

bool SdlBackend::Screenshot(const std::string& file) {
    if (!renderer_) return false;
    // Drawn at the canvas's own size into a texture, so the file does not depend on the window.
    SDL_Texture* target = nullptr;
    if (SDL_RenderTargetSupported(renderer_))
        target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   Screen::width, Screen::height);
    int w = Screen::width, h = Screen::height;
    // If no target texture can be made, the shot is drawn into the window's own buffer and takes
    // that pixel size instead.
    if (target) {
        SDL_SetRenderTarget(renderer_, target);
    } else {
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    }
    Render(w, h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // The pixels are read while the target is still bound and without a present, so the window
    // does not show this drawing.
    bool ok = s &&
              SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
              IMG_SavePNG(s, file.c_str()) == 0;
    if (s) SDL_FreeSurface(s);
    if (target) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_DestroyTexture(target);
    }
    if (!ok) std::fprintf(stderr, "screenshot %s: %s\n", file.c_str(), SDL_GetError());
    return ok;
}

// The backend is unregistered before it is destroyed, so Audio keeps no dangling pointer. The draw
// object goes before the renderer because it destroys textures belonging to it, and the libraries
// close last. Handles and flags are cleared, so the later call from the destructor skips them.
void SdlBackend::Shutdown() {
    if (Audio::backend() == audio_.get()) Audio::SetBackend(nullptr);
    audio_.reset();
    draw_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (ttf_) TTF_Quit();
    ttf_ = false;
    if (img_) IMG_Quit();
    img_ = false;
    if (SDL_WasInit(0)) SDL_Quit();
}

}  // namespace platform
