#include "screens/players/delete_player_window.h"

#include "screens/screen_names.h"

DeletePlayerWindow::DeletePlayerWindow()
    : PlaceholderScreen(screen_names::kDeletePlayer, "deleteplayertitle", screen_names::kChangePlayer)
{
}
