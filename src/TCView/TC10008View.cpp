/*
 * Registers the camp 10008 window as an engine component; TCWindow is its base.
 */
#include "TCView/TC10008View.h"

#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(TC10008View);
