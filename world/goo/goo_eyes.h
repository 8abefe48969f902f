#pragma once
// Where the goo's eyes sit and how large they are, under the cheats that change them.
#include "framework/core/vector2.h"

class WorldCheats;

// The classic art's eyes, in shares of the goo's width.
struct ClassicEyeLayout {
    // Between the two eyes' centres; 0 puts both at one place.
    double spacing;
    // The eye size before the big-eyes cheat.
    double eyeSize;
    double drawnEyeSize;
    double pupilSize;
};

ClassicEyeLayout classicEyeLayout(WorldCheats& cheats);

// The new art's left eye, ahead of the goo's centre (x) and to its side (y), in units
// of the body's width; the right eye mirrors it across the heading.
Vector2 faceEyeOffset(WorldCheats& cheats);
// The factor on the eyes', pupils' and lids' scale.
double faceEyeScale(WorldCheats& cheats, double bigEyeScale, double smallEyeScale);

// The pupils' wanted angles relative to the head, each in -180 .. 180, limited to a
// half turn either side; a target behind the head turns both to the same side.
void limitPupilAngles(double& left, double& right);
