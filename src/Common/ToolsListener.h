// The one way buttons and toggles are bound: a binding removes every earlier listener, then adds
// one that plays the click sound (Empty: none) and calls the handler with its bound values; a null
// handler does nothing at all, and toggles act only when turned on.
#pragma once

#include "Datas/CallBacks.h"
#include "Datas/Enums.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

class ToolsListener {
public:
    ToolsListener() = delete;

    // The button on tr with its click listeners removed and its component enabled; null without one.
    static platform::Button* OnClickAddListener(platform::Transform* tr);
    // Removes every click listener of the button on tr; the button or null.
    static platform::Button* OnRemoveAllListeners(platform::Transform* tr);
    // The toggle on tr with its value-change listeners removed; null without one.
    static platform::Toggle* OnClickToggleAddListener(platform::Transform* tr);

    // Buttons.
    static void OnClickAddListener(platform::Transform* tr, _MyDelegateFun func, AudioClipType type);
    static void OnClickAddListener(platform::Transform* tr, _MyDelegate1 func, ViewType viewType,
                                   AudioClipType type);
    // These two also enable the button component.
    static void OnClickAddListener(platform::Transform* tr, _MyDelegateFun1 func, int value,
                                   AudioClipType type);
    static void OnClickAddListener(platform::Transform* tr, _MyDelegateFun2 func, int value1, int value2,
                                   AudioClipType type);
    // Toggles.
    static void OnClickToggleAddListener(platform::Transform* tr, _MyDelegate1 func, ViewType viewType,
                                         AudioClipType type);
    static void OnClickToggleAddListener(platform::Transform* tr, _MyDelegateFun1 func, int value,
                                         AudioClipType type);

private:
    // Plays the click sound when there is one and a sound player.
    static void PlayClick(AudioClipType type);
};
