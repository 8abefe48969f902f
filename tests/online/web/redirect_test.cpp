// Redirects are followed here one checked hop at a time: at most three, and only to
// addresses a first request could have had.
#include "tests/online/web/web_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Reply = LoopbackServer::Reply;
using OGUI::HttpHelper;

// The spaces around the path make it match as a whole: " /hop1 " is not found in a request for
// /hop10.
bool wasRequested(const LoopbackServer& server, const std::string& path)
{
    const std::vector<std::string> lines = server.requests();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(" " + path + " ") != std::string::npos; });
}

// /hop1 -> /hop2 -> ... -> /hopN -> /final.
void routeChain(LoopbackServer& server, int redirects)
{
    // With three redirects, /hop1 answers 302, /hop2 301 and /hop3 302, the last one pointing to
    // /final, so one chain covers both codes.
    for (int hop = 1; hop <= redirects; ++hop) {
        const std::string next = hop == redirects ? "/final" : "/hop" + std::to_string(hop + 1);
        server.route("/hop" + std::to_string(hop), LoopbackServer::redirect(hop % 2 ? 302 : 301, server.url(next)));
    }
    server.route("/final", LoopbackServer::ok("arrived"));
}

TEST_F(WebTest, ThreeRedirectsAreFollowedAndAFourthFails)
{
    routeChain(server, 3);
    auto followed = fetch("/hop1");
    EXPECT_EQ(followed->getState(), HttpHelper::Done);
    EXPECT_EQ(followed->getText(), "arrived");
    // Three redirects and the final answer make four requests.
    EXPECT_EQ(server.requests().size(), 4u);

    // A server of its own starts with an empty record, so the requests checked below cannot stem
    // from the first chain.
    LoopbackServer longer;
    routeChain(longer, 4);
    auto refused = HttpRequests::instance()->add(longer.url("/hop1"), "", false);
    ASSERT_TRUE(stepUntil([&] { return refused->isFinished(); }));
    EXPECT_EQ(refused->getState(), HttpHelper::Failed);
    // The third redirect still leads to /hop4, which is asked; its answer is the fourth redirect,
    // and that one is not followed.
    EXPECT_TRUE(wasRequested(longer, "/hop4"));
    EXPECT_FALSE(wasRequested(longer, "/final"));
}

// The relative location replaces the last part of /dir/start, giving /dir/next?x=1. The server
// looks up the path with its query, so losing the query would end in a 404.
TEST_F(WebTest, ARelativeLocationResolvesAgainstTheAnsweringAddress)
{
    server.route("/dir/start", LoopbackServer::redirect(307, "next?x=1"));
    server.route("/dir/next?x=1", LoopbackServer::ok("relative"));
    auto request = fetch("/dir/start");
    EXPECT_EQ(request->getState(), HttpHelper::Done);
    EXPECT_EQ(request->getText(), "relative");
}

TEST_F(WebTest, ARedirectsBodyIsNeverReadAndOneWithoutLocationFails)
{
    // The body never ends, so a client that tried to read it through would not get to /quiet.
    server.route("/noisy", Reply().send(LoopbackServer::head(301, "Location: /quiet\r\n")).endless());
    server.route("/quiet", LoopbackServer::ok("quiet"));
    server.route("/nowhere", LoopbackServer::status(302, "no location"));
    EXPECT_EQ(fetch("/noisy")->getText(), "quiet");
    EXPECT_EQ(fetch("/nowhere")->getState(), HttpHelper::Failed);
}

// What the game does: plain http is refused at every hop, wherever it points.
TEST_F(WebTest, ARedirectToPlainHttpIsRefused)
{
    server.route("/start", LoopbackServer::redirect(302, server.url("/plain")));
    server.route("/plain", LoopbackServer::ok("should not arrive"));
    auto request = start("/start");
    // Withdrawn after start() has accepted the first address, so it is the check of the redirect
    // that meets the stricter rule. Turned off earlier, the request would fail at once and the hop
    // would not be tested.
    allowLoopbackHttp(false);
    ASSERT_TRUE(stepUntil([&] { return request->isFinished(); }));
    EXPECT_EQ(request->getState(), HttpHelper::Failed);
    EXPECT_FALSE(wasRequested(server, "/plain"));
}

// The server speaks no TLS, so the hop fails; that it was tried shows the redirect
// to https was followed with a handshake rather than in the clear.
TEST_F(WebTest, ARedirectToHttpsIsFollowedOverTls)
{
    // Uses the plain server's own port, so the handshake reaches it and can be recorded.
    const std::string secure = "https://127.0.0.1:" + std::to_string(server.port()) + "/secure";
    server.route("/start", LoopbackServer::redirect(301, secure));
    auto request = fetch("/start");
    EXPECT_EQ(request->getState(), HttpHelper::Failed);
    EXPECT_TRUE(server.sawTlsHandshake());
    EXPECT_FALSE(wasRequested(server, "/secure"));
}

TEST_F(WebTest, APostIsRepeatedOnlyBy307And308)
{
    const std::pair<int, const char*> cases[] = {{303, "GET"}, {302, "GET"}, {307, "POST"}, {308, "POST"}};
    for (const auto& [status, method] : cases) {
        // A new server for each status keeps its record to this request and its repeat, which the
        // indexes below rely on.
        LoopbackServer hop;
        hop.route("/form", LoopbackServer::redirect(status, "/after"));
        hop.route("/after", LoopbackServer::ok("posted"));
        // A non-empty second argument is the form data and makes this a POST; the other tests pass
        // an empty one and send a GET.
        auto request = HttpRequests::instance()->add(hop.url("/form"), "score=12", false);
        ASSERT_TRUE(stepUntil([&] { return request->isFinished(); }));
        EXPECT_EQ(request->getText(), "posted") << status;
        ASSERT_EQ(hop.requests().size(), 2u);
        EXPECT_EQ(hop.requests()[0], "POST /form HTTP/1.1");
        EXPECT_EQ(hop.requests()[1], std::string(method) + " /after HTTP/1.1") << status;
    }
}

} // namespace
