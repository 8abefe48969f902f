// Where the level buttons lie on each kind of screen, and what frames the map.
#include "framework/ui/widgets/fancy_window.h"
#include "framework/ui/widgets/graphic_button.h"
#include "framework/ui/widgets/text_button.h"
#include "tests/screens/level_select/level_select_fixture.h"

#include <gtest/gtest.h>

namespace {

struct Display {
    int width, height;
    int selectWidth, selectHeight;
    // How far right of the level select's left edge the 1024-wide map starts.
    int mapLeft;
    bool small;
    bool framed;
};

void PrintTo(const Display& d, std::ostream* os)
{
    *os << d.width << "x" << d.height;
}

class LevelSelectLayout : public LevelSelectTest, public testing::WithParamInterface<Display> {
protected:
    void SetUp() override { startOn(GetParam().width, GetParam().height); }
};

TEST_P(LevelSelectLayout, ButtonsFollowTheMapOnTheScreen)
{
    const Display& d = GetParam();
    showNow(levelSelect);
    // A picture button takes its picture's size in its first update and is placed by
    // that size in the next.
    step(2);
    EXPECT_EQ(levelSelect->getWidth(), d.selectWidth);
    EXPECT_EQ(levelSelect->getHeight(), d.selectHeight);
    EXPECT_EQ(levelSelect->getScreenLeft(), (d.width - d.selectWidth) / 2) << "centred on the screen";
    EXPECT_EQ(levelSelect->getScreenTop(), (d.height - d.selectHeight) / 2);

    // A few places on the map of 1024 x 768: the corners of the path and one whose
    // scaled place is cut.
    struct Place {
        int index;
        int x, y;
    };
    const Place places[] = {{0, 48, 160}, {20, 968, 546}, {kLevelCount - 1, 608, 500}};
    const int size = d.small ? 40 : 50;
    for (const Place& place : places) {
        SCOPED_TRACE(file(place.index));
        const int x = d.small ? static_cast<int>(place.x * 0.78125) : d.mapLeft + place.x;
        const int y = d.small ? static_cast<int>(place.y * 0.78125) : place.y;
        const auto& button = *entry(place.index).button;
        EXPECT_EQ(button.getWidth(), size);
        EXPECT_EQ(button.getHeight(), size);
        EXPECT_EQ(button.getScreenLeft() - levelSelect->getScreenLeft(), x - size / 2);
        EXPECT_EQ(button.getScreenTop() - levelSelect->getScreenTop(), y - size / 2);
    }

    EXPECT_EQ(levelSelect->getBackdrop() != nullptr, d.framed);
    if (const OGUI::FancyWindow* backdrop = levelSelect->getBackdrop()) {
        EXPECT_EQ(backdrop->getWidth(), d.selectWidth + 14);
        EXPECT_EQ(backdrop->getHeight(), d.selectHeight + 14);
    }

    const OGUI::Button* mainMenu = levelSelect->getMainMenuButton();
    if (d.small) {
        EXPECT_NE(dynamic_cast<const OGUI::GraphicButton*>(mainMenu), nullptr) << "the small picture button";
    } else {
        const auto* textButton = dynamic_cast<const OGUI::TextButton*>(mainMenu);
        ASSERT_NE(textButton, nullptr);
        EXPECT_EQ(textButton->getText(), text("mainmenu"));
        EXPECT_EQ(textButton->getWidth(), 200);
    }
    EXPECT_EQ(mainMenu->getScreenRight(), levelSelect->getScreenRight() - 2) << "in the lower right corner";
    EXPECT_EQ(mainMenu->getScreenBottom(), levelSelect->getScreenBottom());

    // Every button can be clicked where it is drawn, and none lies off the screen.
    for (int i = 0; i < kLevelCount; ++i) {
        const auto& button = *entry(i).button;
        EXPECT_GE(button.getScreenLeft(), levelSelect->getScreenLeft()) << file(i);
        EXPECT_LE(button.getScreenBottom(), levelSelect->getScreenBottom()) << file(i);
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, LevelSelectLayout,
                         testing::Values(Display{800, 600, 800, 600, 0, true, false},
                                         Display{1024, 768, 1024, 768, 0, false, false},
                                         Display{1366, 768, 1366, 768, 171, false, false},
                                         Display{1920, 1080, 1366, 768, 171, false, true}));

} // namespace
