// The panel's title and the results it shows: the best time, and in the timed game
// the medal it earned and the three medal times.
#include "backend/kptk.h"
#include "framework/core/text_format.h"
#include "framework/gfx/image_maps.h"
#include "gameplay/records/level_catalogue.h"
#include "gameplay/records/level_progress.h"
#include "gameplay/records/record_values.h"
#include "screens/level_select/play_level_window.h"
#include "screens/level_select/play_level_window_parts.h"

#include <string>

namespace {

// Pairs an endurance level's file name with the title shown for it; titleOf looks here before it
// asks the catalogue.
struct EnduranceTitle {
    const char* file;
    const char* title;
};

constexpr EnduranceTitle kEnduranceTitles[] = {
    {"amoebaendurance.xml", "Amoeba Endurance"},
    {"fishendurance.xml", "Ocean Endurance"},
    {"clusterendurance.xml", "Space Endurance"},
};

// A level without a medal earned shows a faint bronze: what there is still to win.
constexpr float kDimShade = 0.5f;
constexpr float kDimAlpha = 0.3f;

// The file name must match exactly, including case; a name that differs at all takes its title
// from the catalogue.
std::string titleOf(const std::string& file)
{
    for (const EnduranceTitle& endurance : kEnduranceTitles)
        if (file == endurance.file)
            return endurance.title;
    return LevelCatalogue::instance()->getDisplayName(file);
}

// A level finished without a time kept has none to show.
std::string timeText(bool completed, int timecs)
{
    // The shortest time itself is accepted and noTimeCs is not. A time inside the range, such as
    // 7512, shows as 1:15.12.
    if (!completed || timecs < records::shortestTimeCs || timecs >= records::noTimeCs)
        return PlayLevelWindow::kNoTime;
    return formatTimeCentis(timecs);
}

// None shares the bronze cell through the default case; showMedal tells the two apart by dimming
// the picture.
const char* cellFor(Medal medal)
{
    switch (medal) {
    case Medal::Gold:
        return play_level_cells::kGold;
    case Medal::Silver:
        return play_level_cells::kSilver;
    default:
        return play_level_cells::kBronze;
    }
}

} // namespace

void PlayLevelWindow::setLevelFile(const std::string& file)
{
    // The file is stored before refreshTimes, which looks the results up by it. Clearing the
    // notice keeps a failed start of an earlier level from showing under this one.
    parts_->levelFile = file;
    parts_->notice.setText("");
    setTitle(titleOf(file));
    refreshTimes();
}

// The casual mode changes no text: its time lines are hidden by setMode, so what they last held
// does not show.
void PlayLevelWindow::refreshTimes()
{
    if (parts_->mode == GameMode::Timed)
        showTimedResult();
    else if (parts_->mode == GameMode::Endurance)
        showEnduranceResult();
}

void PlayLevelWindow::showEnduranceResult()
{
    // Starting as not completed means that a result left unfilled shows kNoTime.
    bool completed = false;
    int timecs = 0;
    LevelProgress::instance()->getResult(GameMode::Endurance, parts_->levelFile, completed, timecs);
    parts_->bestValue.setText(timeText(completed, timecs));
}

void PlayLevelWindow::showTimedResult()
{
    Parts& p = *parts_;
    bool completed = false;
    int timecs = 0;
    LevelProgress::instance()->getResult(GameMode::Timed, p.levelFile, completed, timecs);
    p.bestValue.setText(timeText(completed, timecs));

    const MedalTimes* times = LevelCatalogue::instance()->findTimes(p.levelFile);
    // The best time is already set by now, so a level without medal times still shows it; only the
    // medal lines fall back.
    if (!times) {
        KPTK::logText("PlayLevelWindow: no medal times for %s", p.levelFile.c_str());
        for (OGUI::Label* value : {&p.goldValue, &p.silverValue, &p.bronzeValue})
            value->setText(kNoTime);
        showMedal(Medal::None);
        return;
    }
    p.goldValue.setText(formatTimeCentis(times->goldtime));
    p.silverValue.setText(formatTimeCentis(times->silvertime));
    p.bronzeValue.setText(formatTimeCentis(times->bronzetime));
    // The medal is worked out afresh from the stored time by the same rule the level select uses
    // for its entries, so the two agree.
    const Medal medal =
        completed ? LevelCatalogue::medalForTimes(timecs, times->goldtime, times->silvertime, times->bronzetime)
                  : Medal::None;
    showMedal(medal);
}

void PlayLevelWindow::showMedal(Medal medal)
{
    Parts& p = *parts_;
    p.medalCell = cellFor(medal);
    // Kept beside the cell name because a bronze medal and no medal have the same cell.
    p.medalDimmed = medal == Medal::None;
    // Missing art leaves the picture empty, and the panel works on without it.
    p.medal.setCell(ImageMaps::findCell(p.medalCell));
    if (p.medalDimmed)
        p.medal.setColour(kDimShade, kDimShade, kDimShade, kDimAlpha);
    else
        p.medal.setColour(1, 1, 1, 1);
    // Applies the same rule as the layouts in setMode, so refreshing a medal cannot bring the
    // picture up in another mode.
    p.medal.setVisible(parts_->mode == GameMode::Timed);
}
