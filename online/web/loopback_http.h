#pragma once
// Plain http to this machine exists for the tests' own server and nothing else. A
// test program that serves on 127.0.0.1 defines glomWebAllowsLoopbackHttp; the game
// defines none, so in the game the weak reference below stays null and nothing but
// https can ever be fetched, however the build was configured.
extern "C" bool glomWebAllowsLoopbackHttp() __attribute__((weak));

inline bool loopbackHttpAllowed()
{
    return glomWebAllowsLoopbackHttp != nullptr && glomWebAllowsLoopbackHttp();
}
