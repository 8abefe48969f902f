#pragma once
// What the settings ask of the desktop: its size, whether a window of some size fits
// on it, and the display modes it offers. In the game the engine window answers; a
// test installs a desktop of its own, so the rules can be tried on any machine.
#include "backend/kwindow.h"

class Desktop {
public:
    virtual ~Desktop() = default;

    virtual int width() = 0;
    virtual int height() = 0;
    // The window and its title bar fit on the desktop.
    virtual bool fitsWindow(int width, int height) = 0;
    // Calls back once for every mode, in the order the system lists them.
    virtual void listModes(KWindow::DisplayModeCallback callback) = 0;

    // The installed desktop, else the engine window's.
    static Desktop& current();
    // The caller keeps ownership; null brings back the engine window's desktop.
    static void install(Desktop* desktop);
};
