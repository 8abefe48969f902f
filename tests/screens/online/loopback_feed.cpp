#include "tests/screens/online/loopback_feed.h"

// The permission for plain http to the loopback server, shared with the web tests.
#include "tests/online/web/loopback_permit.cpp"

namespace {
std::string splashServer;
}

extern "C" const char* glomSplashLoopbackBaseUrl()
{
    return splashServer.c_str();
}

void setLoopbackSplashServer(const std::string& baseUrl)
{
    splashServer = baseUrl;
}
