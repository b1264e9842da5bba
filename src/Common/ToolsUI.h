// The recurring parts of the training-camp windows: cost buttons, function headers and the list
// of a camp's bonds. The child paths ("Num/Reward/Text", "View/List/Item", ...) are the windows'.
#pragma once

#include <tsl/ordered_map.h>

#include <string>

#include "Configs/TextConfig.h"
#include "Datas/Enums.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Transform.h"

class ToolsUI {
public:
    ToolsUI() = delete;

    // Shows the button with its child "Text" set to the text of type.
    static void SetButtonCloseNotCoin(platform::Transform* button, TextType type);
    // A cost button: icon, caption, and the price num, red and not interactable above sum.
    static void SetButtonOpen(platform::Transform* button, TextType buttonName, double num, double sum,
                              platform::SpritePtr icon);
    // A function header: title, description (hidden when empty) and its state marker.
    static void SetFunctionTextView(platform::Transform* functionText, TextType Title,
                                    const std::string& Desc, FunctionTextState stateType);
    // The bond list of a camp: one toggle row per bond, its description below, the held count.
    static void SetUpgradeView(const tsl::ordered_map<int, UpgradeType>& dic, platform::Transform* Upgrade,
                               TextType TitleTextType, const std::string& TitleDesc, TextType NumTextType);
};
