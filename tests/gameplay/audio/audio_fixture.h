#pragma once
// What the audio tests share: an open mixer on the dummy driver, settings at full
// volume over a desktop of the test's own, and small WAV files written on demand.
#include "tests/gameplay/settings/fake_desktop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// Mono 16-bit PCM, a quiet square wave; the dummy driver plays it in real time.
void writeWav(const std::string& path, int milliseconds);

// The mixer stays open for the whole test program: the engine keeps preloaded songs
// for the whole run, and they belong to the device they were loaded under.
class AudioTest : public testing::Test {
protected:
public:
    // Long enough to outlast any test.
    static constexpr int longSound = 5000;
    static constexpr int songLength = 5000;

protected:
    void SetUp() override;
    void TearDown() override;

    // The test's own folder, ending in '/'.
    std::string folder() const;
    void writeSound(const std::string& name, int milliseconds = longSound) const;
    void writeText(const std::string& name, const std::string& text) const;

    std::unique_ptr<FakeDesktop> desktop_;
};
