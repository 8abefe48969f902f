#pragma once
// A played level written down so that it can be played again step for step: the level,
// its mode, the random seed it started from, the length of the fixed step, the input of
// every step and how the play ended. Steps that repeat the one before are kept once
// with a count, so a recording of a minute of play stays a few kilobytes of text.
#include "gameplay/records/game_mode.h"

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// What the player did during one fixed step.
struct ReplayStep {
    enum Button { kLeftButton = 1, kRightButton = 2 };

    // Relative mouse motion of the step, whole pixels.
    int motionX = 0;
    int motionY = 0;
    // Kinds of Button held.
    int buttons = 0;
    // Framework key indices held, ascending and without repeats.
    std::vector<int> keys;

    bool operator==(const ReplayStep& other) const
    {
        return motionX == other.motionX && motionY == other.motionY && buttons == other.buttons && keys == other.keys;
    }
    bool operator!=(const ReplayStep& other) const { return !(*this == other); }
};

enum class ReplayOutcome { Playing, Won, Failed };

struct ReplayRecording {
    static constexpr int kDefaultStepMs = 16;

    std::string level;
    GameMode mode = GameMode::Casual;
    uint32_t seed = 0;
    int stepMs = kDefaultStepMs;
    ReplayOutcome outcome = ReplayOutcome::Playing;
    std::vector<ReplayStep> steps;

    double stepSeconds() const;
};

// The text form. Reading refuses anything it cannot trust (an unknown header, a line
// it cannot parse, absurd counts or values), logs why and gives nothing: a replay that
// quietly ran other input would prove nothing.
void writeRecording(std::ostream& out, const ReplayRecording& recording);
std::optional<ReplayRecording> readRecording(std::istream& in);

const char* outcomeName(ReplayOutcome outcome);
