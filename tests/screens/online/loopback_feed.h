#pragma once
// The advertisement tests serve the feed from 127.0.0.1: the programs define the two
// hooks through which the feed takes plain http there and the server's address. With
// no address set the feed uses the build's own, as the game does.
#include <string>

void setLoopbackSplashServer(const std::string& baseUrl);
