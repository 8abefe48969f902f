#include "gameplay/settings/options.h"

#include "framework/data/paths.h"
#include "framework/data/string_table.h"

Options::Options()
{
    // The settings live in the user folder; asking for it makes it on a first run.
    Paths::instance()->userFolder();
}

void Options::chooseDefaultDisplay()
{
    // The most widely offered mode; the real settings pick from the display-mode list.
    width_ = 1024;
    height_ = 768;
    vsync_ = false;
    windowed_ = false;
}

std::string Options::getWindowTitle() const
{
    return StringTable::instance()->get("windowtitle");
}
