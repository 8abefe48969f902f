#include "screens/options/display_window.h"

#include "screens/screen_names.h"

DisplayWindow::DisplayWindow() : OptionsSubScreen(screen_names::kDisplay, "displaytitle")
{
}
