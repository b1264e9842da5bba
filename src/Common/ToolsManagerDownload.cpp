// The download folder of the data folder: emptied at each load of the main scene.
#include "Common/ToolsManager.h"
#include "platform/services/Files.h"

void ToolsManager::ClearDownloadCache() {
    platform::Files::DeleteContents(platform::Files::DataPath("Download"));
}
