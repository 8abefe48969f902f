/*
 * Leaves a screen for the options hub only if the hub can be found; the base class goes back
 * first, then the hub may draw again.
 */
#include "screens/options/options_sub_screen.h"

#include "screens/options/options_window.h"
#include "screens/screen_lookup.h"
#include "screens/screen_names.h"

OptionsSubScreen::OptionsSubScreen(const std::string& name, const std::string& titleKey)
    : PlaceholderScreen(name, titleKey, screen_names::kOptions)
{
}

void OptionsSubScreen::goBack()
{
    auto* options = findScreenAs<OptionsWindow>(screen_names::kOptions);
    if (!options)
        return;
    PlaceholderScreen::goBack();
    options->setDrawSuppressed(false);
}
