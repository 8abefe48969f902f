#pragma once
// Every screen's name, under which the set-up adds it to the window tree and the
// other screens find it. The play screen and the windows it hands a level's end to
// are named beside the play screen, which the screens' layer sits above.
#include "gameplay/play/game_window_screens.h"

namespace screen_names {
constexpr const char* kLogo = "logoscreens";
constexpr const char* kMainMenu = "mainmenu";
constexpr const char* kGame = "gamewindow";
constexpr const char* kLevelSelect = "levelselect";
constexpr const char* kSplashAd = "splashad";
constexpr const char* kGallery = "entitygallery";
constexpr const char* kOptions = "optionswindow";
constexpr const char* kDisplay = "displaywindow";
constexpr const char* kSound = "soundwindow";
constexpr const char* kControls = "controlswindow";
constexpr const char* kCheats = "cheatswindow";
constexpr const char* kDisplayConfirm = "displayconfirmwindow";
constexpr const char* kEndurance = "endurancemenu";
constexpr const char* kEnterName = "enternamewindow";
constexpr const char* kChangePlayer = "changeplayerwindow";
constexpr const char* kDeletePlayer = "deleteplayerwindow";
constexpr const char* kConfirmExit = "confirmexitwindow";
} // namespace screen_names
