#pragma once
// How two touching entities of the collision pass react: the player always reacts
// first; between two others the entity found in the cell reacts before the one whose
// turn it is. Shared by the grid levels and by the list of entities too large for any
// level, so both keep the same order.
class Entity;

// outer is the entity whose turn it is, found the one it meets in a cell. A thing that
// reacts only to the goo is left alone by the player here: its own turn tests the
// player, and a pair reacts once per frame.
void reactPair(Entity* outer, Entity* found, const Entity* player);

// The whole turn of a thing that reacts only to the goo: the player, if it touches it,
// reacts first.
void reactWithPlayer(Entity* gooOnly, Entity* player);
