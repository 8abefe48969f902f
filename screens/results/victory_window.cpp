#include "screens/results/victory_window.h"

#include "backend/kptk.h"
#include "framework/core/text_format.h"
#include "framework/data/string_table.h"
#include "framework/manager/gui_manager.h"
#include "framework/ui/widgets/text_button.h"
#include "gameplay/play/game_window.h"
#include "gameplay/records/eaten_tally.h"
#include "gameplay/records/level_catalogue.h"
#include "gameplay/records/level_progress.h"
#include "online/store/ostrel_steamworks.h"
#include "screens/results/back_to_menus.h"
#include "screens/screen_lookup.h"
#include "screens/screen_transitions.h"

namespace {

std::string text(const char* key, const std::string& a1 = "", const std::string& a2 = "", const std::string& a3 = "")
{
    return StringTable::instance()->get(key, a1, a2, a3);
}

} // namespace

VictoryWindow::VictoryWindow() : StandInDialog(screen_names::kVictory, text("victorywindowtitle"))
{
    addButton(text("continue"));
}

VictoryWindow::~VictoryWindow() = default;

void VictoryWindow::setResult(int timeCs, const std::string& levelFile, GameMode mode)
{
    timeCs_ = timeCs;
    levelFile_ = levelFile;
    mode_ = mode;
    setMessage(text("victorystandin", LevelCatalogue::instance()->getDisplayName(levelFile_), formatTimeCentis(timeCs_),
                    formatThousands(eatenCount())));
}

int VictoryWindow::eatenCount() const
{
    int eaten = 0;
    if (tally_) {
        for (const EatenTallyItem& item : tally_->getItems())
            eaten += item.count;
    }
    return eaten;
}

void VictoryWindow::update()
{
    if (isVisible())
        clearBehind();
    StandInDialog::update();
}

// By the time the window is up the play screen has added the level to the records,
// so both files hold this victory even if the game ends before the next save.
void VictoryWindow::onTransitionFinished(bool visibleAtEnd)
{
    StandInDialog::onTransitionFinished(visibleAtEnd);
    if (!visibleAtEnd)
        return;
    if (GuiManager::exists() && GuiManager::instance()->getSteam())
        GuiManager::instance()->getSteam()->submitProgress();
    saveRecords();
}

void VictoryWindow::saveRecords()
{
    auto* play = findScreenAs<GameWindow>(GameWindow::kName);
    if (!play || !play->getEatenEntities()->save())
        KPTK::logText("Victory: what was eaten in the level could not be saved");
    if (!LevelProgress::instance()->save())
        KPTK::logText("Victory: the level's result could not be saved");
}

void VictoryWindow::continueToMenus()
{
    if (backToMenus(mode_, levelFile_))
        close(screen_transitions::alphaOut(screen_transitions::kScreenSeconds));
}

void VictoryWindow::buttonClicked(OGUI::Window* sender)
{
    if (sender == getContinueButton())
        continueToMenus();
}
