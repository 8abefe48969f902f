// Every level the game ships, played on the play screen by the scripted player whose
// hands are its only way into the game: hunting with the mouse, it wins each of the
// sixty levels in the timed game inside the level's time limit, and each endurance
// level. Its times are written beside the medal times, one row per level, into the
// folder "bot_times" beside the test program, which tests/gameplay/bot_times.cmake
// joins into a table.
#include "gameplay/play/level.h"
#include "gameplay/records/level_table.h"
#include "tests/gameplay/play/scripted_play_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>

namespace {

struct BotLevel {
    std::string file;
    GameMode mode;
    // Its place in the order of play, which names its row so the table keeps that order.
    int place;
};

void PrintTo(const BotLevel& level, std::ostream* out)
{
    *out << level.file;
}

std::string botLevelName(const testing::TestParamInfo<BotLevel>& info)
{
    return info.param.file.substr(0, info.param.file.find('.'));
}

std::vector<BotLevel> everyLevel()
{
    std::vector<BotLevel> levels;
    for (const LevelEntry& entry : mainLevels())
        levels.push_back({entry.file, GameMode::Timed, static_cast<int>(levels.size())});
    for (const std::string& file : enduranceLevels())
        levels.push_back({file, GameMode::Endurance, static_cast<int>(levels.size())});
    return levels;
}

// An endurance level has no clock; the bot must still get there in a sitting.
constexpr double kEnduranceSitting = 900.0;

std::string seconds(int centis)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", centis / 100.0);
    return text;
}

class BotPlaysLevelTest : public LabPlayTest, public testing::WithParamInterface<BotLevel> {
protected:
    // One row of the table: level, shown name, mode, the bot's time, limit, gold,
    // silver and bronze, in seconds.
    void writeRow(const Level& level, double taken) const
    {
        namespace fs = std::filesystem;
        const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "bot_times";
        std::error_code error;
        fs::create_directories(folder, error);
        char place[8];
        std::snprintf(place, sizeof place, "%02d-", GetParam().place);
        std::ofstream row(folder / (place + GetParam().file + ".row"));
        const bool timed = GetParam().mode == GameMode::Timed;
        char took[16];
        std::snprintf(took, sizeof took, "%.1f", taken);
        row << GetParam().file << '\t' << level.getName() << '\t' << (timed ? "timed" : "endurance") << '\t' << took
            << '\t' << (level.hasTimeLimit() ? seconds(level.getTimeLimitCs()) : "-") << '\t'
            << (timed ? seconds(level.getGoldCs()) : "-") << '\t' << (timed ? seconds(level.getSilverCs()) : "-")
            << '\t' << (timed ? seconds(level.getBronzeCs()) : "-") << '\n';
    }
};

TEST_P(BotPlaysLevelTest, TheHuntingBotWinsInsideTheTimeLimit)
{
    ReplayRecording recording;
    recording.level = GetParam().file;
    recording.mode = GetParam().mode;
    recording.seed = kRecordedSeed;
    begin(recording);
    if (HasFatalFailure())
        return;
    const bool timed = GetParam().mode == GameMode::Timed;
    if (timed) {
        ASSERT_TRUE(play->getLevel()->hasTimeLimit()) << "the timed game runs against the clock";
    }
    const double limit =
        play->getLevel()->hasTimeLimit() ? play->getLevel()->getTimeLimitCs() / 100.0 : kEnduranceSitting;

    // Recording starts the level afresh, with a level of its own.
    const ReplayRun run = record(recording, ScriptedPlayer(ScriptedPlayer::Style::Hunter, ScriptedPlayer::Hand::Mouse),
                                 stepsFor(recording, limit + 2 * GameWindow::kResultDelay));
    const Level& level = *play->getLevel();
    ASSERT_EQ(run.outcome, ReplayOutcome::Won)
        << "after " << play->getElapsed() << " s of " << limit << ", the goo at "
        << (play->getPlayer() ? play->getPlayer()->getArea() : 0.0) << " of " << level.getVictorySize();
    EXPECT_LE(play->getElapsed(), limit);
    writeRow(level, play->getElapsed());
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, BotPlaysLevelTest, testing::ValuesIn(everyLevel()), botLevelName);

} // namespace
