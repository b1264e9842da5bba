// Callback types with which components hand results to each other.
#pragma once

#include <functional>
#include <string>

#include "Datas/Enums.h"

using _MyDelegateFun = std::function<void()>;
using _MyDelegateFun1 = std::function<void(int value)>;
using _MyDelegateFun2 = std::function<void(int value1, int value2)>;
using _MyDelegate1 = std::function<void(ViewType viewType)>;
using _MyDelegateFunCall = std::function<void(CallbackType type)>;
using _MyDelegateFunCall1 = std::function<void(CallbackType type, int value)>;
using CallbackFun = std::function<void(bool ret, const std::string& str, int value)>;
using _ADCallback = std::function<void(CallbackType type, ADType adType)>;
