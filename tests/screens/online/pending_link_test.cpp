// The link an advertisement chose, kept until the game exits and then handed to the
// system's opener: only a web address is kept, whatever the list said.
#include "screens/game_setup.h"
#include "tests/screens/online/fake_opener.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

class PendingLink : public testing::Test {
protected:
    void TearDown() override { openPendingUrl(); }

    FakeOpener opener{std::string(std::getenv("HOME")) + "/opener"};
};

TEST_F(PendingLink, OnlyAWebAddressIsKept)
{
    const std::string refused[] = {
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://example.com/game",
        "https://",
        "example.com/game",
        "-https://example.com/",
        "https://example.com/a game",
        "https://example.com/\n--help",
        "https://example.com/" + std::string(2048, 'x'),
        "",
    };
    for (const std::string& link : refused) {
        SCOPED_TRACE(link);
        LogCapture log;
        EXPECT_FALSE(setPendingUrl(link));
        EXPECT_TRUE(log.contains("is not a web address"));
    }
    openPendingUrl();
    EXPECT_TRUE(opener.calls(1, 0.5).empty());
}

// The address goes to the opener as it is, then the game waits for the browser.
TEST_F(PendingLink, TheKeptLinkOpensAtExitFollowedByAPause)
{
    const std::string link = "https://example.com/game?from=glomworld&x=$(reboot)";
    ASSERT_TRUE(setPendingUrl(link));
    // A refused link later leaves the chosen one as it was.
    EXPECT_FALSE(setPendingUrl("file:///etc/passwd"));
    const double before = wallClockSeconds();
    openPendingUrl();
    const double after = wallClockSeconds();
    const std::vector<OpenedLink> opened = opener.calls(1, 5.0);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].address, link);
    EXPECT_GE(after - before, 2.0);
    EXPECT_GE(after - opened[0].at, 1.9);
}

} // namespace
