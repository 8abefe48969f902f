#pragma once
// Runs the game's fixed steps for the web tests: the web requests (and whatever the
// test adds) once per step, with the frame time the test chooses, until a condition
// holds or a few seconds of real time have passed.
#include "framework/core/frame_timer.h"
#include "online/web/http_requests.h"

#include <chrono>
#include <functional>
#include <thread>

inline constexpr double kShortStep = 0.001;

inline bool stepUntil(const std::function<bool()>& done, const std::function<void()>& eachStep = {},
                      double frameSeconds = kShortStep)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    FrameTimer::instance()->setDelta(frameSeconds);
    while (std::chrono::steady_clock::now() < giveUp) {
        HttpRequests::instance()->update();
        if (eachStep)
            eachStep();
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

// Steps for a while of real time, for what must not happen.
inline void stepForAWhile(const std::function<void()>& eachStep = {})
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    FrameTimer::instance()->setDelta(kShortStep);
    while (std::chrono::steady_clock::now() < end) {
        HttpRequests::instance()->update();
        if (eachStep)
            eachStep();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Steps through this much frame time without waiting in real time.
inline void stepFrameTime(double seconds, double frameSeconds)
{
    FrameTimer::instance()->setDelta(frameSeconds);
    for (double passed = 0.0; passed < seconds; passed += frameSeconds)
        HttpRequests::instance()->update();
}
