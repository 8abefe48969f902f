/*
 * Picks the name the eaten pop-up shows and divides it over the lines. The laser dolphin's kind
 * takes a table row chosen by a random fraction; other kinds keep their display name. The layout
 * tries one line, splits a wider name in two and shortens what still overflows, with the widths
 * coming from the caller's measure.
 */
#include "gameplay/play/eaten_display_names.h"

#include "framework/core/random.h"

#include <algorithm>
#include <cstddef>

namespace {

// The bounds must rise down the table, since the search stops at the first match. A row's share is
// the gap from the bound before it: 0.20 for the first, 0.04 for Darwyn.
struct NameBound {
    double below;
    const char* name;
};

// The first row whose bound lies above r names the dolphin.
constexpr NameBound kDolphinNames[] = {
    {0.20, "Laser Dolphin"},
    {0.24, "Darwyn"},
    {0.28, "Army Dolphin"},
    {0.32, "Agent Fins"},
    {0.36, "Happy Blaster"},
    {0.40, "Deadly Dolphin"},
    {0.44, "Flippers"},
    {0.48, "Dorsal Death"},
    {0.52, "Dolphin With Laser"},
    {0.56, "Navy Dolphin"},
    {0.60, "Cyborg Dolphin"},
    {0.64, "Dolphin With Freakin' Lasers"},
    {0.68, "Dr. Dorsal"},
    {0.72, "Mr. Laser"},
    {0.76, "Mrs. Laser"},
    {0.80, "Weaponized Smiles"},
    {0.84, "Aquatic Nuzzler"},
    {0.88, "Aqua Laser"},
    {0.92, "Ultra Lazer"},
    {0.94, "Salsa the Dolphin"},
    {0.96, "Lettuce the Dolphin"},
    {0.98, "Apples"},
};
const char* const kLastDolphinName = "Sandwich the Dolphin";
const char* const kLaserDolphin = "laserdolphin";
const char* const kCutMark = "...";

// A UTF-8 continuation byte never starts a character, so no cut falls before one.
bool startsCharacter(const std::string& text, std::size_t at)
{
    constexpr unsigned char kContinuationMask = 0xC0;
    constexpr unsigned char kContinuation = 0x80;
    return at >= text.size() || (static_cast<unsigned char>(text[at]) & kContinuationMask) != kContinuation;
}

// Moves at least one byte on, so an empty text gives 1, past its end; callers must allow for that.
std::size_t nextCharacter(const std::string& text, std::size_t at)
{
    do
        ++at;
    while (!startsCharacter(text, at));
    return at;
}

// The length of the longest start of text, whole characters only, for which fits holds;
// 0 when not even the first character does.
template <typename Fits> std::size_t longestFittingStart(const std::string& text, Fits fits)
{
    // The search ends at the first start that fails, so it relies on widths not shrinking as
    // characters are added.
    std::size_t best = 0;
    for (std::size_t end = nextCharacter(text, 0); end <= text.size(); end = nextCharacter(text, end)) {
        if (!fits(end))
            break;
        best = end;
        if (end == text.size())
            break;
    }
    return best;
}

std::string cutToFit(const std::string& line, const MeasureText& measure, bool tight, int width)
{
    if (line.empty() || measure(line, tight) <= width)
        return line;
    // The mark counts towards the width: with every character 10 wide and a width of 170, 14
    // characters stay before the dots. When not even one fits, the dots stand alone.
    const std::size_t keep = longestFittingStart(
        line, [&](std::size_t end) { return measure(line.substr(0, end) + kCutMark, tight) <= width; });
    return line.substr(0, keep) + kCutMark;
}

} // namespace

std::string laserDolphinName(double r)
{
    for (const NameBound& bound : kDolphinNames) {
        if (r < bound.below)
            return bound.name;
    }
    return kLastDolphinName;
}

std::string eatenDisplayName(const std::string& kindName, const std::string& displayName)
{
    if (kindName == kLaserDolphin)
        return laserDolphinName(random01());
    return displayName;
}

EatenNameLines layOutEatenName(const std::string& name, const MeasureText& measure, int lineWidth, int boxWidth)
{
    EatenNameLines lines;
    if (measure(name, false) <= lineWidth) {
        lines.single = name;
        return lines;
    }
    const std::size_t blank = name.find(' ');
    if (blank != std::string::npos) {
        lines.first = name.substr(0, blank);
        lines.second = name.substr(blank + 1);
        lines.tight = measure(lines.first, false) > lineWidth || measure(lines.second, false) > lineWidth;
    } else {
        // One long word: as much as fits on the first line, at least one character.
        lines.tight = true;
        std::size_t split =
            longestFittingStart(name, [&](std::size_t end) { return measure(name.substr(0, end), true) <= lineWidth; });
        // A split of 0 would leave the first line empty; the min keeps an empty name within its
        // length.
        if (split == 0)
            split = std::min(nextCharacter(name, 0), name.size());
        lines.first = name.substr(0, split);
        lines.second = name.substr(split);
    }
    lines.first = cutToFit(lines.first, measure, lines.tight, boxWidth);
    lines.second = cutToFit(lines.second, measure, lines.tight, boxWidth);
    return lines;
}
