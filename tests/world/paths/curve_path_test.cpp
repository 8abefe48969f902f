/*
 * Checks the two ways of reading a curve path. curvePoint takes a parameter over the raw segments,
 * where the whole part picks the segment and the fraction the place in it; pointAt takes a share
 * from 0 to 1 over samples that buildSamples lays out about 3 units apart. Segments are added
 * first and buildSamples comes next, since pointAt reads the samples; readCurvePath does both from
 * XML. Both readings clamp to the ends of the path.
 */
#include "world/paths/curve_path.h"

#include "framework/data/xml_document.h"
#include "framework/data/xml_element.h"
#include "tests/support/log_capture.h"
#include "world/paths/curve_path_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace {

constexpr double kNear = 1e-9;
// The spacing the resampling aims for, and the samples at the end that share the
// rest of the chain instead.
constexpr double kLeastGap = 3.0;
constexpr double kMostGap = 3.01;
constexpr int kSpreadAtEnd = 5;

// Zero control offsets make the segment straight.
CurvePathSegment line(Vector2 from, Vector2 to)
{
    return {from, to, {}, {}};
}

// The document is gone when this returns, so the path must hold nothing that points into it. The
// result is null when there is no pair.
std::unique_ptr<CurvePath> readPath(const std::string& pairs)
{
    XmlDocument doc;
    doc.parse("<controller type=\"pathfollow\">" + pairs + "</controller>");
    return readCurvePath(doc.rootElement());
}

// Distance from sample i to the next, so i may be at most the sample count less two.
double gap(const CurvePath& path, int i)
{
    const auto& samples = path.getSamples();
    return (samples[static_cast<size_t>(i + 1)] - samples[static_cast<size_t>(i)]).length();
}

} // namespace

TEST(CurvePath, AStraightSegmentIsSampledAboutThreeApart)
{
    CurvePath path;
    path.addSegment(line({0, 0}, {30, 0}));
    path.buildSamples();
    const int count = path.getSampleCount();
    // Seven samples or more leave at least one gap for the spacing loop: i + 1 < 7 - 5 lets i = 0
    // through.
    ASSERT_GT(count, kSpreadAtEnd + 1);
    EXPECT_NEAR(path.getSamples().front().x, 0.0, kNear);
    EXPECT_NEAR(path.getSamples().back().x, 30.0, kNear);
    // The length counts gaps at their nominal step instead of measuring them, so it can differ a
    // little from 30.
    EXPECT_DOUBLE_EQ(path.getLength(), CurvePath::kSampleStep * (count - 1));
    for (int i = 0; i + 1 < count - kSpreadAtEnd; ++i) {
        EXPECT_GE(gap(path, i), kLeastGap) << "sample " << i;
        EXPECT_LE(gap(path, i), kMostGap) << "sample " << i;
    }
    for (int i = 0; i + 1 < count; ++i) {
        EXPECT_GT(path.getSamples()[static_cast<size_t>(i + 1)].x, path.getSamples()[static_cast<size_t>(i)].x);
        EXPECT_NEAR(path.getSamples()[static_cast<size_t>(i)].y, 0.0, kNear);
    }

    EXPECT_NEAR(path.pointAt(0.0).x, 0.0, kNear);
    EXPECT_NEAR(path.pointAt(1.0).x, 30.0, kNear);
    EXPECT_NEAR(path.pointAt(1.7).x, 30.0, kNear) << "past the end it stays at the end";
    EXPECT_NEAR(path.pointAt(-3.0).x, 0.0, kNear);
    // Half way lies between the two middle samples, on the line joining them.
    const double x = (count - 1) * 0.5;
    // With 12 samples x is 5.5 and the neighbours are 5 and 6; with 11 it is 5 and both are the
    // same sample.
    const Vector2 before = path.getSamples()[static_cast<size_t>(std::floor(x))];
    const Vector2 after = path.getSamples()[static_cast<size_t>(std::ceil(x))];
    const Vector2 middle = path.pointAt(0.5);
    EXPECT_GE(middle.x, before.x);
    EXPECT_LE(middle.x, after.x);
    EXPECT_NEAR(middle.y, 0.0, kNear);
}

TEST(CurvePath, TheCurveParameterPicksTheSegmentAndStopsAtTheEnds)
{
    CurvePath path;
    EXPECT_NEAR(path.curvePoint(0.5).length(), 0.0, kNear) << "no segments";
    path.addSegment(line({0, 0}, {30, 0}));
    path.addSegment({{30, 0}, {30, 40}, {10, 0}, {0, -10}});
    struct Case {
        double parameter;
        Vector2 expected;
    } const cases[] = {
        {0.0, {0, 0}},  {1.0, {30, 0}},    {2.0, {30, 40}},  {7.5, {30, 40}},
        {-4.0, {0, 0}}, {1e300, {30, 40}}, {-1e300, {0, 0}}, {std::numeric_limits<double>::quiet_NaN(), {0, 0}},
    };
    // Parameter 1.0 is the join of the two segments and 2.0 the end of the last. 1e300 fits no
    // integer type and converting it would be undefined, so the clamp has to come before a segment
    // is picked; NaN ends up at the start.
    for (const Case& c : cases) {
        const Vector2 point = path.curvePoint(c.parameter);
        EXPECT_NEAR(point.x, c.expected.x, kNear) << c.parameter;
        EXPECT_NEAR(point.y, c.expected.y, kNear) << c.parameter;
    }
    // The middle of the second segment, where a straight one would keep x at 30.
    const Vector2 bent = path.curvePoint(1.5);
    EXPECT_GT(bent.x, 30.0) << "the control offsets bend the second segment";
}

TEST(CurvePath, PairsAreReadInOrderAndMissingCoefficientsGiveAStraightLine)
{
    const auto path = readPath(R"(<pair x1="0" y1="0" x2="30" y2="30"/>
        <affect all="true"/>
        <pair x1="30" y1="30" x2="60" y2="30" coefx1="5" coefy1="-20"/>)");
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->getSegmentCount(), 2);
    // 0.125 is exact in binary, so the loop really reaches t = 1.0.
    for (double t = 0.0; t <= 1.0; t += 0.125) {
        const Vector2 point = path->curvePoint(t);
        EXPECT_NEAR(point.x, point.y, kNear) << "the first pair is the diagonal, t " << t;
    }
    EXPECT_LT(path->curvePoint(1.5).y, 30.0) << "the second pair's offsets bend it";
    EXPECT_NEAR(path->pointAt(1.0).x, 60.0, kNear);
    EXPECT_GT(path->getSampleCount(), 2) << "the reader builds the samples";

    const auto zeros = readPath("<pair/>");
    ASSERT_NE(zeros, nullptr);
    EXPECT_NEAR(zeros->pointAt(1.0).length(), 0.0, kNear) << "a pair without attributes is all zeros";
}

TEST(CurvePath, APathWithoutPairsIsRefused)
{
    LogCapture log;
    EXPECT_EQ(readPath("<affect all=\"true\"/>"), nullptr);
    EXPECT_EQ(log.count("has no <pair>"), 1);
}

// Too short for the usual spreading of the last five samples: only the samples it has
// are spread, and the first stays at the start.
TEST(CurvePath, ShortPathsSpreadOnlyTheSamplesTheyHave)
{
    for (const double length : {0.0, 1.0, 4.0, 6.0, 9.0, 14.0}) {
        CurvePath path;
        path.addSegment(line({0, 0}, {length, 0}));
        path.buildSamples();
        // Even a length of 0 gives two samples and so one gap, which keeps the path length, one
        // step per gap, above zero.
        ASSERT_GE(path.getSampleCount(), 2) << length;
        EXPECT_NEAR(path.getSamples().front().x, 0.0, kNear) << length;
        EXPECT_NEAR(path.getSamples().back().x, length, kNear) << length;
        for (int i = 0; i + 1 < path.getSampleCount(); ++i)
            EXPECT_LE(path.getSamples()[static_cast<size_t>(i)].x, path.getSamples()[static_cast<size_t>(i + 1)].x)
                << length << ", sample " << i;
        EXPECT_GT(path.getLength(), 0.0) << "a follower divides by it";
    }
}

TEST(CurvePath, GapsBetweenSegmentsAreJumped)
{
    CurvePath path;
    path.addSegment(line({0, 0}, {30, 0}));
    path.addSegment(line({100, 0}, {130, 0}));
    path.buildSamples();
    // 60 units at 3 apart make about 20 samples; filling the hole from 30 to 100 as well would
    // take over 40.
    EXPECT_LT(path.getSampleCount(), 30) << "about 60 units of curve, at 3 apart";
    EXPECT_NEAR(path.pointAt(1.0).x, 130.0, kNear);
    int jumps = 0;
    for (int i = 0; i + 1 < path.getSampleCount(); ++i) {
        EXPECT_GT(gap(path, i), 0.0);
        // The jump is at least 70 wide and ordinary gaps are about 3, so 60 tells them apart.
        jumps += gap(path, i) > 60.0 ? 1 : 0;
    }
    EXPECT_EQ(jumps, 1);
}

TEST(CurvePath, AHugePathIsCutAtTheMostSamplesAndStillEndsAtItsEnd)
{
    LogCapture log;
    CurvePath path;
    // At 3 apart this would need over three million samples.
    path.addSegment(line({0, 0}, {1e7, 0}));
    path.buildSamples();
    EXPECT_EQ(path.getSampleCount(), CurvePath::kMaxSamples);
    EXPECT_EQ(log.count("more than"), 1);
    EXPECT_NEAR(path.pointAt(1.0).x, 1e7, kNear);
}

TEST(CurvePath, PointAtWithoutSamplesIsTheOrigin)
{
    CurvePath path;
    EXPECT_NEAR(path.pointAt(0.5).length(), 0.0, kNear);
    path.buildSamples();
    // An empty path gets one sample at the origin, and one sample has no gap, hence the length of
    // 0.
    EXPECT_EQ(path.getSampleCount(), 1);
    EXPECT_DOUBLE_EQ(path.getLength(), 0.0);
    EXPECT_NEAR(path.pointAt(std::numeric_limits<double>::quiet_NaN()).length(), 0.0, kNear);
}
