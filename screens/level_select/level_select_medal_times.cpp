// Rebuilding the medal-time file from the level files' own times. Each level is read
// on its own, apart from the play screen, so the level being played stays as it was.
#include "backend/kptk.h"
#include "framework/data/paths.h"
#include "gameplay/play/level.h"
#include "gameplay/records/game_mode.h"
#include "gameplay/records/level_catalogue.h"
#include "screens/level_select/level_select_parts.h"

void LevelSelect::writeMedalTimes()
{
    const std::string folder = parts_->levelsFolder.empty() ? Paths::instance()->levelsFolder() : parts_->levelsFolder;
    LevelCatalogue& catalogue = *LevelCatalogue::instance();
    int unread = 0;
    for (const auto& entry : parts_->entries) {
        // Only the level's attributes are wanted: a level with no world to fill builds
        // nothing.
        Level level(LevelWorld{}, GameMode::Timed);
        level.setLevelsFolder(folder);
        if (!level.load(entry->file)) {
            // Its times stay as the catalogue had them.
            KPTK::logText("Level select: %s%s could not be read; its medal times are kept as they were", folder.c_str(),
                          entry->file.c_str());
            ++unread;
            continue;
        }
        catalogue.setTimes(level.getFileName(), level.getTimeLimitCs(), level.getGoldCs(), level.getSilverCs(),
                           level.getBronzeCs());
    }
    if (!catalogue.saveMedalTimes()) {
        KPTK::logText("Level select: the medal times were not written");
        return;
    }
    KPTK::logText("Level select: the medal times of %d levels were written", getEntryCount() - unread);
}
