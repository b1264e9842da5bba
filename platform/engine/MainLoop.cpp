/*
 * Each pass polls the backend, checks the time limit and the hook, ticks the engine and presents;
 * every way out of the loop still sends the quit event.
 */
#include "platform/engine/MainLoop.h"

#include "platform/engine/Engine.h"

namespace platform {

int RunMainLoop(Backend& backend, const LoopOptions& options, int& exitCode) {
    Engine& engine = Engine::Get();
    while (!Application::quitRequested) {
        if (!backend.PumpEvents()) break;
        float dt = backend.NextFrameTime();
        // Half a frame of slack absorbs rounding: at limit 1 and dt 0.1, a frame starts at 0.9 but
        // not at 1.0.
        if (options.maxGameSeconds >= 0 && Time::time + dt / 2 > options.maxGameSeconds) break;
        if (options.beforeFrame && !options.beforeFrame(dt)) break;
        Time::realtimeSinceStartup = backend.RealTime();
        engine.Tick(dt);
        backend.Present();
    }
    // Quit as the game does: components save on the way out.
    engine.SendApplicationQuit();
    return exitCode;
}

}  // namespace platform
