#include "AD/ADManager.h"

void ADManager::Init() { m_Inited = true; }
void ADManager::LoadIfNone() { ++m_LoadRequests; }
