#include "world/entity_list/prey_score.h"

#include <cmath>

namespace {

// Each time the hunter is larger than the prey weighs as much as this many units of gap.
constexpr double kRatioWeight = 100.0;

} // namespace

std::optional<double> preyScore(double hunterArea, double preyArea, double gap)
{
    const double score = hunterArea / preyArea * kRatioWeight + gap;
    if (std::isnan(score))
        return std::nullopt;
    return score;
}
