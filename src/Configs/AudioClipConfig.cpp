#include "Configs/AudioClipConfig.h"

void AudioClipConfig::Init() {}
