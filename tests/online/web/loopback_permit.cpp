/*
 * Keeps one atomic switch, set by the tests and read through the hook.
 */
#include "tests/online/web/loopback_permit.h"

#include <atomic>

namespace {
std::atomic<bool> loopbackAllowed{true};
}

extern "C" bool glomWebAllowsLoopbackHttp()
{
    return loopbackAllowed;
}

void allowLoopbackHttp(bool on)
{
    loopbackAllowed = on;
}
