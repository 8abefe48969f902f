#pragma once
// Hands the game to the application manager: its set-up and teardown, settings,
// services and screens answer the manager's questions (GameHost).
void installGame();
