/*
 * Registers the camp 10001 window as an engine component; TCWindow is its base.
 */
#include "TCView/TC10001View.h"

#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(TC10001View);
