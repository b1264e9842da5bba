/*
 * Registers the camp 10004 window as an engine component; TCWindow is its base.
 */
#include "TCView/TC10004View.h"

#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(TC10004View);
