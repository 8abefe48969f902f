// Which levels are open and which glows: the active player's results in the current
// mode, read at each refresh.
#include "backend/kptk.h"
#include "gameplay/records/game_mode.h"
#include "gameplay/records/level_catalogue.h"
#include "gameplay/records/level_progress.h"
#include "gameplay/settings/cheats.h"
#include "screens/level_select/level_select_parts.h"

void LevelSelect::refresh()
{
    Parts& p = *parts_;
    p.nextUnplayed = -1;
    bool firstOpen = true;
    const bool allUnlocked = Cheats::instance()->areAllLevelsUnlocked();
    int withoutTimes = 0;
    for (int i = 0; i < getEntryCount(); ++i) {
        LevelSelectEntry& entry = *p.entries[static_cast<std::size_t>(i)];
        refreshEntry(entry);
        if (p.mode == static_cast<int>(GameMode::Timed) && !entry.hasTimes)
            ++withoutTimes;
        if (entry.completed || allUnlocked) {
            entry.button->enable();
        } else if (firstOpen) {
            firstOpen = false;
            p.nextUnplayed = i;
            entry.button->enable();
        } else {
            entry.button->disable();
        }
    }
    if (withoutTimes > 0)
        KPTK::logText("Level select: %d levels have no medal times; they show no medal", withoutTimes);
}

void LevelSelect::refreshEntry(LevelSelectEntry& entry)
{
    entry.completed = false;
    int time = 0;
    LevelProgress& progress = *LevelProgress::instance();
    if (parts_->mode == static_cast<int>(GameMode::Casual)) {
        // Medals belong to the timed game; what it read last stays as it was.
        progress.getResult(GameMode::Casual, entry.file, entry.completed, time);
        return;
    }
    if (parts_->mode != static_cast<int>(GameMode::Timed))
        return;
    progress.getResult(GameMode::Timed, entry.file, entry.completed, time);
    entry.time = time;
    const MedalTimes* times = LevelCatalogue::instance()->findTimes(entry.file);
    if (!times) {
        // Without medal times no time can earn a medal; the level still opens as usual.
        entry.hasTimes = false;
        entry.gold = entry.silver = entry.bronze = entry.timeLimit = 0;
        entry.medal = Medal::None;
        return;
    }
    entry.hasTimes = true;
    entry.gold = times->goldtime;
    entry.silver = times->silvertime;
    entry.bronze = times->bronzetime;
    entry.timeLimit = times->timelimit;
    entry.medal = entry.completed ? LevelCatalogue::medalForTimes(entry.time, entry.gold, entry.silver, entry.bronze)
                                  : Medal::None;
}

void LevelSelect::selectNextUnplayed()
{
    parts_->selected = parts_->nextUnplayed;
}

void LevelSelect::selectLevelAfter(const std::string& file)
{
    Parts& p = *parts_;
    const int count = getEntryCount();
    for (int i = 0; i < count; ++i) {
        if (p.entries[static_cast<std::size_t>(i)]->file != file)
            continue;
        const int next = i + 1;
        // A result that was not kept leaves its successor locked: the glow stays on the
        // level just played.
        const bool nextLocked = isEntry(next) && !p.entries[static_cast<std::size_t>(next)]->button->isEnabled();
        if (Cheats::instance()->progressCanBeSaved() || !nextLocked)
            p.selected = next;
        else
            p.selected = i;
        if (!isEntry(p.selected))
            p.selected = 0;
        return;
    }
}
