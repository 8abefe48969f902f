#pragma once
// A recording stand-in for the system's link opener, first on PATH for the whole test
// so no test ever starts a real browser: each call appends the time (seconds since
// the epoch) and the address it got to a file.
#include <string>
#include <vector>

struct OpenedLink {
    double at = 0;
    std::string address;
};

class FakeOpener {
public:
    // Writes the opener into folder and puts folder first on PATH.
    explicit FakeOpener(const std::string& folder);
    ~FakeOpener();
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    // The calls so far, waiting up to `seconds` for at least `atLeast` of them: the
    // opener runs on its own, after the game has handed the address over.
    std::vector<OpenedLink> calls(size_t atLeast = 0, double seconds = 0) const;

private:
    std::string record_;
    std::string savedPath_;
};

// Seconds since the epoch, as the opener's record counts them.
double wallClockSeconds();
