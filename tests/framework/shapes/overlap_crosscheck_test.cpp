// Random pairs of placed shapes against a separating-axis test written here from
// scratch: two convex shapes are apart exactly when their shadows on one of a few
// axes do not meet (each box's two side directions and, for a circle, the direction
// to the box's nearest corner).
#include "tests/framework/shapes/placed_shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>

namespace {

constexpr int kCases = 100000;
constexpr unsigned kSeed = 20240611;
// Pairs closer than this to touching are left out: there the edge rules and rounding
// decide, not geometry.
constexpr double kTouching = 1e-6;
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
constexpr int kMismatchesShown = 5;
constexpr double kQuarterTurn = 90.0;

// Counter-clockwise on screen, where y grows downward.
Vector2 turned(Vector2 v, double degrees)
{
    const double c = std::cos(degrees * kRadiansPerDegree);
    const double s = std::sin(degrees * kRadiansPerDegree);
    return Vector2(v.x * c + v.y * s, -v.x * s + v.y * c);
}

double dot(Vector2 a, Vector2 b)
{
    return a.x * b.x + a.y * b.y;
}

struct Interval {
    double low, high;
};

// > 0 apart, < 0 overlapping, by how much along the axis.
double gap(Interval a, Interval b)
{
    return std::max(b.low - a.high, a.low - b.high);
}

struct RefBox {
    std::array<Vector2, 4> corners;
    std::array<Vector2, 2> sides; // unit directions of two adjacent sides

    Interval shadow(Vector2 axis) const
    {
        Interval s{dot(corners[0], axis), dot(corners[0], axis)};
        for (const Vector2& c : corners) {
            s.low = std::min(s.low, dot(c, axis));
            s.high = std::max(s.high, dot(c, axis));
        }
        return s;
    }
};

struct RefCircle {
    Vector2 centre;
    double radius;
};

RefBox refBox(Vector2 centre, Vector2 half, double angle)
{
    RefBox box;
    const std::array<Vector2, 4> local{Vector2(-half.x, -half.y), Vector2(half.x, -half.y), Vector2(half.x, half.y),
                                       Vector2(-half.x, half.y)};
    for (size_t i = 0; i < local.size(); ++i)
        box.corners[i] = centre + turned(local[i], angle);
    box.sides = {turned(Vector2(1, 0), angle), turned(Vector2(0, 1), angle)};
    return box;
}

double separation(const RefBox& a, const RefBox& b)
{
    double most = -INFINITY;
    for (const RefBox* owner : {&a, &b})
        for (const Vector2& axis : owner->sides)
            most = std::max(most, gap(a.shadow(axis), b.shadow(axis)));
    return most;
}

double separation(const RefCircle& circle, const RefBox& box)
{
    std::array<Vector2, 3> axes{box.sides[0], box.sides[1], Vector2()};
    const Vector2* nearest = &box.corners[0];
    for (const Vector2& c : box.corners)
        if ((c - circle.centre).lengthSquared() < (*nearest - circle.centre).lengthSquared())
            nearest = &c;
    const Vector2 toCorner = *nearest - circle.centre;
    const size_t used = toCorner.length() > 0 ? 3 : 2; // on the corner: plainly overlapping
    if (used == 3)
        axes[2] = toCorner / toCorner.length();
    double most = -INFINITY;
    for (size_t i = 0; i < used; ++i) {
        const double middle = dot(circle.centre, axes[i]);
        most = std::max(most, gap({middle - circle.radius, middle + circle.radius}, box.shadow(axes[i])));
    }
    return most;
}

// One random owner pose and shape placement, with the world geometry worked out here.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    double between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(engine_); }
    bool coin() { return std::uniform_int_distribution<int>(0, 1)(engine_) == 1; }

    // A whole number of quarter turns, one or two turns either way.
    double quarterTurns() { return kQuarterTurn * std::uniform_int_distribution<int>(-8, 8)(engine_); }

    // The shape's world centre, from a random offset and pose applied to shape; a
    // square pose turns the owner by whole quarter turns only.
    template <class S> Vector2 place(S& shape, double& ownerAngle, double& scale, bool square = false)
    {
        const Vector2 offset(between(-1, 1), between(-1, 1));
        const bool mirrorX = coin();
        const bool mirrorY = coin();
        const Vector2 origin(between(-4, 4), between(-4, 4));
        ownerAngle = square ? quarterTurns() : between(-720, 720);
        scale = between(0.5, 2);
        shape.setOffset(offset);
        shape.setMirror(mirrorX, mirrorY);
        shape.setOrigin(origin);
        shape.setScale(scale);
        shape.setAngle(ownerAngle);
        shape.updateWorld();
        const Vector2 mirrored(mirrorX ? -offset.x : offset.x, mirrorY ? -offset.y : offset.y);
        return origin + turned(mirrored * scale, ownerAngle);
    }

    // One in four stands square, so that pairs parallel to each other come up too.
    std::unique_ptr<OGUI::Shape> rotRect(RefBox& ref)
    {
        const double width = between(0.05, 4);
        const double height = between(0.05, 4);
        const bool square = std::uniform_int_distribution<int>(0, 3)(engine_) == 0;
        const double angleOffset = square ? quarterTurns() : between(-180, 180);
        auto shape = std::make_unique<OGUI::RotRect>(Vector2(), width, height, angleOffset);
        double angle = 0, scale = 0;
        const Vector2 centre = place(*shape, angle, scale, square);
        ref = refBox(centre, Vector2(width, height) * (scale / 2), angleOffset + angle);
        return shape;
    }

    // Owner angles within 45 degrees of a whole turn keep the box as it is.
    std::unique_ptr<OGUI::Shape> aaRect(RefBox& ref)
    {
        const double left = between(-2, 0), top = between(-2, 0);
        const double right = between(0.05, 2), bottom = between(0.05, 2);
        auto shape = std::make_unique<OGUI::AARect>(Vector2(), left, top, right, bottom);
        const Vector2 origin(between(-4, 4), between(-4, 4));
        const double scale = between(0.5, 2);
        shape->setOrigin(origin);
        shape->setScale(scale);
        shape->setAngle(between(-44, 44) + 360 * std::uniform_int_distribution<int>(-2, 2)(engine_));
        shape->updateWorld();
        const Vector2 half((right - left) * scale / 2, (bottom - top) * scale / 2);
        const Vector2 centre = origin + Vector2(left + right, top + bottom) * (scale / 2);
        ref = refBox(centre, half, 0);
        return shape;
    }

    std::unique_ptr<OGUI::Shape> circle(RefCircle& ref)
    {
        const double radius = between(0.05, 2);
        auto shape = std::make_unique<OGUI::Circle>(Vector2(), radius);
        double angle = 0, scale = 0;
        ref.centre = place(*shape, angle, scale);
        ref.radius = radius * scale;
        return shape;
    }

private:
    std::mt19937 engine_;
};

struct Tally {
    int overlapping = 0;
    int apart = 0;
    int mismatches = 0;
    std::string shown;

    void add(double separation, const OGUI::Shape& a, const OGUI::Shape& b, int index)
    {
        if (std::fabs(separation) < kTouching)
            return;
        const bool want = separation < 0;
        (want ? overlapping : apart)++;
        for (const bool got : {a.intersects(b), b.intersects(a)}) {
            if (got == want)
                continue;
            if (++mismatches <= kMismatchesShown) {
                std::ostringstream out;
                out << "case " << index << ": separation " << separation << ", answered " << got << "\n";
                shown += out.str();
            }
        }
    }

    // Both answers must be common, or the cross-check would prove little.
    void expectSound() const
    {
        EXPECT_EQ(mismatches, 0) << shown;
        EXPECT_GT(overlapping, kCases / 5);
        EXPECT_GT(apart, kCases / 5);
    }
};

} // namespace

TEST(ShapeOverlapCrossCheck, RotatedRectangles)
{
    Dice dice(kSeed);
    Tally tally;
    for (int i = 0; i < kCases; ++i) {
        RefBox refA, refB;
        const auto a = dice.rotRect(refA);
        const auto b = dice.rotRect(refB);
        tally.add(separation(refA, refB), *a, *b, i);
    }
    tally.expectSound();
}

TEST(ShapeOverlapCrossCheck, CircleAndRotatedRectangle)
{
    Dice dice(kSeed + 1);
    Tally tally;
    for (int i = 0; i < kCases; ++i) {
        RefCircle refA;
        RefBox refB;
        const auto a = dice.circle(refA);
        const auto b = dice.rotRect(refB);
        tally.add(separation(refA, refB), *a, *b, i);
    }
    tally.expectSound();
}

TEST(ShapeOverlapCrossCheck, BoxAndRotatedRectangle)
{
    Dice dice(kSeed + 2);
    Tally tally;
    for (int i = 0; i < kCases; ++i) {
        RefBox refA, refB;
        const auto a = dice.aaRect(refA);
        const auto b = dice.rotRect(refB);
        tally.add(separation(refA, refB), *a, *b, i);
    }
    tally.expectSound();
}

TEST(ShapeOverlapCrossCheck, CircleAndBox)
{
    Dice dice(kSeed + 3);
    Tally tally;
    for (int i = 0; i < kCases; ++i) {
        RefCircle refA;
        RefBox refB;
        const auto a = dice.circle(refA);
        const auto b = dice.aaRect(refB);
        tally.add(separation(refA, refB), *a, *b, i);
    }
    tally.expectSound();
}
