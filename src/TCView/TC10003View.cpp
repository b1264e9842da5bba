/*
 * Registers the camp 10003 window as an engine component; TCWindow is its base.
 */
#include "TCView/TC10003View.h"

#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(TC10003View);
