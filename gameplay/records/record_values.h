#pragma once
// Names and numbers read from the players' record files, whose text may be anything:
// hand-edited, cut short or written by an older version. Every record file reads its
// names and numbers through these, so the same name is cut the same way in each file
// and no absurd number reaches a score, a medal or a sum.
#include <cstdint>
#include <string>

class XmlElement;

namespace records {

// A name is at most this many bytes once read.
constexpr std::size_t maxNameBytes = 64;

// A best time of a level that was never finished: larger than any real time, so any
// real time beats it.
constexpr int noTimeCs = 100000000;
constexpr int centisPerSecond = 100;
constexpr int noTimeSeconds = noTimeCs / centisPerSecond;
// Real best times lie in 1..noTimeCs; anything else in a file means no time.
constexpr int shortestTimeCs = 1;

// Counts kept in a file are taken into 0..maxCount, and summed as Total.
constexpr int maxCount = 1000000000;
using Total = std::int64_t;

// Seconds of play are taken into 0..maxPlayTime.
constexpr double maxPlayTime = 1e10;

// The name without control characters (C0, DEL and C1), cut to maxNameBytes at the
// start of a UTF-8 character.
std::string cleanName(const std::string& name);

// The attribute as a clean name; "" when absent. A name that had to be cleaned is
// logged with the file it came from.
std::string readName(const XmlElement& element, const char* attribute, const std::string& file);

// Whole seconds of a time in centiseconds, rounded up.
int secondsRoundedUp(int centis);
// True when centis can be a real best time.
bool isRealTime(int centis);

// The attribute taken into 0..maxCount; 0 when absent or unreadable.
int readCount(const XmlElement& element, const char* attribute, const std::string& file);

// The attribute taken into 0..maxPlayTime; 0 when absent or unreadable.
double readPlayTime(const XmlElement& element, const char* attribute, const std::string& file);

} // namespace records
