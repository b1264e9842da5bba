// Frame cost of a full screen of UI (about 700 widgets, 260 labels): headless, the frame plus layout
// and draw list; in the window (SDL build under a display, e.g. xvfb-run), drawn and presented.
// The "changing" runs rewrite 20 labels a frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Layouts.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawList.h"
#include "platform/render/FrameBuilder.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTree.h"
#ifdef VG_HAVE_SDL
#include "platform/sdl/SdlBackend.h"
#endif

using nlohmann::json;
using namespace platform;

namespace {

// Places a box by its top left corner, with y counted downwards from the parent's top edge.
// Anchored positions grow upwards, hence the sign change: y = 830 becomes -830.
json Rect(float x, float y, float w, float h) {
    return {{"type", "RectTransform"}, {"anchorMin", {0, 1}},         {"anchorMax", {0, 1}},
            {"pivot", {0, 1}},         {"anchoredPosition", {x, -y}}, {"sizeDelta", {w, h}}};
}

// A centred text object; x and y are relative to the parent it is put under.
json Label(const std::string& name, const std::string& text, float x, float y, float w, float h, int size) {
    return {{"name", name},
            {"components",
             {Rect(x, y, w, h),
              {{"type", "Text"}, {"text", text}, {"fontSize", size}, {"alignment", "MiddleCenter"}}}}};
}

// Builds the screen; returns the labels that the "changing" runs rewrite.
std::vector<Text*> BuildScreen() {
    // Drops whatever an earlier benchmark left in the engine, so each run measures this screen
    // alone.
    Engine::Get().Reset();
    json kids = json::array();
    kids.push_back({{"name", "Background"},
                    {"components", {Rect(0, 0, 720, 1280), {{"type", "Image"}, {"color", "#1E2633"}}}}});
    json grid = json::array();
    for (int i = 0; i < 200; ++i) {
        // Ten columns and twenty rows: cell 37 is in column 7, row 3, at x = 360, y = 130. The
        // last row ends at 806, inside the grid's height of 820.
        float x = 10 + (i % 10) * 50.0f, y = 10 + (i / 10) * 40.0f;
        grid.push_back(
            {{"name", "Cell" + std::to_string(i)},
             {"components",
              {Rect(x, y, 46, 36), {{"type", "Image"}, {"color", "#2E7D32"}}, {{"type", "Button"}}}},
             {"children", {Label("Text", "x" + std::to_string(i * 37), 0, 0, 46, 36, 18)}}});
    }
    kids.push_back({{"name", "Grid"}, {"components", {Rect(0, 0, 720, 820)}}, {"children", grid}});
    json column = json::array();
    for (int i = 0; i < 40; ++i)
        column.push_back(
            Label("Row" + std::to_string(i),
                  "勇者攻击力 +" + std::to_string(i * 5) + "%\n<color=#FFD54F>金币</color> 1.25K", 0,
                  i * 32.0f, 200, 32, 14));
    // Starts at x = 510, just right of the last grid column, which ends at 506. Forty rows of 32
    // fill its 1280 units.
    kids.push_back({{"name", "Column"}, {"components", {Rect(510, 10, 200, 1280)}}, {"children", column}});
    json bars = json::array();
    for (int i = 0; i < 20; ++i) {
        // The bars begin below the grid, and the last one ends at 1266, still on the screen. Their
        // values run from 0 to 0.95, so they show different fill lengths.
        float y = 830 + i * 22.0f;
        bars.push_back({{"name", "Bar" + std::to_string(i)},
                        {"components",
                         {Rect(10, y, 480, 18),
                          {{"type", "Image"}, {"color", "#37474F"}},
                          {{"type", "Slider"}, {"fillRect", "Fill"}, {"value", i / 20.0}}}},
                        {"children",
                         {{{"name", "Fill"},
                           {"components",
                            {{{"type", "RectTransform"},
                              {"anchorMin", {0, 0}},
                              {"anchorMax", {0, 1}},
                              {"sizeDelta", {0, 0}}},
                             {{"type", "Image"}, {"color", "#FFB300"}}}}}}}});
    }
    kids.push_back({{"name", "Bars"}, {"components", {Rect(0, 0, 720, 1280)}}, {"children", bars}});
    GameObject* canvas = Layouts::Build(
        {{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", kids}}, nullptr);
    // Takes cells 0, 10, 20 up to 190, the first cell of each row. The path has to match the names
    // given above, because the result of Find is used without a null check.
    std::vector<Text*> changing;
    for (int i = 0; i < 20; ++i)
        changing.push_back(
            canvas->Find("Grid/Cell" + std::to_string(i * 10) + "/Text")->GetComponent<Text>());
    return changing;
}

// Gives every label a text that differs from its last one: label 0 reads x7 in frame 1 and x14 in
// frame 2. An unchanged string could let text work be skipped.
void Rewrite(std::vector<Text*>& labels, long frame) {
    for (size_t i = 0; i < labels.size(); ++i)
        labels[i]->text = "x" + std::to_string(frame * 7 + static_cast<long>(i));
}

// Argument 0 measures a still screen, 1 one with labels changing each frame.
void BM_UiFrameHeadless(benchmark::State& state) {
    auto labels = BuildScreen();
    bool changing = state.range(0) != 0;
    // Lives outside the loop, so the same list is passed to every build.
    DrawList list;
    long frame = 0;
    for (auto _ : state) {
        if (changing) Rewrite(labels, ++frame);
        Engine::Get().Tick(1.0f / 45.0f);
        FrameBuilder::Build(list);
        benchmark::DoNotOptimize(list.cmds.data());
    }
    // The size of the last frame's list, not a sum over the iterations.
    state.counters["draws"] = static_cast<double>(list.cmds.size());
    // The label pointers belong to the screen being dropped here and must not be used after this.
    Engine::Get().Reset();
}
BENCHMARK(BM_UiFrameHeadless)->ArgName("changing")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_UiHitTest(benchmark::State& state) {
    BuildScreen();
    // No frame is ticked in this benchmark, so the layout is brought up to date by hand before the
    // first hit test.
    Canvas::ForceUpdateCanvases();
    float y = 0;
    for (auto _ : state) {
        // Walks a point down in steps of 7, from 7 to 1281, then back to 0, so the average covers
        // many targets. In layout units x = 333 lies in grid column 6 (310 to 356) and also within
        // the bars.
        y = y >= 1280 ? 0 : y + 7;
        benchmark::DoNotOptimize(UiTree::HitTest({333, y}));
    }
    Engine::Get().Reset();
}
BENCHMARK(BM_UiHitTest)->Unit(benchmark::kMicrosecond);

#ifdef VG_HAVE_SDL
void BM_UiFrameWindow(benchmark::State& state) {
    // Both early returns come before the frame rate is changed or the screen built, so they have
    // nothing to undo.
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    SdlBackend backend;
    if (!backend.Init()) {
        state.SkipWithError("cannot open a window");
        return;
    }
    auto labels = BuildScreen();
    bool changing = state.range(0) != 0;
    // The rate is a global setting, so it is remembered here and put back after the loop.
    int rate = Application::targetFrameRate;
    Application::targetFrameRate = 100000;  // no pacing: measure the drawing itself
    long frame = 0;
    for (auto _ : state) {
        if (changing) Rewrite(labels, ++frame);
        backend.PumpEvents();
        // Uses the backend's own frame time, where the headless run takes a fixed 1/45 second.
        Engine::Get().Tick(backend.NextFrameTime());
        backend.Present();
    }
    Application::targetFrameRate = rate;
    Engine::Get().Reset();
    backend.Shutdown();
}
BENCHMARK(BM_UiFrameWindow)->ArgName("changing")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
