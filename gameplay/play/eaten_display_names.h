#pragma once
// What the eaten pop-up calls a thing, and how a name too wide for one line is laid
// out over the pop-up's two lines.
#include <functional>
#include <string>

// The laser dolphin answers to many names; r is a fraction in [0, 1].
std::string laserDolphinName(double r);

// The kind's name as the player reads it; the laser dolphin draws one of its names
// from the game's random numbers, every other kind leaves them untouched.
std::string eatenDisplayName(const std::string& kindName, const std::string& displayName);

struct EatenNameLines {
    // The whole name on the middle line; empty when the name is split.
    std::string single;
    std::string first;
    std::string second;
    // The two lines with the font's letter spacing one pixel tighter.
    bool tight = false;

    bool isSplit() const { return !first.empty() || !second.empty(); }
};

// The width of a text in pixels, at the font's own letter spacing or one pixel tighter.
using MeasureText = std::function<int(const std::string& text, bool tight)>;

// A name at most lineWidth wide stays on one line. A wider one is split at its first
// blank, and both lines are drawn tighter when either is wider than lineWidth. A name
// without a blank is broken after as much of it as fits lineWidth, drawn tighter. A
// line still wider than boxWidth is cut to fit, with "..." at the cut.
EatenNameLines layOutEatenName(const std::string& name, const MeasureText& measure, int lineWidth, int boxWidth);
