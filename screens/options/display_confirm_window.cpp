#include "screens/options/display_confirm_window.h"

#include "screens/options/options_window.h"
#include "screens/screen_lookup.h"
#include "screens/screen_names.h"

DisplayConfirmWindow::DisplayConfirmWindow()
    : PlaceholderScreen(screen_names::kDisplayConfirm, "displayconfirmtitle", screen_names::kOptions)
{
}

void DisplayConfirmWindow::goBack()
{
    auto* options = findScreenAs<OptionsWindow>(screen_names::kOptions);
    if (!options)
        return;
    leave();
    options->goBack();
}
