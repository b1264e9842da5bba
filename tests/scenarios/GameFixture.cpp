/*
 * Drives the game's singletons and engine from within a test, one launch at a time. SetUp clears
 * the process-wide state and starts the server; Launch points the settings at that server's port
 * and loads the first scene. From then on RunFrames is the one place where the engine ticks, and
 * RunSeconds, RunUntil and Play go through it. running_ guards the order of calls: a save is
 * prepared while no game runs, and a second launch needs QuitGame first. The server and the data
 * folder outlive QuitGame, so a test can start again on what the last run saved.
 */
#include "GameFixture.h"

#include <chrono>
#include <ctime>
#include <stdexcept>
#include <thread>

#include "Common/ToolsJson.h"
#include "platform/services/SaveWriter.h"
#include "Common/UtilsManager.h"
#include "Configs/GameConfig.h"
#include "Controls/LoginControl.h"
#include "Controls/UserControl.h"
#include "Datas/AppInfo.h"
#include "Managers/CalcManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layouts.h"
#include "platform/headless/Harness.h"
#include "platform/sdk/AdSdk.h"
#include "platform/sdk/StoreSdk.h"
#include "platform/services/Http.h"
#include "platform/services/Preferences.h"
#include "platform/services/Random.h"
#include "platform/services/Settings.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Input.h"
#include "platform/world/Tweens.h"

namespace fs = std::filesystem;
using platform::Engine;

namespace {
// Game time per frame, so limits in seconds turn into frame counts: 2 s are 90 frames.
constexpr float kFrame = 1.0f / 45.0f;
}

void GameFixture::SetUp() {
    ASSERT_FALSE(scratch_.path().empty());
    data_ = fs::path(scratch_.path()) / "data";
    fs::create_directories(data_);

    // Whatever an earlier test left in the process goes, as at a fresh program start.
    Engine::Get().Reset();
    platform::Tweens::KillAll();
    platform::Input::Reset();
    platform::EventSystem::Reset();
    platform::StoreSdk::Get().Reset();
    platform::Time::time = 0;
    platform::Time::deltaTime = 0;
    platform::Time::frameCount = 0;
    platform::Time::realtimeSinceStartup = 0;
    platform::Application::quitRequested = false;
    platform::Application::persistentDataPath = data_.string();
    platform::Resources::root = VG_SOURCE_DIR "/resources";
    ToolsJson::fullPath = data_.string() + "/";
    ToolsJson::savedDataName = "SData.txt";
    StartServer();
}

void GameFixture::TearDown() {
    // Quitting comes before the flush because components save on the way out, and those writes
    // have to be flushed too.
    if (running_) QuitGame();
    platform::SaveWriter::Flush();  // nothing lands in the next test's folder
    // Replies still on their way land in a clean engine.
    for (int i = 0; i < 200 && platform::Http::InFlight() > 0; ++i) {
        // Poll hands over finished replies. The loop gives up after 200 rounds of 10 ms, about 2
        // s, so a request that never ends can't hang the run.
        platform::Http::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Engine::Get().Reset();
    // The server stops only after the wait above, since requests still in flight need it to
    // answer.
    server_.Stop();
    platform::Application::quitRequested = false;
    platform::Application::exitCode = 0;
    ToolsJson::fullPath.clear();
}

void GameFixture::StartServer() {
    GameServer::Options o;
    // Port 0 lets the system choose a free port; Launch reads the chosen one back from
    // server_.port().
    o.port = 0;
    o.dbPath = (fs::path(scratch_.path()) / "server.db").string();
    o.threads = 2;
    // The clock looks at options on each call, so a serverClock that a test sets after SetUp still
    // takes effect.
    o.clock = [this] { return ServerNow(); };
    std::string err;
    ASSERT_TRUE(server_.Start(o, &err)) << err;
}

int64_t GameFixture::ServerNow() const {
    return options.serverClock ? options.serverClock() : static_cast<int64_t>(std::time(nullptr));
}

void GameFixture::PrepareSave(const std::function<void(SavedData&)>& edit) {
    ASSERT_FALSE(running_) << "PrepareSave goes before StartGame";
    if (auto saved = ReadSave()) {
        edit(*saved);
        ASSERT_TRUE(ToolsJson::SaveJsonFile(saved.get(), ToolsJson::savedDataName));
        return;
    }
    // A first session's record: made and repaired against the tables with the device's id,
    // at the server's time, as the game would have saved it.
    GameConfig tables;
    // The instances point at locals of this function, so they must be cleared before it returns.
    // The tables come first because the record is checked against them.
    GameConfig::Instance = &tables;
    tables.InitAllTables();
    LoginControl login;
    LoginControl::Instance = &login;
    login.m_CheckAntiInfo->Times = ServerNow();
    login.OpenID = UtilsManager::GetGUID();
    login.UserName = AppInfo::APP_NAME;
    {
        // The inner block ends user's life while the login and table instances are still set.
        UserControl user;
        UserControl::Instance = &user;
        user.m_SData = std::make_unique<SavedData>();
        user.SetLoginData();
        user.m_SData->CheckData();
        user.m_SData->LastSavedTimer = ServerNow();
        // The edit follows CheckData, so odd values reach the file unrepaired: an item level of 25
        // is stored as 25, and it is the game's own start that brings it down to 20.
        edit(*user.m_SData);
        EXPECT_TRUE(ToolsJson::SaveJsonFile(user.m_SData.get(), ToolsJson::savedDataName));
        UserControl::Instance = nullptr;
    }
    LoginControl::Instance = nullptr;
    GameConfig::Instance = nullptr;
}

bool GameFixture::StartGame(double maxSeconds) {
    if (!Launch()) return false;
    // Running out of time is already recorded as a failure here; the result lets the caller stop
    // with ASSERT_TRUE.
    bool inMain = RunUntil(InMain, maxSeconds);
    if (!inMain) ADD_FAILURE() << "the game did not reach \"Main\"; scene is '" << Engine::Get().currentScene() << "'";
    return inMain;
}

bool GameFixture::InMain() {
    UserControl* u = UserControl::Instance;
    // The scene's name alone is not enough, as the game state turns to StartGame later. The null
    // checks let this be asked from the first frame on.
    return Engine::Get().currentScene() == "Main" && u && u->GetSData() &&
           u->GetSData()->IsGameState == GameState::StartGame;
}

bool GameFixture::Launch() {
    if (running_) {
        ADD_FAILURE() << "the game is already running";
        return false;
    }
    platform::Settings s;
    s.serverUrl = "http://127.0.0.1:" + std::to_string(server_.port());
    s.complianceResult = options.complianceResult;
    s.resourcesDir = platform::Resources::root;
    platform::Settings::Set(s);
    AppInfo::SetServer(s.serverUrl);
    platform::Http::SetTimeLimit(s.requestTimeLimit);
    platform::StoreSdk::Get().Reset();
    platform::StoreSdk::Get().SetFirstResult(s.complianceResult);
    platform::AdSdk::Get().Reset();
    // Seeded at each launch, so a second start within a test begins from the same seed.
    platform::Random::Seed(options.seed);
    platform::Application::quitRequested = false;
    platform::Time::realtimeSinceStartup = 0;
    // When consentGiven is false nothing is written, and the key is not cleared either.
    if (options.consentGiven) platform::Preferences::Get().SetString("PrivacyState", "PrivacyOK");

    backend_ = std::make_unique<platform::HeadlessBackend>(kFrame);
    // Set before the scene loads, so that TearDown still cleans up through QuitGame when loading
    // fails.
    running_ = true;
    if (!Engine::Get().LoadSceneNow("Init")) {
        ADD_FAILURE() << "the first scene does not load";
        return false;
    }
    return true;
}

void GameFixture::RunFrames(int frames) {
    // Once the game asks to quit no more frames are played, so fewer than asked may pass. A test
    // that wants frames after that has to clear quitRequested itself.
    for (int i = 0; i < frames && running_ && !Quitting(); ++i) {
        backend_->PumpEvents();
        float dt = backend_->NextFrameTime();
        // Updated before the tick so that components read this frame's real time.
        platform::Time::realtimeSinceStartup = backend_->RealTime();
        Engine::Get().Tick(dt);
        backend_->Present();
    }
}

// The 0.5 rounds to the nearest frame. kFrame as a float is slightly above 1/45, so 2 / kFrame
// falls just short of 90 and plain truncation would give 89.
void GameFixture::RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds / kFrame + 0.5)); }

bool GameFixture::RunUntil(const std::function<bool()>& done, double maxSeconds) {
    int frames = static_cast<int>(maxSeconds / kFrame + 0.5);
    for (int i = 0; i < frames; ++i) {
        // Asked before each frame and once more after the last, so a condition that already holds
        // costs no frame and one met on the final frame still counts. It also comes before the
        // quit check, so it can hold on the frame that quits.
        if (done()) return true;
        if (!running_ || Quitting()) return false;
        RunFrames(1);
    }
    return done();
}

std::string GameFixture::Play(const std::string& script) {
    platform::Harness h;
    h.backend = backend_.get();
    h.LoadText(script);
    // The harness reports errors on stderr. The loop below leaves by break, never by return, so
    // the capture is always ended.
    testing::internal::CaptureStderr();
    while (running_ && !Quitting()) {
        float dt = backend_->NextFrameTime();
        if (!h.BeforeFrame(dt)) break;
        RunFrames(1);
    }
    std::string err = testing::internal::GetCapturedStderr();
    // The exit code decides, not the text, since a script that succeeds may still have captured
    // output.
    if (h.exitCode == 0) return "";
    return err.empty() ? "script failed" : err;
}

void GameFixture::QuitGame() {
    if (!running_) return;
    // Sent while the objects still exist, as the reset that follows removes them.
    Engine::Get().SendApplicationQuit();
    Engine::Get().Reset();
    // Makes a further call a no-op, so TearDown does nothing more after a test's own quit.
    running_ = false;
    platform::Application::quitRequested = false;
}

bool GameFixture::Quitting() const { return platform::Application::quitRequested; }

// Throwing ends the test with a message instead of a null dereference. Don't keep the reference
// past QuitGame.
UserControl& GameFixture::User() {
    UserControl* u = UserControl::Instance;
    if (!u) throw std::runtime_error("no UserControl: the game is not running");
    return *u;
}

SavedData& GameFixture::Record() {
    // The record is null after a full reset, so a test of that state asks User().GetSData()
    // instead.
    SavedData* d = User().GetSData();
    if (!d) throw std::runtime_error("no record");
    return *d;
}

CalcManager& GameFixture::Calc() {
    // Fetch it anew after "Main" reloads, because the new world has a new calculator.
    CalcManager* c = User().GetCalcManager();
    if (!c) throw std::runtime_error("no CalcManager: \"Main\" has not loaded");
    return *c;
}

std::unique_ptr<SavedData> GameFixture::ReadSave() const {
    platform::SaveWriter::Flush();  // autosaves are written in the background
    // This is a separate copy read from the file; changing it does not touch the live record.
    return ToolsJson::LoadJsonFile<SavedData>(ToolsJson::savedDataName);
}

platform::GameObject* GameFixture::Find(const std::string& path) const { return Engine::Get().Find(path); }
