/*
 * Registers the camp 10006 window as an engine component; TCWindow is its base.
 */
#include "TCView/TC10006View.h"

#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(TC10006View);
