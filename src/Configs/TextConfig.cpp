#include "Configs/TextConfig.h"

void TextConfig::Init() {}
