#pragma once
// How good a meal a candidate is for the goo's searches: the fewer times smaller than
// the hunter, and the nearer, the better (lower).
#include <optional>

// hunterArea over preyArea, times 100, plus gap. A prey of area 0 scores infinity and
// is never best; when the ratio is no number (0 over 0), there is no score at all.
std::optional<double> preyScore(double hunterArea, double preyArea, double gap);
