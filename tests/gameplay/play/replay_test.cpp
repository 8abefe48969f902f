// Recorded play of the laboratory, run again: the world after every step is the same
// in two replays of one recording, and each ends as it ended when it was recorded.
// The recordings were made once by the scripted player (the disabled writer below) and
// are kept beside this file; the text form refuses what it cannot trust.
#include "tests/gameplay/play/scripted_play_fixture.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

namespace {

std::string recordingsFolder()
{
    const std::string here = __FILE__;
    return here.substr(0, here.find_last_of('/') + 1) + "recordings/";
}

// Pixels of mouse motion added to one step of a recording.
constexpr int kNudge = 5;

struct RecordedPlay {
    const char* file;
    const char* level;
    ScriptedPlayer::Style style;
    ScriptedPlayer::Hand hand;
    // Seconds of play at most; the recording stops earlier once the level is decided.
    double seconds;
    ReplayOutcome outcome;
};

void PrintTo(const RecordedPlay& play, std::ostream* out)
{
    *out << play.file;
}

const RecordedPlay kRecordings[] = {
    {"soil_won.txt", "soil.xml", ScriptedPlayer::Style::Hunter, ScriptedPlayer::Hand::Mouse, 62.0, ReplayOutcome::Won},
    {"blood_failed.txt", "blood.xml", ScriptedPlayer::Style::Reckless, ScriptedPlayer::Hand::Keys, 60.0,
     ReplayOutcome::Failed},
    {"amoeba_20s.txt", "amoeba.xml", ScriptedPlayer::Style::Hunter, ScriptedPlayer::Hand::Mouse, 20.0,
     ReplayOutcome::Playing},
};

std::string recordingName(const testing::TestParamInfo<RecordedPlay>& info)
{
    const std::string file = info.param.file;
    return file.substr(0, file.find('.'));
}

class ReplayTest : public LabPlayTest, public testing::WithParamInterface<RecordedPlay> {
protected:
    ReplayRecording readKept() const
    {
        std::ifstream in(recordingsFolder() + GetParam().file);
        std::optional<ReplayRecording> read = readRecording(in);
        if (!read) {
            ADD_FAILURE() << "cannot read " << recordingsFolder() << GetParam().file;
            return ReplayRecording();
        }
        return *read;
    }
};

INSTANTIATE_TEST_SUITE_P(Laboratory, ReplayTest, testing::ValuesIn(kRecordings), recordingName);

TEST_P(ReplayTest, TwoReplaysGiveTheSameWorldAfterEveryStepAndEndAsRecorded)
{
    const ReplayRecording recording = readKept();
    ASSERT_EQ(recording.level, GetParam().level);
    ASSERT_EQ(recording.outcome, GetParam().outcome);
    ASSERT_FALSE(recording.steps.empty());

    const ReplayRun first = replay(recording);
    const ReplayRun second = replay(recording);
    ASSERT_EQ(first.digests.size(), recording.steps.size());
    EXPECT_EQ(firstDifference(first, second), -1) << "the worlds part after this step";

    // The digest sees a hand that moved differently, from the step it moved on.
    ReplayRecording nudged = recording;
    const size_t middle = nudged.steps.size() / 2;
    nudged.steps[middle].motionX += kNudge;
    EXPECT_EQ(firstDifference(first, replay(nudged)), static_cast<int>(middle));

    for (const ReplayRun* run : {&first, &second}) {
        EXPECT_EQ(run->outcome, recording.outcome);
        if (recording.outcome == ReplayOutcome::Playing)
            EXPECT_EQ(run->decidedAt, -1);
        else
            EXPECT_EQ(run->decidedAt, static_cast<int>(recording.steps.size()) - 1)
                << "decided at the recording's last step, not before";
    }
}

// Writes the kept recordings afresh into the source tree; run by hand with
// --gtest_also_run_disabled_tests after a change that alters the laboratory's play.
TEST_P(ReplayTest, DISABLED_WriteRecording)
{
    const RecordedPlay& wanted = GetParam();
    ReplayRecording recording;
    recording.level = wanted.level;
    recording.mode = GameMode::Timed;
    recording.seed = kRecordedSeed;
    record(recording, ScriptedPlayer(wanted.style, wanted.hand), stepsFor(recording, wanted.seconds));
    ASSERT_EQ(recording.outcome, wanted.outcome);
    std::ofstream out(recordingsFolder() + wanted.file);
    writeRecording(out, recording);
    ASSERT_TRUE(out.good());
}

// The text form gives back what was written, in few lines, and refuses damage.
TEST(ReplayRecordingText, RoundTripsAndKeepsRepeatedStepsOnce)
{
    ReplayRecording recording;
    recording.level = "soil.xml";
    recording.mode = GameMode::Timed;
    recording.seed = 4000000000u;
    recording.outcome = ReplayOutcome::Failed;
    ReplayStep still;
    ReplayStep pushing;
    pushing.motionX = -3;
    pushing.motionY = 2;
    pushing.buttons = ReplayStep::kLeftButton;
    pushing.keys = {keyIndex(KeyUp), keyIndex(KeyA)};
    recording.steps.assign(100, still);
    recording.steps.insert(recording.steps.end(), 50, pushing);
    recording.steps.push_back(still);

    std::ostringstream out;
    writeRecording(out, recording);
    const std::string text = out.str();
    EXPECT_LT(std::count(text.begin(), text.end(), '\n'), 12) << text;

    std::istringstream in(text);
    const std::optional<ReplayRecording> read = readRecording(in);
    ASSERT_TRUE(read.has_value()) << text;
    EXPECT_EQ(read->level, recording.level);
    EXPECT_EQ(read->mode, recording.mode);
    EXPECT_EQ(read->seed, recording.seed);
    EXPECT_EQ(read->stepMs, recording.stepMs);
    EXPECT_EQ(read->outcome, recording.outcome);
    EXPECT_EQ(read->steps, recording.steps);
}

TEST(ReplayRecordingText, RefusesWhatItCannotTrustWithALogLine)
{
    const std::string header = "glomreplay 1\nlevel soil.xml\nmode 1\nseed 7\nstepms 16\noutcome won\n";
    const struct {
        const char* what;
        std::string text;
    } damaged[] = {
        {"empty", ""},
        {"another version", "glomreplay 2\n"},
        {"cut short", header + "3 0 0 0 -\n"},
        {"an unknown outcome",
         "glomreplay 1\nlevel soil.xml\nmode 1\nseed 7\nstepms 16\noutcome draw\n3 0 0 0 -\nend\n"},
        {"an unknown mode", "glomreplay 1\nlevel soil.xml\nmode 9\nseed 7\nstepms 16\noutcome won\nend\n"},
        {"a step too long", "glomreplay 1\nlevel soil.xml\nmode 1\nseed 7\nstepms 500\noutcome won\nend\n"},
        {"a negative seed", "glomreplay 1\nlevel soil.xml\nmode 1\nseed -1\nstepms 16\noutcome won\nend\n"},
        {"a level outside the levels folder",
         "glomreplay 1\nlevel ../x.xml\nmode 1\nseed 7\nstepms 16\noutcome won\nend\n"},
        {"a zero count", header + "0 0 0 0 -\nend\n"},
        {"an absurd count", header + "99999999999 0 0 0 -\nend\n"},
        {"a missing field", header + "3 0 0 -\nend\n"},
        {"an extra field", header + "3 0 0 0 - 5\nend\n"},
        {"a key outside the table", header + "3 0 0 0 1,500\nend\n"},
        {"a key that is no number", header + "3 0 0 0 up\nend\n"},
        {"an unknown button", header + "3 0 0 8 -\nend\n"},
        {"absurd motion", header + "3 99999 0 0 -\nend\n"},
    };
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        std::istringstream in(c.text);
        EXPECT_FALSE(readRecording(in).has_value());
        EXPECT_FALSE(log.lines().empty());
    }
}

} // namespace
