// A small dialog built from the widgets as a screen builds one, clicked through the
// way a player would: every press and release goes in at the root, as the
// application sends it, and must reach the right widget.
#include "framework/gfx/image_maps.h"
#include "framework/ui/event.h"
#include "framework/ui/widgets/check_box.h"
#include "framework/ui/widgets/fancy_window.h"
#include "framework/ui/widgets/graphic_button.h"
#include "framework/ui/widgets/list_box.h"
#include "framework/ui/widgets/slider.h"
#include "framework/ui/widgets/text_button.h"
#include "framework/ui/widgets/text_input.h"
#include "framework/ui/widgets/toggle_button_group.h"
#include "tests/framework/ui/widgets/widget_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The dialog, its parts and where they sit inside it.
class SettingsDialog : public OGUI::FancyWindow, public OGUI::Listener {
public:
    // The two mode buttons are made with new because the group deletes them. The other widgets are
    // members of the dialog, which registers itself as listener for all but the group; the group
    // listens to its own buttons.
    SettingsDialog()
        : OGUI::FancyWindow(1, true, "Settings"),
          music(0),
          easy(new OGUI::TextButton(1)),
          hard(new OGUI::TextButton(1)),
          ok(0)
    {
        put(sound, 20, 40, 200, 30);
        sound.setText("Sound");
        sound.setListener(this);
        put(music, 20, 90, 300, 40);
        music.setListener(this);
        put(levels, 20, 150, 300, 100);
        levels.addColumn(4, 296, 0);
        // Rows count from 0 in this order, so "Kitchen sink" is the index 2 the test looks for.
        for (const char* row : {"Petri dish", "Dust bunny", "Kitchen sink", "Back garden"})
            levels.addRow(row);
        levels.setSelectionListener(this);
        levels.setKeepSelection(true);
        put(name, 20, 270, 200, 24);
        name.setListener(this);
        put(modes, 20, 310, 300, 40);
        // The group owns its members.
        easy->setText("Casual");
        hard->setText("Timed");
        modes.addButton(easy);
        modes.addButton(hard);
        easy->setMargin(0, 0);
        easy->setSize(140, 36);
        hard->setMargin(150, 0);
        hard->setSize(140, 36);
        put(ok, 120, 360, 160, 50);
        ok.setText("OK");
        ok.setListener(this);
    }

    ~SettingsDialog() override
    {
        // Must happen in this body, while the widgets still exist: they are destroyed before the
        // base window that lists them. The mode buttons are left out because they are children of
        // the group, not of the dialog.
        for (OGUI::Window* w : std::vector<OGUI::Window*>{&sound, &music, &levels, &name, &modes, &ok})
            removeChild(w);
    }

    void buttonClicked(OGUI::Window* sender) override
    {
        // The check box reports its clicks here too, so the sender decides; without the test,
        // ticking the box would close the dialog.
        if (sender == &ok)
            setVisible(false);
    }
    void valueChanged(OGUI::Slider*) override { ++sliderMoves; }
    void selectionChanged(OGUI::ListBox*, int index) override { chosenLevel = index; }
    void textChanged(OGUI::TextInput*) override { ++edits; }

    OGUI::CheckBox sound{1};
    OGUI::Slider music;
    OGUI::ListBox levels;
    OGUI::TextInput name;
    OGUI::ToggleButtonGroup modes;
    OGUI::TextButton* easy;
    OGUI::TextButton* hard;
    OGUI::TextButton ok;
    int sliderMoves = 0;
    // -1 stands for no report yet, as 0 is a real row.
    int chosenLevel = -1;
    int edits = 0;

private:
    // Positions count from the corner of the dialog, so it can be moved on the screen without
    // touching these numbers.
    void put(OGUI::Window& w, int x, int y, int width, int height)
    {
        addChild(&w);
        w.setMargin(x, y);
        w.setSize(width, height);
    }
};

class WidgetScreenTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        place(dialog, 200, 80, 400, 440);
        step();
    }

    void TearDown() override
    {
        // The dialog is a member and lives on past this call, so it is taken out of the root by
        // hand.
        root.removeChild(&dialog);
        WidgetTest::TearDown();
        // The image maps are held statically and would otherwise carry over into the next test.
        ImageMaps::destroy();
    }

    // The centre of a widget on the screen.
    static int centreX(const OGUI::Window& w) { return (w.getScreenLeft() + w.getScreenRight()) / 2; }
    static int centreY(const OGUI::Window& w) { return (w.getScreenTop() + w.getScreenBottom()) / 2; }

    // Hovers before pressing, as a real pointer does, and ends with an update so that the effects
    // of the release are in place for the checks.
    void clickOn(const OGUI::Window& w)
    {
        moveTo(centreX(w), centreY(w));
        click(centreX(w), centreY(w));
        step();
    }

    void type(const std::string& text)
    {
        for (char c : text) {
            OGUI::Event e(nullptr);
            e.type = OGUI::EventCharacter;
            e.character = c;
            // Sent to the root, so the letters arrive in whichever widget has the focus; click the
            // field first.
            root.handleEvent(&e);
        }
        step();
    }

    SettingsDialog dialog;
};

TEST_F(WidgetScreenTest, APlayerCanWorkEveryControlOfTheDialog)
{
    clickOn(dialog.sound);
    EXPECT_TRUE(dialog.sound.isToggledOn());

    // The centre of the knob is read anew in each call, so once the drag has moved it, the release
    // point counts from its new place.
    const OGUI::Window& knob = *dialog.music.getKnob();
    const double before = dialog.music.getValue();
    moveTo(centreX(knob), centreY(knob));
    press(centreX(knob), centreY(knob));
    step();
    dragTo(centreX(knob) + 120, centreY(knob));
    step();
    release(centreX(knob) + 120, centreY(knob));
    step();
    EXPECT_GT(dialog.music.getValue(), before);
    EXPECT_GT(dialog.sliderMoves, 0);

    const int rowHeight = dialog.levels.getLineHeight();
    const int x = dialog.levels.getScreenLeft() + 40;
    // Skips two whole rows and half of the third to hit its middle: with rows of 16 pixels, 32 + 8
    // = 40 below the top of the list.
    const int y = dialog.levels.getScreenTop() + rowHeight * 2 + rowHeight / 2;
    moveTo(x, y);
    click(x, y);
    step();
    EXPECT_EQ(dialog.chosenLevel, 2);
    EXPECT_EQ(dialog.levels.getSelectedText(), "Kitchen sink");

    clickOn(dialog.name);
    type("Goo");
    EXPECT_EQ(dialog.name.getText(), "Goo");
    // One report for each letter of "Goo".
    EXPECT_EQ(dialog.edits, 3);

    EXPECT_EQ(dialog.modes.getSelectedIndex(), 0);
    clickOn(*dialog.hard);
    EXPECT_EQ(dialog.modes.getSelectedIndex(), 1);

    // Has to come last, since the hidden dialog takes no further clicks.
    clickOn(dialog.ok);
    EXPECT_FALSE(dialog.isVisible()) << "OK closes the dialog";
}

} // namespace
