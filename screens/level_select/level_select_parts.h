#pragma once
// What the level select's files share: its children and its state.
#include "framework/gfx/chunked_picture.h"
#include "framework/ui/label.h"
#include "framework/ui/widgets/button.h"
#include "framework/ui/widgets/fancy_window.h"
#include "screens/level_select/draw_at_position_a.h"
#include "screens/level_select/level_select.h"
#include "screens/level_select/level_select_entry.h"
#include "screens/level_select/play_level_window.h"

#include <memory>
#include <string>
#include <vector>

class ImageCell;

struct LevelSelect::Parts {
    // The level buttons are children of the button layer, so they go before it.
    std::vector<std::unique_ptr<LevelSelectEntry>> entries;
    std::unique_ptr<OGUI::Window> buttonLayer;
    std::unique_ptr<PlayLevelWindow> playLevelPanel;
    std::unique_ptr<DrawAtPositionA> overlay;
    std::unique_ptr<OGUI::Button> mainMenuButton;
    std::unique_ptr<OGUI::Label> titleLabel;
    std::unique_ptr<OGUI::FancyWindow> backdrop;
    std::unique_ptr<ChunkedPicture> background;

    // The art's cells; each null while the art lacks it.
    const ImageCell* goldMedalCell = nullptr;
    const ImageCell* silverMedalCell = nullptr;
    const ImageCell* bronzeMedalCell = nullptr;
    const ImageCell* glowCell = nullptr;

    int mode = 0;
    int nextUnplayed = -1;
    int selected = -1;
    bool glowRising = true;
    double glowLevel = 0;
    std::string levelsFolder;
    // The titles of the two modes, read from the string table once.
    std::string casualTitle;
    std::string timedTitle;
};

namespace level_select_layout {

// The map is drawn for this width; the button positions are on a map of 1024 x 768.
constexpr int kPictureWidth = 1366;
constexpr int kMapWidth = 1024;
// On a small screen the whole picture is scaled to the layout's height (600 / 768 of
// its own) and the map with it.
constexpr int kSmallPictureWidth = 1067;
constexpr double kSmallScale = 0.78125;
constexpr int kButtonSize = 50;
constexpr int kSmallButtonSize = 40;

} // namespace level_select_layout
