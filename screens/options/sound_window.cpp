#include "screens/options/sound_window.h"

#include "screens/screen_names.h"

SoundWindow::SoundWindow() : OptionsSubScreen(screen_names::kSound, "soundtitle")
{
}
