// One pop-up of the alert layer: the object it shows (or copies, for alerts and toasts).
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

class TipsManager {
public:
    platform::Handle<platform::GameObject> go;
};
