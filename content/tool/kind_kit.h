// The words every area's list of kinds is written in: how a kind is drawn, how it
// turns, and the reactions most kinds share, so that an area's file holds only what
// its own kinds are.
#pragma once

#include "content/tool/entity_definitions.h"

#include <string>
#include <vector>

namespace art {

// The player's kind, as the other kinds' reactions name it.
inline const char* const gooKind = "greygoo";

constexpr double roundCoverage = 0.785; // a circle's share of its box

// A kind shown as a still picture: a cell of a picture, both named after the kind,
// or a cell named like its picture, or any cell of any picture.
EntityDefinition still(const std::string& name);
EntityDefinition still(const std::string& name, const std::string& picture);
EntityDefinition still(const std::string& name, const std::string& picture, const std::string& cell);

// A kind that plays an animation, named after the kind or not.
EntityDefinition animated(const std::string& name);
EntityDefinition animated(const std::string& name, const std::string& animation);

// A kind the goo eats, making no sound but its eating: its look (from still() or
// animated(), or a still picture named after it), its particles' colour, the share of
// its box it covers and what it touches with. The passive kinds are little more.
EntityDefinition food(EntityDefinition kind, const char* eaten, Rgba colour, double coverage,
                      std::vector<HitShape> shapes);
EntityDefinition food(const std::string& name, const char* eaten, Rgba colour, double coverage,
                      std::vector<HitShape> shapes);

// A body that knocks into others of its kind and swallows a goo smaller than itself:
// rocks, moons and planets, stars and galaxies.
EntityDefinition jostlingBody(EntityDefinition kind, const char* eaten, Rgba colour, double coverage, double hitRadius);

// Swimmers, walkers and craft face where they go, turning smoothly.
void facesAhead(EntityDefinition& d, double degreesPerSecond);

// What every living kind does to the goo: eat it once it is the smaller.
Reaction eatsSmallerGoo();

Reaction eatsSmaller(const std::string& kind);
Reaction eatsAnythingSmaller();
Reaction jostles(const std::string& kind);
Reaction ignores(const std::string& kind);
// A danger that hurts a goo smaller than itself instead of eating it.
Reaction hurtsSmallerGoo();
// A shot or a drop: it hurts the goo it touches, whatever their sizes, and is gone.
Reaction hurtsGooAndIsGone();

} // namespace art
