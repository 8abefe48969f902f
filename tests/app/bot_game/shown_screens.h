#pragma once
// What the game shows at rest, in words a test script can wait for: the screens in
// front, each with what matters inside it ("levelselect/panel", "comicwindow/page2",
// "gamewindow/tip", "gamewindow/play"), in the order they stand. While anything shown
// is still sliding or fading the answer is empty, so a script never acts on a screen
// that is not yet taking clicks.
#include <string>

std::string shownScreens();
