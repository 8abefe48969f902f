#include "screens/endurance/endurance_menu.h"

#include "screens/screen_names.h"

EnduranceMenu::EnduranceMenu() : PlaceholderScreen(screen_names::kEndurance, "endurance", screen_names::kMainMenu)
{
}

// The notice locks nothing; it only counts the refreshes asked of it.
void EnduranceMenu::refresh()
{
    ++refreshes_;
}
