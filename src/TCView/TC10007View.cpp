/*
 * Registers the camp 10007 window as an engine component; TCWindow is its base.
 */
#include "TCView/TC10007View.h"

#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(TC10007View);
