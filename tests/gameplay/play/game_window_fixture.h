#pragma once
// The play screen run headless in a root of its own, beside stand-ins for the screens
// it hands its results to, with the level files, definitions and recording sounds of
// the level tests and a display of the test's size.
#include "framework/ui/event.h"
#include "framework/ui/input.h"
#include "framework/ui/transition.h"
#include "gameplay/audio/sound_bank.h"
#include "gameplay/play/game_window.h"
#include "gameplay/play/game_window_screens.h"
#include "gameplay/records/level_progress.h"
#include "gameplay/records/player_profiles.h"
#include "gameplay/settings/cheats.h"
#include "gameplay/size_units.h"
#include "tests/framework/ui/window_fixture.h"
#include "tests/gameplay/play/level_fixture.h"
#include "tests/gameplay/settings/fake_desktop.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// A level of 1000 x 600 with these root attributes and children.
inline std::string playLevel(const std::string& attributes, const std::string& children)
{
    return "<level width=\"1000\" height=\"600\" " + attributes + ">" + children + "</level>";
}

// Starts a finished transition's successor at the next step, as the application does.
class ChainingHost : public TestHost {
public:
    ~ChainingHost() override
    {
        for (auto& queued : pending)
            delete queued.first;
    }
    void queueTransition(OGUI::Transition* transition, OGUI::Window* target) override
    {
        pending.emplace_back(transition, target);
    }
    void startPending()
    {
        std::vector<std::pair<OGUI::Transition*, OGUI::Window*>> due;
        due.swap(pending);
        for (auto& queued : due)
            queued.second->setTransition(queued.first);
    }

    std::vector<std::pair<OGUI::Transition*, OGUI::Window*>> pending;
};

// One window that takes every part the play screen hands out, and writes down what it got.
class ResultScreen : public OGUI::Window,
                     public VictoryScreen,
                     public FailureScreen,
                     public PauseScreen,
                     public ComicScreen {
public:
    explicit ResultScreen(const char* name)
    {
        setName(name);
        setVisible(false);
    }

    void setEatenTally(const EatenTally* given) override { tally = given; }
    void setResult(int givenCs, const std::string& file, GameMode givenMode) override
    {
        ++results;
        timeCs = givenCs;
        levelFile = file;
        mode = givenMode;
    }
    void setReason(FailureReason given) override
    {
        ++reasons;
        reason = given;
    }
    void setGameMode(GameMode given) override
    {
        ++modes;
        mode = given;
    }
    void setGameWindow(GameWindow* given) override { play = given; }
    void setEndComic(bool end) override { endComic = end; }

    const EatenTally* tally = nullptr;
    int results = 0;
    int timeCs = -1;
    std::string levelFile;
    GameMode mode = GameMode::Casual;
    int reasons = 0;
    FailureReason reason = FailureReason::Eaten;
    int modes = 0;
    GameWindow* play = nullptr;
    bool endComic = false;
};

class PlayScreenTest : public LevelTest {
protected:
    static constexpr int kScreenWidth = 1024;
    static constexpr int kScreenHeight = 768;
    static constexpr const char* kDefs =
        R"(<entitydef name="greygoo"/><entitydef name="blob"/><entitydef name="pip"/>)";

    void SetUp() override
    {
        LevelTest::SetUp();
        desktop = std::make_unique<FakeDesktop>(kScreenWidth, kScreenHeight);
        Options::instance()->setRunningDisplay(kScreenWidth, kScreenHeight, true);
        host.width = kScreenWidth;
        host.height = kScreenHeight;
        OGUI::Window::setHost(&host);
        coverScreen(root, kScreenWidth, kScreenHeight);
        for (const char* name : {screen_names::kVictory, screen_names::kFailure, screen_names::kPause,
                                 screen_names::kComic, screen_names::kCredits}) {
            screens.push_back(std::make_unique<ResultScreen>(name));
            root.addChild(screens.back().get());
        }
        for (const char* name : {"clock", "buzz", "levelcomplete", "yumyum", "puff"})
            sounds.addSound(name);
        useDefs(kDefs);
        makePlayScreen();
    }

    void TearDown() override
    {
        dropPlayScreen();
        for (auto& screen : screens)
            root.removeChild(screen.get());
        screens.clear();
        for (auto& queued : host.pending)
            delete queued.first;
        host.pending.clear();
        Cheats::destroy();
        SoundBank::destroy();
        LevelProgress::destroy();
        PlayerProfiles::destroy();
        SizeUnits::destroy();
        Input::destroy();
        OGUI::Window::setHost(nullptr);
        desktop.reset();
        LevelTest::TearDown();
    }

    // A play screen made from the definitions read last, shown in the root. Its making
    // installs the game's cheats and sound bank; the test's recording sounds go back in.
    void makePlayScreen()
    {
        dropPlayScreen();
        play = std::make_unique<GameWindow>();
        play->setLevelsFolder(testFolder());
        root.addChild(play.get());
        WorldSounds::install(&sounds);
    }

    void dropPlayScreen()
    {
        if (!play)
            return;
        root.removeChild(play.get());
        play.reset();
    }

    // The text as a level file of that name, loaded in that mode.
    bool loadText(const std::string& text, GameMode mode = GameMode::Casual, const std::string& file = kFile)
    {
        writeText(testFolder() + file, text);
        return play->loadLevel(file, mode);
    }

    // A level loaded and running, shown as the screen that starts it leaves it.
    void start(const std::string& text, GameMode mode = GameMode::Casual)
    {
        ASSERT_TRUE(loadText(text, mode));
        play->setTransition(nullptr);
        play->setVisible(true);
        play->setStopped(false);
    }

    // One application step: input, the chained transitions, then the window tree.
    void step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            Input::instance()->update();
            host.startPending();
            root.updateAll();
        }
    }

    // Steps until the play screen's clock reaches seconds; the steps taken.
    int runUntil(double seconds)
    {
        int frames = 0;
        while (play->getElapsed() < seconds && !play->isStopped() && frames < kMostFrames) {
            step();
            ++frames;
        }
        return frames;
    }

    void pressKey(int key, OGUI::EventType type = OGUI::EventKeyDown)
    {
        OGUI::Event event(nullptr);
        event.type = type;
        event.key = key;
        play->handleEvent(&event);
    }

    ResultScreen& screen(const char* name)
    {
        for (auto& made : screens) {
            if (made->getName() == name)
                return *made;
        }
        ADD_FAILURE() << "no stand-in " << name;
        return *screens.front();
    }

    void removeScreen(const char* name)
    {
        for (auto it = screens.begin(); it != screens.end(); ++it) {
            if ((*it)->getName() == name) {
                root.removeChild(it->get());
                screens.erase(it);
                return;
            }
        }
    }

    static constexpr int kMostFrames = 100000;

    std::unique_ptr<FakeDesktop> desktop;
    ChainingHost host;
    OGUI::Window root;
    std::vector<std::unique_ptr<ResultScreen>> screens;
    std::unique_ptr<GameWindow> play;
};
