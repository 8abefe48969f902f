// The stand-in for the advertisement window, the one screen still to be built: it is
// found under its screen's name, says it is still to come, and its Back hands the
// keyboard back to the main menu it was opened over.
#include "framework/ui/widgets/text_button.h"
#include "screens/online/splash_ad_window.h"
#include "tests/screens/results/results_fixture.h"

#include <gtest/gtest.h>

namespace {

using Placeholders = ResultsTest;

TEST_F(Placeholders, TheAdvertisementStandInLeadsBackToTheMainMenu)
{
    SplashAdWindow* ad = add<SplashAdWindow>();
    EXPECT_EQ(GuiManager::instance()->findWindow(screen_names::kSplashAd), ad);
    EXPECT_EQ(ad->getMessage(), text("screennotready"));
    mainMenu->setVisible(true);
    ad->setKeepFocus(true);
    ad->setTransition(screen_transitions::alphaIn(screen_transitions::kScreenSeconds));
    ASSERT_TRUE(stepUntil([ad] { return settled(ad); }));

    click(ad->getBackButton());
    EXPECT_FALSE(ad->keepsFocus());
    EXPECT_TRUE(mainMenu->keepsFocus());
    EXPECT_TRUE(stepUntil([this, ad] { return !ad->isVisible() && settled(mainMenu); }));
    EXPECT_EQ(mainMenu->getTransition(), nullptr) << "the menu was up all along";
}

} // namespace
