#pragma once
class KWindowSDL;

// Runs passes on the window until it reports that quitting was requested.
void runMainLoop(KWindowSDL* window);
