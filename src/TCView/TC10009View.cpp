/*
 * Registers the window with the engine; what it does comes from TCWindow.
 */
#include "TCView/TC10009View.h"

#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(TC10009View);
