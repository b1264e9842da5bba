/*
 * Registers the camp 10002 window as an engine component; TCWindow is its base.
 */
#include "TCView/TC10002View.h"

#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(TC10002View);
