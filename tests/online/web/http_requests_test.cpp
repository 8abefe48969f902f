// Web requests against the loopback server's scripted answers: what each answer ends
// as, the states on the way, the inactivity limit in frame time, the size limits and
// the shutdown.
#include "online/web/web_request.h"
#include "tests/online/web/web_fixture.h"
#include "tests/support/log_capture.h"

#include <string>

namespace {

using Reply = LoopbackServer::Reply;
using OGUI::HttpHelper;

// Joined through std::string because a bare literal holding the zero would be cut there when
// converted from a char pointer. The value is 7 bytes long: three letters, the zero, three
// letters.
const std::string kZeroInside = std::string("abc") + '\0' + "def";

// One row: the reply to serve, whether to fetch it as bytes, and the state it must end in. The
// result is compared for rows ending in Done, so the failing rows leave it empty.
struct AnswerCase {
    const char* what;
    Reply reply;
    bool binary;
    int state;
    std::string result; // the text, or the bytes, when done
};

TEST_F(WebTest, EachAnswerEndsDoneOnlyWhenItIsAWhole200)
{
    // In chunks of 777 these 5000 bytes make six full chunks (4662 bytes) and a last one of 338,
    // so the body has to be joined across chunk borders.
    const std::string big(5000, 'g');
    // The two cut-off rows promise more than they send: 9 bytes of an announced 100, and 5 bytes
    // of a chunk of hex 20, which is 32. The row ended by closing announces no length, so there
    // the close is a proper end.
    const AnswerCase cases[] = {
        {"a 200 with its length", LoopbackServer::ok("hello"), false, HttpHelper::Done, "hello"},
        {"an empty 200", LoopbackServer::ok(""), false, HttpHelper::Done, ""},
        {"a chunked body", LoopbackServer::chunked(big, 777), false, HttpHelper::Done, big},
        {"a body ended by closing", Reply().send(LoopbackServer::head(200) + "until closed").close(), false,
         HttpHelper::Done, "until closed"},
        {"a zero byte in text", LoopbackServer::ok(kZeroInside), false, HttpHelper::Done, "abc"},
        {"a zero byte in bytes", LoopbackServer::ok(kZeroInside), true, HttpHelper::Done, kZeroInside},
        {"404", LoopbackServer::status(404, "not here"), false, HttpHelper::Failed, ""},
        {"500", LoopbackServer::status(500), false, HttpHelper::Failed, ""},
        {"204", LoopbackServer::status(204), false, HttpHelper::Failed, ""},
        {"a close mid-body", Reply().send(LoopbackServer::head(200, "Content-Length: 100\r\n") + "only part").close(),
         false, HttpHelper::Failed, ""},
        {"a close mid-chunk",
         Reply().send(LoopbackServer::head(200, "Transfer-Encoding: chunked\r\n") + "20\r\nshort").close(), false,
         HttpHelper::Failed, ""},
        {"no http at all", Reply().send("garbage\r\n\r\n").close(), false, HttpHelper::Failed, ""},
        {"a close before answering", Reply().close(), false, HttpHelper::Failed, ""},
    };
    int index = 0;
    for (const AnswerCase& c : cases) {
        const std::string path = "/case" + std::to_string(index++);
        server.route(path, c.reply);
        auto request = fetch(path, c.binary);
        EXPECT_EQ(request->getState(), c.state) << c.what;
        // The handle must be closed once the request has ended, after a failure just as after a
        // success.
        EXPECT_FALSE(request->isHandleOpen()) << c.what;
        if (c.state != HttpHelper::Done)
            continue;
        if (c.binary) {
            // The string is built from the byte range, not from a pointer, so the zero in the
            // middle takes part in the comparison.
            const std::vector<unsigned char> bytes = request->takeData();
            EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.result) << c.what;
        } else {
            EXPECT_EQ(request->getText(), c.result) << c.what;
        }
    }
    // Has to be an ASSERT: front() on an empty vector is undefined, so the test must stop here if
    // no head was recorded.
    ASSERT_FALSE(server.heads().empty());
    EXPECT_NE(server.heads().front().find("User-Agent: Glomworld3/1.0\r\n"), std::string::npos);
}

// The three gates hold the server between the parts of its answer, so each state can be observed
// without racing it. The status line alone leads to Receiving, the end of the headers to Reading,
// and the last body byte to Done.
TEST_F(WebTest, TheStateRisesWithEachPartOfTheAnswer)
{
    server.route("/slow", Reply()
                              .send("HTTP/1.1 200 OK\r\n")
                              .gate()
                              .send("Connection: close\r\nContent-Length: 5\r\n\r\n")
                              .gate()
                              .send("hel")
                              .gate()
                              .send("lo"));
    auto request = start("/slow");
    // Checked before the first stepUntil(), while the request has been handed over but nothing of
    // the answer has been taken in.
    EXPECT_EQ(request->getState(), HttpHelper::Sent);
    EXPECT_TRUE(request->isHandleOpen());

    ASSERT_TRUE(stepUntil([&] { return request->getState() == HttpHelper::Receiving; }));
    // Gives the request the chance to run ahead. With the first gate shut it must stay in
    // Receiving, however long it is stepped.
    stepForAWhile();
    EXPECT_EQ(request->getState(), HttpHelper::Receiving);

    server.openGate();
    ASSERT_TRUE(stepUntil([&] { return request->getState() == HttpHelper::Reading; }));
    server.openGate();
    // The third gate holds back "lo", so the count rests at the 3 bytes of "hel" out of the
    // announced 5.
    ASSERT_TRUE(stepUntil([&] { return request->receivedBytes() == 3; }));
    EXPECT_EQ(request->getState(), HttpHelper::Reading);
    server.openGate();
    ASSERT_TRUE(stepUntil([&] { return request->isFinished(); }));
    EXPECT_EQ(request->getState(), HttpHelper::Done);
    EXPECT_EQ(request->getText(), "hello");
}

// The client object must be able to tell how its request ended, and still give out the text, once
// the list of running requests no longer holds it.
TEST_F(WebTest, AClientSeesPendingThenTheResultEvenAfterTheListLetGo)
{
    server.route("/text", LoopbackServer::ok("listed"));
    server.route("/bytes", LoopbackServer::ok(kZeroInside));
    server.route("/missing", LoopbackServer::status(404));

    WebRequest text;
    EXPECT_EQ(text.status(), WebRequestStatus::Failed) << "nothing started";
    text.start(server.url("/text"), WebRequest::Text);
    EXPECT_EQ(text.status(), WebRequestStatus::Pending);
    ASSERT_TRUE(stepUntil([&] { return text.status() != WebRequestStatus::Pending; }));
    EXPECT_EQ(text.status(), WebRequestStatus::Done);
    // The count is read after one more update, because the list may still hold the request on the
    // step that finished it.
    HttpRequests::instance()->update();
    EXPECT_EQ(HttpRequests::instance()->getCount(), 0) << "a finished request leaves the list";
    EXPECT_EQ(text.getText(), "listed");

    WebRequest bytes;
    bytes.start(server.url("/bytes"), WebRequest::Binary);
    ASSERT_TRUE(stepUntil([&] { return bytes.status() != WebRequestStatus::Pending; }));
    EXPECT_EQ(bytes.takeData().size(), kZeroInside.size());
    EXPECT_TRUE(bytes.takeData().empty()) << "the bytes are handed over once";

    WebRequest missing;
    missing.start(server.url("/missing"), WebRequest::Text);
    ASSERT_TRUE(stepUntil([&] { return missing.status() != WebRequestStatus::Pending; }));
    EXPECT_EQ(missing.status(), WebRequestStatus::Failed);
}

// The last field is the number of body bytes that must have arrived before the clock is moved on;
// it is 0 when the server says nothing.
struct SilenceCase {
    const char* what;
    Reply reply;
    size_t bytesBeforeSilence;
};

// The limit is bracketed: 11.9 s of frame time must leave the request running, and 0.2 s more,
// 12.1 s in all, must fail it. Frame time is stepped by hand, so the test need not last twelve
// real seconds.
TEST_F(WebTest, TwelveSecondsOfFrameTimeWithoutAWordFailTheRequest)
{
    const SilenceCase cases[] = {
        {"a server that never answers", Reply().stall(), 0},
        {"an answer that stops mid-body",
         Reply().send(LoopbackServer::head(200, "Content-Length: 10\r\n") + "abc").stall(), 3},
    };
    for (const SilenceCase& c : cases) {
        server.route("/silent", c.reply);
        // The server counts connections over its whole life, so the second row needs the number
        // from before its own start.
        const int connectionsBefore = server.connections();
        auto request = start("/silent");
        // The silence must begin from a known point. In the first row the byte count is 0 from the
        // start, so there it is the connection count that is really waited for.
        ASSERT_TRUE(stepUntil([&] {
            return server.connections() > connectionsBefore && request->receivedBytes() == c.bytesBeforeSilence;
        })) << c.what;
        stepFrameTime(11.9, 0.05);
        EXPECT_FALSE(request->isFinished()) << c.what << ": failed before 12 s";
        stepFrameTime(0.2, 0.05);
        EXPECT_EQ(request->getState(), HttpHelper::Failed) << c.what;
        // The stall step notices the closed connection on the server's side, which shows that
        // failing the request also let go of its socket.
        EXPECT_TRUE(stepUntil([&] { return server.clientHungUp(); })) << c.what << ": the connection stays open";
    }
}

// Each of the three bytes comes after 10 s of frame time. That is 30 s in all, far past the 12 s
// limit, but never 12 s without a byte, so the limit must count from the last arrival and not from
// the start.
TEST_F(WebTest, BytesTricklingInKeepTheRequestAlive)
{
    server.route("/drip", Reply()
                              .send(LoopbackServer::head(200, "Content-Length: 3\r\n"))
                              .gate()
                              .send("a")
                              .gate()
                              .send("b")
                              .gate()
                              .send("c"));
    auto request = start("/drip");
    ASSERT_TRUE(stepUntil([&] { return request->getState() == HttpHelper::Reading; }));
    for (size_t byte = 1; byte <= 3; ++byte) {
        stepFrameTime(10.0, 0.05);
        ASSERT_FALSE(request->isFinished()) << "after byte " << byte - 1;
        server.openGate();
        ASSERT_TRUE(stepUntil([&] { return request->receivedBytes() == byte; }));
    }
    ASSERT_TRUE(stepUntil([&] { return request->isFinished(); }));
    EXPECT_EQ(request->getState(), HttpHelper::Done);
    EXPECT_EQ(request->getText(), "abc");
}

// The limit in maxBytes is handed to the request itself, so rows can use a small one where the
// exact border matters.
struct LimitCase {
    const char* what;
    Reply reply;
    bool binary;
    size_t maxBytes;
    int state;
};

TEST_F(WebTest, AnAnswerEndsAtItsSizeLimitWhateverItsShape)
{
    const size_t listLimit = 256 * 1024;
    const size_t pictureLimit = 8 * 1024 * 1024;
    // In chunks of 100, ten chunks reach the limit of 1000 exactly and the eleventh brings the one
    // byte too many. The huge announced length is followed by no body at all, so it has to fail
    // without any byte passing the limit. The endless headers never reach a blank line, so no body
    // ever begins.
    const LimitCase cases[] = {
        {"exactly the limit", LoopbackServer::ok(std::string(1000, 'k')), false, 1000, HttpHelper::Done},
        {"one byte over", LoopbackServer::ok(std::string(1001, 'k')), false, 1000, HttpHelper::Failed},
        {"chunks past the limit", LoopbackServer::chunked(std::string(1001, 'k'), 100), true, 1000, HttpHelper::Failed},
        {"a huge announced length",
         Reply().send(LoopbackServer::head(200, "Content-Length: 1000000000000\r\n")).stall(), false, listLimit,
         HttpHelper::Failed},
        {"an endless text", Reply().send(LoopbackServer::head(200)).endless(), false, listLimit, HttpHelper::Failed},
        {"endless bytes", Reply().send(LoopbackServer::head(200)).endless(), true, pictureLimit, HttpHelper::Failed},
        {"endless headers", Reply().send("HTTP/1.1 200 OK\r\n").endless(), false, listLimit, HttpHelper::Failed},
    };
    int index = 0;
    for (const LimitCase& c : cases) {
        const std::string path = "/limit" + std::to_string(index++);
        server.route(path, c.reply);
        auto request = fetch(path, c.binary, c.maxBytes);
        EXPECT_EQ(request->getState(), c.state) << c.what;
        // A failed request is held to the limit too: the bytes that broke it must not have been
        // counted or kept.
        EXPECT_LE(request->receivedBytes(), c.maxBytes) << c.what;
        EXPECT_LE(request->getText().size(), c.maxBytes) << c.what;
    }
}

TEST_F(WebTest, AnAddressOutsideTheRulesFailsAtOnceWithoutConnecting)
{
    // Must exist before the request is added, since the refusal is logged while add() runs.
    LogCapture log;
    // Goes to the list directly, because start() would put the loopback server's address in front.
    auto plainElsewhere = HttpRequests::instance()->add("http://ads.example.com/list.xml", "", false);
    EXPECT_EQ(plainElsewhere->getState(), HttpHelper::Failed);
    EXPECT_TRUE(log.contains("Web request failed: http://ads.example.com/list.xml"));

    allowLoopbackHttp(false);
    // The same kind of address that the other tests fetch with success; with the permission off,
    // it must fail before any step is made.
    auto plainHere = start("/list.xml");
    EXPECT_EQ(plainHere->getState(), HttpHelper::Failed);
    // A connection would need a moment to show up at the server, so a count of 0 taken right away
    // would prove nothing.
    stepForAWhile();
    EXPECT_EQ(server.connections(), 0);
}

TEST_F(WebTest, ShuttingDownDetachesRunningRequestsFromTheirClients)
{
    server.route("/forever", Reply().stall());
    WebRequest request;
    request.start(server.url("/forever"), WebRequest::Text);
    // The request has to be connected before the list is destroyed, or the test would not cover a
    // running one.
    ASSERT_TRUE(stepUntil([&] { return server.connections() == 1; }));
    // TearDown() calls destroy() again, so a second call with the list already gone has to be
    // harmless.
    HttpRequests::destroy();
    EXPECT_EQ(request.status(), WebRequestStatus::Failed);
    EXPECT_TRUE(request.getText().empty());
    EXPECT_TRUE(stepUntil([&] { return server.clientHungUp(); }));
}

} // namespace
