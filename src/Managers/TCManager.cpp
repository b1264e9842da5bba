#include "Managers/TCManager.h"
