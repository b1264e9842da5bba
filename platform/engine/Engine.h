// The engine core: the scene tree, the frame loop, deferred destruction and scene loads.
// It never reads a clock or the OS: a backend pushes frame time and input in.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace platform {

struct Time {
    static inline float deltaTime = 0;            // game seconds of the current frame
    static inline double time = 0;                // game seconds since start
    static inline double realtimeSinceStartup = 0;  // real seconds, set by the backend
    static inline long frameCount = 0;
};

struct Application {
    static inline int targetFrameRate = 45;
    static inline bool runInBackground = false;
    static inline bool quitRequested = false;
    static inline std::string version = "1.0.0";
    static inline std::string persistentDataPath = ".";
    static inline int exitCode = 0;  // the program's exit status once the loop ends
    static void Quit() { quitRequested = true; }
    static void Quit(int code) {
        exitCode = code;
        quitRequested = true;
    }
    // Opens a link in the browser; set by the backend (nothing in headless mode).
    static inline std::function<void(const std::string&)> openURL;
    static void OpenURL(const std::string& url) {
        if (openURL) openURL(url);
    }
};

class Engine {
public:
    static Engine& Get();

    GameObject* sceneRoot() { return sceneRoot_.get(); }
    GameObject* persistentRoot() { return persistentRoot_.get(); }
    const std::string& currentScene() const { return currentScene_; }

    // Makes a new top-level object of the current scene.
    GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);

    // Runs one frame of dt seconds.
    void Tick(float dt);

    void Destroy(GameObject* obj, float delay = 0.0f);
    void Destroy(Component* c);
    void DontDestroyOnLoad(GameObject* obj);

    // Swaps in resources/Scenes/<name>.json at the end of the frame.
    void LoadScene(const std::string& name);
    // Loads at once (start-up and tests).
    bool LoadSceneNow(const std::string& name);

    // "Name/Child" from the top-level objects of the scene and of the kept objects.
    GameObject* Find(std::string_view path);

    // Tells every component the app is quitting.
    void SendApplicationQuit();
    void SendApplicationFocus(bool focus);

    // Extension points for the UI and world modules, run each frame after the routines.
    void AddFrameHook(std::function<void(float dt)> fn) { frameHooks_.push_back(std::move(fn)); }

    // Destroys every object (tests).
    void Reset();

    // Collects enabled components in tree order: world objects first, then kept objects.
    void CollectComponents(std::vector<Handle<Component>>& out);

private:
    Engine();
    void ProcessDestroys(float dt);
    void DestroyNow(GameObject* obj);
    void DoSceneLoad();

    std::unique_ptr<GameObject> sceneRoot_;
    std::unique_ptr<GameObject> persistentRoot_;
    std::string currentScene_;
    std::string pendingScene_;
    struct Delayed {
        Handle<GameObject> obj;
        float left;
    };
    std::vector<Delayed> delayed_;
    std::vector<Handle<GameObject>> destroyQueue_;
    std::vector<Handle<Component>> componentDestroyQueue_;
    std::vector<std::function<void(float)>> frameHooks_;
};

// Free functions in the engine's own style.
inline void Destroy(GameObject* obj, float delay = 0.0f) { Engine::Get().Destroy(obj, delay); }
inline void DontDestroyOnLoad(GameObject* obj) { Engine::Get().DontDestroyOnLoad(obj); }

}  // namespace platform
