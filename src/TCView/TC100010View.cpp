/*
 * Registers the window's class, whose name has one more zero than camp id 10010.
 */
#include "TCView/TC100010View.h"

#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(TC100010View);
