#pragma once
// A loopback server and the game's list of web requests, torn down in the order the
// game tears them down: the requests first.
#include "framework/core/frame_timer.h"
#include "online/web/http_requests.h"
#include "tests/online/web/loopback_permit.h"
#include "tests/online/web/loopback_server.h"
#include "tests/online/web/web_steps.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class WebTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.isRunning());
        allowLoopbackHttp(true);
    }

    void TearDown() override
    {
        HttpRequests::destroy();
        FrameTimer::destroy();
        allowLoopbackHttp(true);
    }

    std::shared_ptr<OGUI::HttpHelper> start(const std::string& path, bool binary = false,
                                            size_t maxBytes = HttpRequests::kDefaultMaxBytes)
    {
        return HttpRequests::instance()->add(server.url(path), "", binary, maxBytes);
    }

    // The request to the server's path, run to its end.
    std::shared_ptr<OGUI::HttpHelper> fetch(const std::string& path, bool binary = false,
                                            size_t maxBytes = HttpRequests::kDefaultMaxBytes)
    {
        auto request = start(path, binary, maxBytes);
        EXPECT_TRUE(stepUntil([&] { return request->isFinished(); })) << path << " never ended";
        return request;
    }

    LoopbackServer server;
};
