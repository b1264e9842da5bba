// The game's entry: command line, backend choice and the first scene.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Layouts.h"
#include "platform/engine/MainLoop.h"
#include "platform/headless/Harness.h"
#include "platform/headless/HeadlessBackend.h"
#include "Common/ToolsJson.h"
#include "Datas/AppInfo.h"
#include "platform/sdk/AdSdk.h"
#include "platform/sdk/StoreSdk.h"
#include "EmbeddedServer.h"
#include "platform/services/DataFolderLock.h"
#include "platform/services/Files.h"
#include "platform/services/Http.h"
#include "platform/services/LinkOpener.h"
#include "platform/services/Random.h"
#include "platform/services/Settings.h"
#include "platform/ui/Text.h"
#ifdef VG_HAVE_SDL
#include "platform/sdl/SdlBackend.h"
#endif

namespace fs = std::filesystem;

// An empty variable counts as unset. With HOME as "/home/u" and no XDG_DATA_HOME the result is
// "/home/u/.local/share/vellumgard"; with neither, it is a folder relative to the working
// directory.
static std::string DefaultDataDir() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/vellumgard";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/vellumgard";
    return "vellumgard-data";
}

// The order matters: arguments are checked first, then settings are loaded and overridden, then
// the data folder is made and locked, and only then are the server, the backend and the first
// scene started. Bad arguments, settings, data folder or a failed backend end with 2; a script or
// scene that does not load ends with 1.
int main(int argc, char** argv) {
    CLI::App app{"Vellumgard: an idle dungeon game"};
    bool headless = false;
    std::string dataDir = DefaultDataDir();
    std::string server = "http://127.0.0.1:85";
    std::string resources;
    std::string settings;
    // -1 stands for not given, here and for the seed. An explicit negative --seconds is told apart
    // from the default by app.count.
    double seconds = -1;
    std::string script;
    long long seed = -1;
    std::string firstScene = "Init";
    app.add_flag("--headless", headless, "run without a window on a virtual clock");
    app.add_option("--data-dir", dataDir, "persistent data folder (save file, preferences)");
    app.add_option("--server", server, "game server as scheme://host:port");
    app.add_option("--resources", resources, "resources folder");
    app.add_option("--settings", settings, "settings file");
    app.add_option("--seconds", seconds, "stop after this many game seconds");
    app.add_option("--script", script, "drive the game from a script file");
    app.add_option("--seed", seed, "seed of the random generator");
    app.add_option("--scene", firstScene, "first scene to load (resources/Scenes/NAME.json)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {
        // A request for help arrives here as well: CLI11 throws it as a Success, and app.exit
        // prints the text and returns 0.
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "%s (see --help)\n", e.what());
        return 2;
    }

    // What cannot work is said in one line, before a window opens.
    auto refuse = [](const std::string& why) {
        std::fprintf(stderr, "%s\n", why.c_str());
        return 2;
    };
    if (app.count("--server") && !platform::Settings::IsHttpUrl(server))
        return refuse("--server " + server + ": not an http:// or https:// address");
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (app.count("--seconds") && !(seconds >= 0)) return refuse("--seconds must be 0 or more");

    // Settings first; the command line overrides what it names.
    if (!settings.empty() && !platform::Files::Exists(settings))
        return refuse("settings: " + settings + ": no such file");
    // Only a file named on the command line has to exist; the default path is passed on unchecked.
    // Messages are printed before the broken-file test, so the reason is seen before the exit.
    auto loaded = platform::Settings::Load(settings.empty() ? platform::Settings::DefaultPath() : settings);
    for (const auto& m : loaded.messages) std::fprintf(stderr, "%s\n", m.c_str());
    if (loaded.fileBroken) return 2;
    // A copy: changes to s reach the rest of the game only through Settings::Set, which is why it
    // is called again once the embedded server has its address.
    platform::Settings s = platform::Settings::Get();
    if (app.count("--server")) {
        while (server.size() > 1 && server.back() == '/') server.pop_back();
        s.serverUrl = server;
    }
    // The option wins, then the settings, then the folder fixed at build time.
    if (resources.empty()) resources = s.resourcesDir.empty() ? std::string(VG_RESOURCES_DIR) : s.resourcesDir;
    platform::Settings::Set(s);
    AppInfo::SetServer(s.serverUrl);
    std::string* links[] = {&AppInfo::QQ_URL_1, &AppInfo::QQ_URL_2, &AppInfo::QQ_URL_3, &AppInfo::QQ_URL_4,
                            &AppInfo::QQ_URL_5, &AppInfo::QQ_URL_6, &AppInfo::QQ_URL_7, &AppInfo::QQ_URL_8};
    for (size_t i = 0; i < 8; ++i) *links[i] = s.qqUrls[i];
    platform::Http::SetTimeLimit(s.requestTimeLimit);
    platform::StoreSdk::Get().SetFirstResult(s.complianceResult);
    platform::AdSdk::Outcome adMode = platform::AdSdk::Outcome::Close;  // an unknown mode keeps close
    platform::AdSdk::ParseOutcome(s.adMode, adMode);
    platform::AdSdk::Get().SetDefaultOutcome(adMode);
    platform::Application::openURL = [](const std::string& url) { platform::LinkOpener::Open(url); };
    // A seed of 0 is valid; without the option the generator is not seeded here.
    if (seed >= 0) platform::Random::Seed(static_cast<uint64_t>(seed));

    std::error_code ec;
    // A folder that already exists is no error. The second check catches a path that is something
    // else, and the message gives the system's reason when there is one.
    fs::create_directories(dataDir, ec);
    if (ec || !fs::is_directory(dataDir, ec))
        return refuse("cannot create the data folder " + dataDir + (ec ? ": " + ec.message() : ": not a folder"));
    // A save or preferences file that cannot be opened is not damaged: it stays, and so do we not.
    for (const char* name : {"SData.txt", "prefs.json"})
        if (auto st = platform::Files::CheckReadable(dataDir + "/" + name); !st) return refuse(st.error);
    platform::Application::persistentDataPath = dataDir;

    // One game per data folder; with no server configured, the game runs its own.
    platform::DataFolderLock folderLock;
    std::string lockError;
    // Taken before the embedded server starts and before the game loads anything from the folder,
    // so a second game on the same folder stops here.
    auto locked = folderLock.Acquire(dataDir, &lockError);
    if (locked == platform::DataFolderLock::Result::Busy) {
        std::fprintf(stderr, "already running with data folder %s\n", dataDir.c_str());
        return 2;
    }
    // Unlike a busy folder, a lock that cannot be made only gives a warning, and the game goes on
    // without it.
    if (locked == platform::DataFolderLock::Result::Failed)
        std::fprintf(stderr, "cannot lock the data folder: %s\n", lockError.c_str());
    // Declared after folderLock, so it is destroyed before the lock when main returns.
    EmbeddedServer embeddedServer;
    if (!app.count("--server") && !s.serverUrlSet) {
        std::string url, error;
        // The server picks the address, which then replaces the configured one in both places that
        // hold it. If it does not start, the earlier address stays and the game still runs.
        if (embeddedServer.Start(dataDir, &url, &error)) {
            s.serverUrl = url;
            platform::Settings::Set(s);
            AppInfo::SetServer(url);
        } else {
            std::fprintf(stderr, "the embedded game server did not start: %s\n", error.c_str());
        }
    }
    // This value carries its closing slash, whereas persistentDataPath above does not.
    ToolsJson::fullPath = dataDir + "/";
    platform::Resources::root = resources;

    std::unique_ptr<platform::Backend> backend;
#ifdef VG_HAVE_SDL
    if (!headless) backend = std::make_unique<platform::SdlBackend>();
#endif
    // Reached with --headless, and also without it when the build has no SDL; only the second case
    // is worth a message.
    if (!backend) {
        if (!headless) std::fprintf(stderr, "no window backend in this build: running headless\n");
        backend = std::make_unique<platform::HeadlessBackend>();
    }
    platform::Text::fontPath = platform::Settings::Get().fontPath;
    if (!backend->Init()) return 2;

    platform::Harness harness;
    // A borrowed pointer: backend is declared before harness and so outlives it.
    harness.backend = backend.get();
    platform::LoopOptions options;
    options.maxGameSeconds = seconds;
    if (!script.empty()) {
        std::string err;
        if (!harness.LoadFile(script, err)) {
            std::fprintf(stderr, "%s\n", err.c_str());
            return 1;
        }
        // Set only when a script was given. It captures harness by reference, which holds because
        // the loop ends before main returns.
        options.beforeFrame = [&](float dt) { return harness.BeforeFrame(dt); };
    }

    // The first scene has to be in place before the loop starts; a name that does not load ends
    // the run.
    if (!platform::Engine::Get().LoadSceneNow(firstScene)) return 1;
    int exitCode = 0;
    platform::RunMainLoop(*backend, options, exitCode);
    backend->Shutdown();
    // The first code that is not 0 wins, in the order script, main loop, application: 0, 0 and 3
    // give 3, while a failed script hides the other two.
    if (harness.exitCode != 0) return harness.exitCode;
    return exitCode != 0 ? exitCode : platform::Application::exitCode;
}
