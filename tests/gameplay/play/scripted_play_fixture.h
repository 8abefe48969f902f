#pragma once
// The laboratory's levels played on the real play screen with the shipped data, one
// fixed step of the game at a time, by the scripted player; and recordings of such
// play run again through the same loop, with a digest of the world after every step.
#include "framework/core/frame_timer.h"
#include "framework/core/random.h"
#include "gameplay/play/replay_digest.h"
#include "gameplay/play/replay_feed.h"
#include "gameplay/play/tip_window.h"
#include "gameplay/records/level_catalogue.h"
#include "tests/gameplay/play/game_window_fixture.h"
#include "tests/gameplay/play/scripted_player.h"
#include "tests/gameplay/play/shipped_data.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

inline void PrintTo(ReplayOutcome outcome, std::ostream* out)
{
    *out << outcomeName(outcome);
}

// What one run gave: the digest after every step and how it ended.
struct ReplayRun {
    std::vector<uint64_t> digests;
    ReplayOutcome outcome = ReplayOutcome::Playing;
    // The step at which the outcome was first reached; -1 while still playing.
    int decidedAt = -1;
    FailureReason reason = FailureReason::Eaten;
};

// The play screen over the game's shipped definitions, pictures, tiles and levels.
class LabPlayTest : public PlayScreenTest {
protected:
    static constexpr uint32_t kRecordedSeed = 20240601;

    void SetUp() override
    {
        PlayScreenTest::SetUp();
        useShippedData();
    }

    void TearDown() override
    {
        LevelCatalogue::destroy();
        PlayScreenTest::TearDown();
    }

    // A fresh play screen and fresh input, the generator seeded, the level loaded, its
    // tip dismissed as the player does and play started as the panel starts it.
    void begin(const ReplayRecording& recording)
    {
        Input::destroy();
        KInput::clearKeyStates();
        makePlayScreen();
        play->setLevelsFolder("");
        FrameTimer::instance()->setDelta(recording.stepSeconds());
        Random::srand(recording.seed);
        ASSERT_TRUE(play->loadLevel(recording.level, recording.mode)) << recording.level;
        play->setTransition(nullptr);
        play->setVisible(true);
        play->getTipWindow().dismiss();
        play->setStopped(false);
    }

    static ReplayOutcome outcomeNow(const GameWindow& screen)
    {
        if (screen.isWon())
            return ReplayOutcome::Won;
        return screen.isFailed() ? ReplayOutcome::Failed : ReplayOutcome::Playing;
    }

    // One fixed step with that input; the digest of the world it left.
    uint64_t playStep(ReplayFeed& feed, const ReplayStep& input)
    {
        feed.feed(input);
        step();
        return worldDigest(play->getEntityList());
    }

    void note(ReplayRun& run, int stepNumber)
    {
        const ReplayOutcome now = outcomeNow(*play);
        if (now != ReplayOutcome::Playing && run.decidedAt < 0) {
            run.decidedAt = stepNumber;
            run.reason = screen(screen_names::kFailure).reason;
        }
        run.outcome = now;
    }

    // Plays until the level is decided or the steps run out, writing down each step's
    // input; recording.steps and recording.outcome are filled in.
    ReplayRun record(ReplayRecording& recording, ScriptedPlayer player, int mostSteps)
    {
        ReplayRun run;
        recording.steps.clear();
        begin(recording);
        ReplayFeed feed(*play);
        for (int i = 0; i < mostSteps && run.decidedAt < 0; ++i) {
            recording.steps.push_back(player.decide(*play));
            run.digests.push_back(playStep(feed, recording.steps.back()));
            note(run, i);
        }
        recording.outcome = run.outcome;
        return run;
    }

    ReplayRun replay(const ReplayRecording& recording)
    {
        ReplayRun run;
        begin(recording);
        ReplayFeed feed(*play);
        for (size_t i = 0; i < recording.steps.size(); ++i) {
            run.digests.push_back(playStep(feed, recording.steps[i]));
            note(run, static_cast<int>(i));
        }
        return run;
    }

    // The first step after which the two runs' worlds differ; -1 when none does.
    static int firstDifference(const ReplayRun& a, const ReplayRun& b)
    {
        const size_t common = std::min(a.digests.size(), b.digests.size());
        for (size_t i = 0; i < common; ++i) {
            if (a.digests[i] != b.digests[i])
                return static_cast<int>(i);
        }
        return a.digests.size() == b.digests.size() ? -1 : static_cast<int>(common);
    }

    static int stepsFor(const ReplayRecording& recording, double seconds)
    {
        return static_cast<int>(std::ceil(seconds / recording.stepSeconds()));
    }
};
