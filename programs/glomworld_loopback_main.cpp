// The game as the whole-game advertisement test runs it: the same game, which also
// takes plain http to 127.0.0.1 and fetches its advertisements from the server that
// GLOM_LOOPBACK_SPLASH_URL names ("http://127.0.0.1:<port>/"). Built with the tests
// only and never installed; the shipped game defines neither hook.
#include <SDL_main.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr const char kLoopbackPrefix[] = "http://127.0.0.1:";

const char* testServer()
{
    const char* url = std::getenv("GLOM_LOOPBACK_SPLASH_URL");
    if (!url || std::strncmp(url, kLoopbackPrefix, sizeof kLoopbackPrefix - 1) != 0)
        return "";
    return url;
}

} // namespace

extern "C" bool glomWebAllowsLoopbackHttp()
{
    return true;
}

extern "C" const char* glomSplashLoopbackBaseUrl()
{
    static const char* const server = testServer();
    return server;
}

int main(int argc, char** argv)
{
    return SDL_main(argc, argv);
}
