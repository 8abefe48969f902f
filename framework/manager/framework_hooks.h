#pragma once
// The framework's parts below the manager (input, image maps, the cursor) ask their
// questions ("is the window active?", "which art set?") through hooks; the manager
// installs them at start-up and answers with its own state and the game host's.
void installFrameworkHooks();
