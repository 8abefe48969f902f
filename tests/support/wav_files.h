#pragma once
// Small sound files for the tests that play through the mixer.
#include <string>

constexpr int kTestWavRate = 44100;

// Mono 16-bit PCM of the given length, a quiet square wave. False when it could not
// be written.
bool writeTestWav(const std::string& path, int milliseconds);
