// Which endurance modes the active player may play, from their results: each mode
// opens once the one before it, or a later one, is completed.
#include "framework/data/string_table.h"
#include "gameplay/records/game_mode.h"
#include "gameplay/records/level_progress.h"
#include "gameplay/settings/cheats.h"
#include "screens/endurance/endurance_menu.h"
#include "screens/endurance/endurance_menu_parts.h"

void EnduranceMenu::refresh()
{
    Parts& p = *parts_;
    ++p.refreshes;
    StringTable* strings = StringTable::instance();
    const std::string complete = strings->get("complete");
    const std::string incomplete = strings->get("incomplete");
    for (const EnduranceModeInfo& info : kEnduranceModes) {
        Slot& s = slot(info.mode);
        bool completed = false;
        int timecs = 0;
        // No record, or no player selected, reads as not completed.
        LevelProgress::instance()->getResult(GameMode::Endurance, info.levelFile, completed, timecs);
        s.complete = completed;
        s.status.setText(completed ? complete : incomplete);
    }

    // Space completed without the ocean is possible after the unlock code; it still
    // opens the ocean.
    const bool oceanOrSpace = isComplete(EnduranceMode::Ocean) || isComplete(EnduranceMode::Space);
    unlockAmoeba();
    if (oceanOrSpace) {
        unlockOcean();
        unlockSpace();
    } else if (isComplete(EnduranceMode::Amoeba)) {
        unlockOcean();
        lockSpace();
    } else {
        setOpen(EnduranceMode::Ocean, false);
        lockSpace();
    }

    if (Cheats::exists() && Cheats::instance()->areAllLevelsUnlocked()) {
        unlockOcean();
        unlockSpace();
    }
}

void EnduranceMenu::unlockAmoeba()
{
    setOpen(EnduranceMode::Amoeba, true);
}

void EnduranceMenu::unlockOcean()
{
    setOpen(EnduranceMode::Ocean, true);
}

void EnduranceMenu::unlockSpace()
{
    setOpen(EnduranceMode::Space, true);
}

void EnduranceMenu::lockSpace()
{
    setOpen(EnduranceMode::Space, false);
}

void EnduranceMenu::setOpen(EnduranceMode mode, bool open)
{
    Slot& s = slot(mode);
    if (open && !s.button.isEnabled())
        s.button.enable();
    else if (!open)
        s.button.disable();
    const double alpha = open ? 1.0 : kLockedAlpha;
    s.title.setColour(0, 0, 0, alpha);
    s.status.setColour(0, 0, 0, alpha);
}
