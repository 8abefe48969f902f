// What GuiManager::init makes of the command line before the game is set up.
#include "framework/manager/gui_manager.h"

#include "framework/core/app_flags.h"
#include "framework/manager/game_host.h"
#include "tests/support/log_capture.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <tinyxml.h>

namespace {

// The empty game, noting how TinyXML stands when the set-up (which reads the game's
// XML) begins.
class XmlReadingGame : public GameHost {
public:
    void setUpGame() override
    {
        condensedAtSetUp = TiXmlBase::IsWhiteSpaceCondensed();
        GameHost::setUpGame();
    }
    bool condensedAtSetUp = true;
};

// The switches leave program-wide flags behind; every test gets them back as it found
// them.
class InitSwitchesTest : public testing::Test {
protected:
    void SetUp() override { GuiManager::setGameHost(&game); }

    void TearDown() override
    {
        if (GuiManager::exists())
            GuiManager::shutdown();
        GuiManager::setGameHost(nullptr);
        verboseTrace = savedVerbose;
        useMipmaps = savedMipmaps;
        TiXmlBase::SetCondenseWhiteSpace(savedCondensed);
    }

    void start(const char* line)
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        GuiManager::init(line);
        ASSERT_TRUE(GuiManager::exists());
    }

    XmlReadingGame game;
    const bool savedVerbose = verboseTrace;
    const bool savedMipmaps = useMipmaps;
    const bool savedCondensed = TiXmlBase::IsWhiteSpaceCondensed();
};

TEST_F(InitSwitchesTest, VerboseTurnsTracingOnAndNoMipmapsTurnsMipmapsOff)
{
    struct Case {
        const char* line;
        bool verboseBefore, mipmapsBefore;
        bool verboseAfter, mipmapsAfter;
    };
    const Case cases[] = {
        {"", false, true, false, true},
        {"-verbose ", false, true, true, true},
        {"-nomipmaps ", false, true, false, false},
        {"x-verbosely -opengl -nomipmaps ", false, true, true, false},
        // The switches only ever turn a flag one way; without them it stays as it was.
        {"", true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("line \"") + c.line + "\"");
        verboseTrace = c.verboseBefore;
        useMipmaps = c.mipmapsBefore;
        LogCapture log;
        start(c.line);
        EXPECT_EQ(verboseTrace, c.verboseAfter);
        EXPECT_EQ(useMipmaps, c.mipmapsAfter);
        EXPECT_EQ(log.contains("enableLog"), std::string(c.line).find("-verbose") != std::string::npos)
            << "tracing also switches the log on";
        GuiManager::shutdown();
    }
}

TEST_F(InitSwitchesTest, XmlKeepsItsSpacesFromBeforeTheGameIsSetUp)
{
    TiXmlBase::SetCondenseWhiteSpace(true);
    start("");
    EXPECT_FALSE(game.condensedAtSetUp) << "the set-up reads XML whose texts keep their spaces";
    EXPECT_FALSE(TiXmlBase::IsWhiteSpaceCondensed());
}

} // namespace
