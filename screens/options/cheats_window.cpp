#include "screens/options/cheats_window.h"

#include "screens/screen_names.h"

CheatsWindow::CheatsWindow() : OptionsSubScreen(screen_names::kCheats, "cheatstitle")
{
}
