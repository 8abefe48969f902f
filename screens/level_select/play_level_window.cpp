/*
 * Builds the play-level panel's children, lays them out for one of three modes and hands out what
 * they show. The constructor adds each child to the panel or to the times column, applies the
 * timed layout and leaves the panel hidden; the destructor takes the children off again before
 * they are destroyed. Opening it for a level means setMode first and then setLevelFile, because
 * filling in the times depends on the mode already kept. A click on Play arrives through
 * buttonClicked and goes on to play.
 */
#include "screens/level_select/play_level_window.h"

#include "backend/kptk.h"
#include "framework/data/string_table.h"
#include "framework/ui/transition.h"
#include "screens/dialog_rules.h"
#include "screens/level_select/play_level_window_parts.h"
#include "screens/screen_transitions.h"

#include <initializer_list>
#include <iterator>

namespace {

using OGUI::Anchor;

constexpr int kFrameStyle = 1;
constexpr double kCloseSeconds = 0.2;

constexpr int kMedalX = 20;
constexpr int kMedalY = 10;
constexpr int kColumnX = 14;
constexpr int kRowsTop = 70;
constexpr int kColumnWidth = 216;
constexpr int kColumnHeight = 60;
// The caption column ends at 14 + 216 = 230, so the values start 14 units to the right of it.
constexpr int kValuesX = 244;
constexpr int kRowStep = 24;
constexpr int kPlayX = 48;
constexpr int kPlayBottom = 20;
constexpr int kPlayWidth = 320;
// The notice takes the row under the last line shown; the casual panel has none, so
// its notice sits between the title and Play.
constexpr int kCasualNoticeTop = 46;
constexpr double kNoticeRed = 0.7;

// Which lines each mode shows, how high the panel is and where a notice goes.
struct ModeLayout {
    bool bestTime;
    bool medals;
    int height;
    int noticeTop;
};

constexpr ModeLayout kCasualLayout{false, false, PlayLevelWindow::kCasualHeight, kCasualNoticeTop};
// Four rows 24 apart start at 70, so the notice falls at 70 + 4 * 24 = 166; the endurance panel
// has one row, which puts it at 94.
constexpr ModeLayout kTimedLayout{true, true, PlayLevelWindow::kTimedHeight, kRowsTop + 4 * kRowStep};
constexpr ModeLayout kEnduranceLayout{true, false, PlayLevelWindow::kEnduranceHeight, kRowsTop + kRowStep};

// The reference stays valid after the call because the layouts are constants of the file, not
// locals.
const ModeLayout& layoutFor(GameMode mode)
{
    switch (mode) {
    case GameMode::Timed:
        return kTimedLayout;
    case GameMode::Endurance:
        return kEnduranceLayout;
    default:
        return kCasualLayout;
    }
}

// Checks the number before the cast, so that the rest of the panel only meets the three known
// modes. For example 2 gives Endurance, 0 gives Casual silently, and 7 gives Casual with a line in
// the log.
GameMode modeFromNumber(int mode)
{
    if (mode == static_cast<int>(GameMode::Timed) || mode == static_cast<int>(GameMode::Endurance))
        return static_cast<GameMode>(mode);
    if (mode != static_cast<int>(GameMode::Casual))
        KPTK::logText("PlayLevelWindow: no game mode %d; the casual game's panel shows", mode);
    return GameMode::Casual;
}

// The x offset counts from the chosen anchor: 0 with the right anchor sets the label flush with
// the parent's right edge. The parent is only given a pointer; the label still belongs to Parts.
void placeLabel(OGUI::Window& parent, OGUI::Label& label, int horizontalAnchor, int x, int y)
{
    dialog_rules::placeAbsolute(label, horizontalAnchor, Anchor::Top, x, y);
    label.setColour(0, 0, 0, 1);
    parent.addChild(&label);
}

} // namespace

PlayLevelWindow::PlayLevelWindow() : OGUI::FancyWindow(kFrameStyle, false, ""), parts_(std::make_unique<Parts>())
{
    setRelativePositionFlags(false, false);
    setRelativeSizeFlags(false, false);
    setAnchors(Anchor::Centre, Anchor::Centre);
    setSize(kWidth, kTimedHeight);
    setRaiseOnClick(false);
    setKeepFocus(false);

    dialog_rules::placeAbsolute(parts_->medal, Anchor::Left, Anchor::Top, kMedalX, kMedalY);
    addChild(&parts_->medal);
    buildTimes();
    // Gives the picture its dimmed state before any level is set. It reads the mode, which Parts
    // starts as Timed.
    showMedal(Medal::None);

    parts_->notice.setColour(kNoticeRed, 0, 0, 1);
    dialog_rules::placeAbsolute(parts_->notice, Anchor::Centre, Anchor::Top, 0, kCasualNoticeTop);
    addChild(&parts_->notice);

    OGUI::TextButton& play = parts_->play;
    play.setText("Play");
    play.setListener(this);
    dialog_rules::placeAbsolute(play, Anchor::Left, Anchor::Bottom, kPlayX, kPlayBottom);
    play.setSize(kPlayWidth, OGUI::TextButton::NormalHeight);
    addChild(&play);

    // Comes after all the children are placed, since it sets their visibility, the notice's margin
    // and the panel's height.
    setMode(static_cast<int>(GameMode::Timed));
    setVisible(false);
}

// Captions are children of the column and take positions relative to it, while values are children
// of the panel. The values therefore add kRowsTop to reach the same height: row 2 is at 48 in the
// column and at 70 + 48 = 118 on the panel.
void PlayLevelWindow::buildTimes()
{
    Parts& p = *parts_;
    dialog_rules::placeAbsolute(p.timesColumn, Anchor::Left, Anchor::Top, kColumnX, kRowsTop);
    p.timesColumn.setSize(kColumnWidth, kColumnHeight);
    addChild(&p.timesColumn);

    StringTable* strings = StringTable::instance();
    p.bestCaption.setText("Best Time:");
    p.goldCaption.setText(strings->get("levelselectgoldtime"));
    p.silverCaption.setText(strings->get("levelselectsilvertime"));
    p.bronzeCaption.setText(strings->get("levelselectbronzetime"));
    // The two arrays are matched by index, so both must keep the same order and length.
    OGUI::Label* captions[] = {&p.bestCaption, &p.goldCaption, &p.silverCaption, &p.bronzeCaption};
    OGUI::Label* values[] = {&p.bestValue, &p.goldValue, &p.silverValue, &p.bronzeValue};
    for (int row = 0; row < static_cast<int>(std::size(captions)); ++row) {
        // The captions end at the column's right edge, so they line up whatever their length.
        placeLabel(p.timesColumn, *captions[row], Anchor::Right, 0, row * kRowStep);
        placeLabel(*this, *values[row], Anchor::Left, kValuesX, kRowsTop + row * kRowStep);
    }
}

// The children are members of Parts, which is destroyed before the base window. Removing them here
// keeps the base from holding pointers to destroyed children. A child added in the constructor or
// in buildTimes needs its removal here too.
PlayLevelWindow::~PlayLevelWindow()
{
    Parts& p = *parts_;
    for (OGUI::Label* caption : {&p.bestCaption, &p.goldCaption, &p.silverCaption, &p.bronzeCaption})
        p.timesColumn.removeChild(caption);
    for (OGUI::Window* child : std::initializer_list<OGUI::Window*>{
             &p.play, &p.notice, &p.bronzeValue, &p.silverValue, &p.goldValue, &p.bestValue, &p.timesColumn, &p.medal})
        removeChild(child);
}

// Changes the layout only; the texts stay those of the last level until setLevelFile or
// refreshTimes runs.
void PlayLevelWindow::setMode(int mode)
{
    Parts& p = *parts_;
    p.mode = modeFromNumber(mode);
    const ModeLayout& layout = layoutFor(p.mode);
    // The values are not children of the column, so hiding the column alone would leave them
    // showing; each line is switched by itself.
    for (OGUI::Window* line : std::initializer_list<OGUI::Window*>{&p.timesColumn, &p.bestCaption, &p.bestValue})
        line->setVisible(layout.bestTime);
    for (OGUI::Window* line :
         std::initializer_list<OGUI::Window*>{&p.medal, &p.goldCaption, &p.silverCaption, &p.bronzeCaption,
                                              &p.goldValue, &p.silverValue, &p.bronzeValue})
        line->setVisible(layout.medals);
    p.notice.setMarginY(layout.noticeTop);
    setSize(kWidth, layout.height);
}

void PlayLevelWindow::draw()
{
    // Dimming comes before the panel's own drawing, otherwise it would darken the panel as well.
    dialog_rules::dimScreen(*this, dialog_rules::kPanelDim);
    OGUI::FancyWindow::draw();
}

void PlayLevelWindow::close()
{
    setTransition(screen_transitions::alphaOut(kCloseSeconds));
    setKeepFocus(false);
}

// play is virtual, so a derived panel's own version runs from here.
void PlayLevelWindow::buttonClicked(OGUI::Window* sender)
{
    if (sender == &parts_->play)
        play();
}

const std::string& PlayLevelWindow::getLevelFile() const
{
    return parts_->levelFile;
}

int PlayLevelWindow::getMode() const
{
    return static_cast<int>(parts_->mode);
}

// The panel keeps ownership of the button, and the pointer is good only while the panel lives.
OGUI::TextButton* PlayLevelWindow::getPlayButton() const
{
    return &parts_->play;
}

OGUI::Graphic* PlayLevelWindow::getMedalPicture() const
{
    return &parts_->medal;
}

OGUI::Window* PlayLevelWindow::getTimesColumn() const
{
    return &parts_->timesColumn;
}

const std::string& PlayLevelWindow::getMedalCell() const
{
    return parts_->medalCell;
}

bool PlayLevelWindow::isMedalDimmed() const
{
    return parts_->medalDimmed;
}

const std::string& PlayLevelWindow::getBestTimeText() const
{
    return parts_->bestValue.getText();
}

const std::string& PlayLevelWindow::getMedalTimeText(Medal medal) const
{
    switch (medal) {
    case Medal::Gold:
        return parts_->goldValue.getText();
    case Medal::Silver:
        return parts_->silverValue.getText();
    case Medal::Bronze:
        return parts_->bronzeValue.getText();
    default: {
        // The function returns a reference, so the empty text has to outlive the call.
        static const std::string noMedal;
        return noMedal;
    }
    }
}

const std::string& PlayLevelWindow::getNotice() const
{
    return parts_->notice.getText();
}
