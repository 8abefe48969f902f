#include "screens/options/controls_window.h"

#include "screens/screen_names.h"

ControlsWindow::ControlsWindow() : OptionsSubScreen(screen_names::kControls, "controlstitle")
{
}
