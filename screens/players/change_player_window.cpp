#include "screens/players/change_player_window.h"

#include "screens/screen_names.h"

ChangePlayerWindow::ChangePlayerWindow()
    : PlaceholderScreen(screen_names::kChangePlayer, "changeplayertitle", screen_names::kMainMenu)
{
}

// The notice lists no players yet.
void ChangePlayerWindow::refreshList()
{
}

void ChangePlayerWindow::selectActiveProfile()
{
}

void ChangePlayerWindow::selectLastProfile()
{
}
