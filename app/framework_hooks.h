#pragma once
// The framework sits below the application manager and the game's settings, so the
// questions it asks of them ("is the window active?", "which art set?") are answered
// through hooks that the application installs before anything is built.
void installFrameworkHooks();
