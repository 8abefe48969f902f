/*
 * Turns the pair children of a pathfollow controller into a sampled curve that the caller owns, or
 * gives null when there are none.
 */
#include "world/paths/curve_path_reader.h"

#include "backend/kptk.h"
#include "framework/data/xml_element.h"
#include "world/paths/curve_path.h"

namespace {

const char* const kPairTag = "pair";

// Every attribute the pair leaves out is 0.
CurvePathSegment readSegment(const XmlElement& pair)
{
    CurvePathSegment segment;
    pair.getDouble("x1", segment.start.x);
    pair.getDouble("y1", segment.start.y);
    pair.getDouble("x2", segment.end.x);
    pair.getDouble("y2", segment.end.y);
    // The coef values are offsets from their own end point, not positions: x1 = 10 with coefx1 = 5
    // puts the first control point at x = 15.
    pair.getDouble("coefx1", segment.startControl.x);
    pair.getDouble("coefy1", segment.startControl.y);
    pair.getDouble("coefx2", segment.endControl.x);
    pair.getDouble("coefy2", segment.endControl.y);
    return segment;
}

} // namespace

std::unique_ptr<CurvePath> readCurvePath(const XmlElement& controller)
{
    auto path = std::make_unique<CurvePath>();
    XmlElement walker = controller;
    walker.resetChildIteration();
    for (XmlElement pair = walker.nextChild(kPairTag); pair.isValid(); pair = walker.nextChild(kPairTag))
        path->addSegment(readSegment(pair));
    if (path->getSegmentCount() == 0) {
        KPTK::logText("Paths: a pathfollow controller has no <pair>; it has no path, so it never moves its entity");
        return nullptr;
    }
    // Sampling covers only the segments added so far, so it has to follow the loop; without it
    // pointAt would give (0, 0).
    path->buildSamples();
    return path;
}
