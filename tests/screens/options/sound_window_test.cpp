// The sound page: the music slider is heard while it is dragged, the effects slider
// only once the page is confirmed, and neither writes the options file.
#include "backend/ksound.h"
#include "framework/data/paths.h"
#include "framework/ui/widgets/text_button.h"
#include "gameplay/audio/intro_loop.h"
#include "gameplay/audio/sound_bank.h"
#include "gameplay/settings/options.h"
#include "screens/options/sound_window.h"
#include "tests/screens/options/options_page_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

class SoundPage : public OptionsPageTest {
protected:
    void SetUp() override
    {
        OptionsPageTest::SetUp();
        page = add<SoundWindow>();
    }

    // A missing file reads as an empty string, so a before-and-after comparison also holds when
    // there was no file, and fails if one is created.
    static std::string optionsFile()
    {
        std::ifstream in(Paths::instance()->userFolder() + "options.xml");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Read from the engine's sound and not from the options, so it shows what is actually heard.
    static double loopVolume() { return IntroLoop::instance()->getEngineSound().getVolume(); }

    SoundWindow* page = nullptr;
};

TEST_F(SoundPage, OpensAtTheVolumesOfAFreshStartAndCoversTheHub)
{
    open(page);
    EXPECT_DOUBLE_EQ(page->getEffectsSlider()->getValue(), 0.95);
    EXPECT_DOUBLE_EQ(page->getMusicSlider()->getValue(), 0.65);
    EXPECT_TRUE(hub->isDrawSuppressed());
}

TEST_F(SoundPage, EveryOpeningReloadsTheSlidersFromTheOptions)
{
    open(page);
    // Confirming stores 0.1, and the options are then changed while the page is closed. The second
    // opening must show 0.4 and 0.3, not the positions the sliders were left in.
    page->getEffectsSlider()->setValue(0.1);
    click(page->getOkButton());
    ASSERT_TRUE(backAtHub(page));
    Options::instance()->setEffectVolume(0.4);
    Options::instance()->setMusicVolume(0.3);
    open(page);
    EXPECT_DOUBLE_EQ(page->getEffectsSlider()->getValue(), 0.4);
    EXPECT_DOUBLE_EQ(page->getMusicSlider()->getValue(), 0.3);
}

TEST_F(SoundPage, MusicDraggedPastTheLeftEndFallsSilentAtOnceWithoutWritingTheFile)
{
    const std::string fileBefore = optionsFile();
    open(page);
    dragPastLeft(page->getMusicSlider());
    // One step lets the page pass the slider's new value to the options and the playing loop. Ok
    // is never clicked, so the silence comes from the drag alone.
    step();
    EXPECT_DOUBLE_EQ(Options::instance()->getMusicVolume(), 0.0);
    EXPECT_FLOAT_EQ(loopVolume(), 0.0f);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(optionsFile(), fileBefore);
}

TEST_F(SoundPage, MusicDraggedPastTheRightEndStopsAtFullVolume)
{
    // Starting low makes the drag cross most of the track. It ends 80 beyond the slider's right
    // edge, yet the value must stop at 1.0.
    Options::instance()->setMusicVolume(0.2);
    open(page);
    dragPastRight(page->getMusicSlider());
    step();
    EXPECT_DOUBLE_EQ(Options::instance()->getMusicVolume(), 1.0);
}

TEST_F(SoundPage, EffectsChangeOnlyOnOkWhichAlsoSetsTheMusicAgainAndLeaves)
{
    const std::string fileBefore = optionsFile();
    open(page);
    // The bank's volume is noted after opening, so the comparison below covers only what the drag
    // does.
    const double bankBefore = SoundBank::instance()->getMasterVolume();
    dragPastLeft(page->getEffectsSlider());
    step();
    EXPECT_DOUBLE_EQ(page->getEffectsSlider()->getValue(), 0.0);
    EXPECT_DOUBLE_EQ(Options::instance()->getEffectVolume(), 0.95);
    EXPECT_DOUBLE_EQ(SoundBank::instance()->getMasterVolume(), bankBefore);

    // Moved behind the page's back: ok takes the slider's value again.
    Options::instance()->setMusicVolume(0.1);
    click(page->getOkButton());
    EXPECT_DOUBLE_EQ(Options::instance()->getEffectVolume(), 0.0);
    EXPECT_DOUBLE_EQ(SoundBank::instance()->getMasterVolume(), 0.0);
    // The option was set to 0.1 while the slider still stood at 0.65, so ok must write the
    // slider's 0.65 over it.
    EXPECT_DOUBLE_EQ(Options::instance()->getMusicVolume(), 0.65);
    EXPECT_TRUE(backAtHub(page));
    EXPECT_EQ(optionsFile(), fileBefore);
}

} // namespace
