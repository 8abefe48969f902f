#pragma once
// The path of a pathfollow controller element: one segment per "pair" child, in
// document order, resampled once read.
#include <memory>

class CurvePath;
class XmlElement;

// Null, with a log line, when the element has no "pair": such a path has nowhere to go.
std::unique_ptr<CurvePath> readCurvePath(const XmlElement& controller);
