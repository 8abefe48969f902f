#pragma once
// The route of a path-following entity: a chain of cubic Bezier segments, resampled
// once into points about 3 units apart, so that a position running evenly from 0 to 1
// moves the entity at a nearly constant speed along the curve.
#include "framework/core/vector2.h"

#include <vector>

struct CurvePathSegment {
    Vector2 start;
    Vector2 end;
    // The control points are start + startControl and end + endControl.
    Vector2 startControl;
    Vector2 endControl;
};

class CurvePath {
public:
    // More samples than this would take a level longer to load than anyone waits; a
    // path that needs them keeps the first ones and jumps to its end.
    static constexpr int kMaxSamples = 100000;
    // Each sample after the first counts this much toward the length.
    static constexpr double kSampleStep = 3.005;

    void addSegment(CurvePathSegment segment);
    // Once, after all segments.
    void buildSamples();

    // The curve parameter runs from 0 to the number of segments: its integer part picks
    // the segment, its fraction the point within it. Beyond the ends, the chain's first
    // or last point. (0, 0) without segments.
    Vector2 curvePoint(double parameter) const;
    // 0 is the start, 1 the end; (0, 0) before buildSamples.
    Vector2 pointAt(double position) const;
    double getLength() const { return length_; }
    int getSampleCount() const { return static_cast<int>(samples_.size()); }
    int getSegmentCount() const { return static_cast<int>(segments_.size()); }
    const std::vector<Vector2>& getSamples() const { return samples_; }

private:
    // The next sample's parameter after current, given the one before it.
    double nextSampleParameter(double current, double previous) const;
    void spreadLastSamples(const std::vector<double>& parameters);

    std::vector<CurvePathSegment> segments_;
    std::vector<Vector2> samples_;
    double length_ = 0.0;
};
