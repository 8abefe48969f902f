// Which addresses may be fetched at all: everything comes from the network, so only
// https, and plain http only to this machine in a program that allows it.
#include "online/web/url_policy.h"

#include <gtest/gtest.h>

namespace {

// The two flags are the verdicts expected without and with the permission for plain http to this
// machine.
struct UrlCase {
    const char* url;
    bool allowedInGame;
    bool allowedWithLoopback;
};

const UrlCase kUrls[] = {
    {"https://ads.example.com/splash/list.xml", true, true},
    {"HTTPS://ads.example.com/", true, true},
    {"https://ads.example.com:8443/x", true, true},
    {"http://ads.example.com/list.xml", false, false},
    {"http://127.0.0.1:8080/list.xml", false, true},
    {"http://127.1.2.3/", false, true},
    {"http://[::1]:99/", false, true},
    // A name is never trusted to be this machine.
    {"http://localhost/", false, false},
    {"http://127.0.0.1.example.com/", false, false},
    {"ftp://ads.example.com/list.xml", false, false},
    {"file:///etc/passwd", false, false},
    {"ads.example.com/list.xml", false, false},
    {"https://", false, false},
    {"https://:443/", false, false},
    {"", false, false},
    {"https://ads.example.com/a b", false, false},
    {"https://ads.example.com/a\r\nHost: evil", false, false},
};

TEST(UrlPolicy, OnlyHttpsLeavesTheMachine)
{
    for (const UrlCase& c : kUrls) {
        EXPECT_EQ(checkFetchUrl(c.url, false).allowed, c.allowedInGame) << c.url;
        EXPECT_EQ(checkFetchUrl(c.url, true).allowed, c.allowedWithLoopback) << c.url;
    }
}

TEST(UrlPolicy, ARefusalSaysWhy)
{
    const UrlVerdict verdict = checkFetchUrl("http://ads.example.com/", false);
    EXPECT_FALSE(verdict.allowed);
    // Looks for the one word that matters, so the rest of the message can be reworded freely.
    EXPECT_NE(verdict.reason.find("https"), std::string::npos) << verdict.reason;
}

// The resolved address is compared for allowed rows; refused ones leave it empty.
struct RedirectCase {
    const char* location;
    bool allowed;
    const char* resolved;
};

TEST(UrlPolicy, RedirectsResolveAgainstTheAnsweringAddressAndStayHttps)
{
    // The answering address is /splash/list.xml on ads.example.com: "next.xml" replaces just the
    // last part, a leading slash replaces the whole path, and a leading double slash keeps nothing
    // but https. The loopback row is refused because the permission is passed as false.
    const RedirectCase cases[] = {
        {"/other/list.xml", true, "https://ads.example.com/other/list.xml"},
        {"next.xml", true, "https://ads.example.com/splash/next.xml"},
        {"https://cdn.example.net/p.png", true, "https://cdn.example.net/p.png"},
        {"//cdn.example.net/p.png", true, "https://cdn.example.net/p.png"},
        {"http://cdn.example.net/p.png", false, ""},
        {"http://127.0.0.1/p.png", false, ""},
        {"ftp://cdn.example.net/p.png", false, ""},
        {"javascript:alert(1)", false, ""},
    };
    for (const RedirectCase& c : cases) {
        const UrlVerdict verdict = checkRedirectUrl("https://ads.example.com/splash/list.xml", c.location, false);
        EXPECT_EQ(verdict.allowed, c.allowed) << c.location;
        if (c.allowed) {
            EXPECT_EQ(verdict.url, c.resolved);
        }
    }
}

TEST(UrlPolicy, LoopbackMeansLiteralLocalAddresses)
{
    for (const char* host : {"127.0.0.1", "127.255.0.9", "[::1]"})
        EXPECT_TRUE(isLoopbackHost(host)) << host;
    for (const char* host : {"localhost", "128.0.0.1", "10.0.0.1", "[::2]", "0x7f000001", ""})
        EXPECT_FALSE(isLoopbackHost(host)) << host;
}

} // namespace
