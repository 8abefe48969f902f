#pragma once
// What a typed cheat code asks of the screens it touches. The screens live above the
// gameplay layer, so each screen a code reaches implements the calls that concern it;
// a screen that is not made yet, or not one of these, is left alone.
class CheatScreen {
public:
    virtual ~CheatScreen() = default;

    // The level select and the endurance menu: open what is now unlocked.
    virtual void refresh() {}
    // The level select: rewrite the medal times from the level files.
    virtual void writeMedalTimes() {}
    // The main menu.
    virtual void showVersionLabel(bool) {}
    // The cheats window: every box may be ticked.
    virtual void enableAll() {}
};
