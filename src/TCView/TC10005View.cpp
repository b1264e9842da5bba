/*
 * Registers the camp 10005 window as an engine component; TCWindow is its base.
 */
#include "TCView/TC10005View.h"

#include "platform/engine/Registry.h"

VG_REGISTER_COMPONENT(TC10005View);
