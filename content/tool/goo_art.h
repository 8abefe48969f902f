// The player's grey goo. The game multiplies the goo's colour of the moment into its
// body, head and lids, so those are drawn in light greys, leaving room above them for
// white highlights; its eyes and pupils keep their own colours.
//
// Classic look: the body is the "greygoo" definition's own picture, drawn as wide as
// the goo; the eyes ("eyeball", and "eyeballm1" to "eyeballm3" each half the one
// before, so an eye is always drawn from a picture near its shown size), the pupils
// ("pupil") and the lids (the "eyeblink" frames, cut from "gooblink") are drawn over
// it, each filling its own square picture.
//
// New look: every part is drawn at one scale, a goo 240 world units wide being drawn
// a pixel per unit, with the body 200 across. The body plays "newgoo" and turns
// slowly; the head ("goohead") and the eyes ("gooeyes", "goopupils", the "eyelid"
// frames) swing round to where the goo travels; "shadowcircle1" lies under it all.
#pragma once

#include "content/tool/picture.h"

#include <vector>

namespace art::goo {

// The new look's measures, in pixels of its pictures.
constexpr float bodyRadius = 100;
constexpr float eyeAhead = 34;   // the eyes' centres ahead of the goo's centre
constexpr float eyeApart = 19;   // and either side of its heading
constexpr float eyeRadius = 22;  // big, so the two eyes overlap a little
constexpr float pupilReach = 12; // how far a pupil always sits from its eye's centre
constexpr float pupilRadius = 8; // leaving a rim of white however it looks
constexpr int eyeCell = 56;
constexpr int pupilCell = 20;

// The tints the game multiplies in start from these.
const Rgba bodyLight = hex(0xd3d9e0);
const Rgba bodyEdge = hex(0xa7b0bb);
const Rgba classicBody = hex(0xcdd3da);
const Rgba eyeRim = hex(0x2a3340);
const Rgba pupilInk = hex(0x1d2430);

PictureDef classicBodyPicture();
std::vector<PictureDef> classicEyePictures(); // "eyeball" .. "eyeballm3", then "pupil"
PictureDef classicLidPicture();
PictureDef bodyFramesPicture();
PictureDef lookPicture(); // the new look's head, eyes, pupils, lids and shadow

// The eye and lid cells of the new look, in the order "lookPicture" lists them.
std::vector<CellDef> lookEyeCells();

// The outline of an upper lid over an eye of `radius` at `centre`, its top towards
// -y: `closed` 0 covers nothing, 1 the whole eye. The lid's edge sags a little, as
// a lid's does.
std::vector<Vec2> lidOutline(Vec2 centre, float radius, float closed);
// The edge alone, from one side to the other, for the lashes.
std::vector<Vec2> lidEdge(Vec2 centre, float radius, float closed);

// How far each lid frame is closed; a blink plays them forth and back, quick at
// first and slowing as the lid meets the lower edge.
constexpr float lidClosure[] = {0.3f, 0.6f, 0.85f, 1.0f};

} // namespace art::goo
