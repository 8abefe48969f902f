#include "world/paths/curve_path.h"

#include "backend/kptk.h"
#include "framework/core/bezier.h"

#include <algorithm>
#include <cmath>

namespace {

// Samples lie at least this far apart, and the search settles once one lies no further
// than kFarthestGap.
constexpr double kNearestGap = 3.0;
constexpr double kFarthestGap = 3.01;
constexpr int kWidenSteps = 20;
constexpr double kWidenStep = 0.1;
constexpr int kHalvingSteps = 20;
// The last samples share the end of the chain evenly, in this many parts.
constexpr int kSpreadParts = 5;

double distance(Vector2 a, Vector2 b)
{
    return (a - b).length();
}

// The nearest whole number toward zero within [0, last]; NaN gives 0. Clamped as a
// double first, since converting a value out of int's range is undefined.
int wholePart(double x, int last)
{
    double whole = std::trunc(x);
    if (!(whole >= 0.0))
        whole = 0.0;
    whole = std::min(whole, static_cast<double>(last));
    return static_cast<int>(whole);
}

} // namespace

void CurvePath::addSegment(CurvePathSegment segment)
{
    segments_.push_back(segment);
}

Vector2 CurvePath::curvePoint(double parameter) const
{
    if (segments_.empty())
        return Vector2();
    const int last = static_cast<int>(segments_.size()) - 1;
    const int index = wholePart(parameter, last);
    double fraction = parameter - index;
    if (!(fraction >= 0.0))
        fraction = 0.0;
    fraction = std::min(fraction, 1.0);
    const CurvePathSegment& segment = segments_[static_cast<size_t>(index)];
    return cubicBezier(segment.start, segment.end, segment.start + segment.startControl,
                       segment.end + segment.endControl, fraction);
}

// Repeats the last step, widens it until the point lies far enough, then halves the
// bracket until it lies between the two gaps.
double CurvePath::nextSampleParameter(double current, double previous) const
{
    const Vector2 from = curvePoint(current);
    double next = 2.0 * current - previous;
    for (int i = 0; i < kWidenSteps && distance(from, curvePoint(next)) < kNearestGap; ++i)
        next += kWidenStep;
    double lo = current;
    double hi = next;
    for (int i = 0; i < kHalvingSteps; ++i) {
        next = lo + (hi - lo) * 0.5;
        const double gap = distance(from, curvePoint(next));
        if (gap < kNearestGap)
            lo = next;
        else if (gap > kFarthestGap)
            hi = next;
        else
            break;
    }
    return next;
}

void CurvePath::buildSamples()
{
    samples_.assign(1, curvePoint(0.0));
    length_ = 0.0;
    if (segments_.empty())
        return;
    const double end = static_cast<double>(segments_.size());
    std::vector<double> parameters(1, 0.0);
    double current = 0.0;
    double previous = 0.0;
    while (current < end) {
        if (getSampleCount() >= kMaxSamples - 1) {
            KPTK::logText("Paths: a path needs more than %d samples; it jumps from the last of them to its end",
                          kMaxSamples);
            current = end;
        } else {
            const double next = nextSampleParameter(current, previous);
            previous = current;
            current = next;
        }
        samples_.push_back(curvePoint(current));
        parameters.push_back(current);
        length_ += kSampleStep;
    }
    spreadLastSamples(parameters);
}

// The samples before the last one share the rest of the chain evenly in parameter. A
// short path has fewer of them than usual; only those it has are moved, and the first
// sample always stays.
void CurvePath::spreadLastSamples(const std::vector<double>& parameters)
{
    const int last = getSampleCount() - 1;
    const int parts = std::min(kSpreadParts, last);
    if (parts < 2)
        return;
    const int base = last - parts;
    const double from = parameters[static_cast<size_t>(base)];
    const double step = (static_cast<double>(segments_.size()) - from) / parts;
    for (int i = 1; i < parts; ++i)
        samples_[static_cast<size_t>(base + i)] = curvePoint(from + step * i);
}

Vector2 CurvePath::pointAt(double position) const
{
    if (samples_.empty())
        return Vector2();
    const int last = getSampleCount() - 1;
    double x = last * position;
    if (std::isnan(x))
        x = 0.0;
    // Beyond one sample past either end the result no longer changes; the clamp keeps
    // the conversion below defined.
    x = std::clamp(x, -1.0, last + 1.0);
    const int whole = static_cast<int>(x);
    const double fraction = x - whole;
    const size_t i = static_cast<size_t>(std::clamp(whole, 0, last));
    const size_t j = static_cast<size_t>(std::clamp(whole + 1, 0, last));
    return samples_[i] + (samples_[j] - samples_[i]) * fraction;
}
