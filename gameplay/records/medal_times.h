#pragma once
// What a finishing time earns on a level, and the times that decide it.
enum class Medal { Gold = 0, Silver = 1, Bronze = 2, None = 3 };

// All in centiseconds. Each medal time is the latest finish that still earns it.
struct MedalTimes {
    int timelimit = 0;
    int goldtime = 0;
    int silvertime = 0;
    int bronzetime = 0;
};
