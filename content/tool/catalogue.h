// Every picture the game ships, described as data, with the tiles, animations and
// kinds of thing made of them. Adding art means adding a function here and listing it
// in pictureCatalogue() (and contentCatalogue() for tiles, animations and kinds).
#pragma once

#include "content/tool/definitions.h"
#include "content/tool/entity_definitions.h"
#include "content/tool/picture.h"
#include "content/tool/screen_picture.h"

#include <vector>

namespace art {

// The mouse pointer pictures; the pixel the pointer sits on is (0, 0) on the
// arrow, (12, 1) on the hand and (7, 6) on the text caret.
PictureDef mouseArrow();
PictureDef mouseHand();
PictureDef mouseCaret();

// 32 x 32 particle sprites, white so the particle layer can tint them, at the cells
// the world asks for: 0 sparkle, 1 fire, 2 victory burst, 3 puff (smoke, glows,
// digestion, the goo's burst, the victory tally), 4 bubble (spare), 5 debris (damage,
// bursts, soil trails), 6 droplet and 7 spark (spares).
PictureDef particleSheet();

// The laboratory's tiled wall, a JPEG with its mask.
PictureDef labBackdrop();

// The widgets' pieces: buttons, check boxes, scroll arrows, the slider, group box
// frames and the dialog frame's corner, in one sheet.
PictureDef guiSheet();

// The laboratory's tiles, 64 world units drawn from 128 pixels. A layer of nothing but
// one tile is drawn as that tile's whole picture repeated, so the tiles that fill their
// square have pictures of their own: the grid-paper floor, the middle of a pegboard
// wall and the rippling water's four frames. The walls' and the spilt water's edges
// and corners share one sheet.
PictureDef labFloorTile();
PictureDef labWallTile();
PictureDef labTileSheet();
std::vector<PictureDef> labWaterFrames();
std::vector<TileDefinition> labTileDefinitions();
std::vector<AnimationDefinition> labAnimations();

// The player's grey goo in both its looks (goo_art.h tells which picture is which),
// the animations of its body and lids, and its definition "greygoo".
std::vector<PictureDef> gooPictures();
std::vector<AnimationDefinition> gooAnimations();
EntityDefinition gooDefinition();

// The marks over the world: the corner mark and the arrow that show the goo's best
// prey, both drawn white for the prey's colour to tint, and the police car's light.
PictureDef reticlePicture();
PictureDef arrowPicture();
PictureDef policeLightPicture();

// The laboratory's creatures and things (lab_creatures.h): a picture each, the
// animations some of them play, and their definitions.
std::vector<PictureDef> labCreaturePictures();
std::vector<AnimationDefinition> labCreatureAnimations();
std::vector<EntityDefinition> labCreatureDefinitions();

// The play screen's heads-up panels, the growth bar's pieces and the eaten pop-up's
// plate, in one sheet always loaded.
PictureDef hudSheet();

// The pictures beside the laboratory levels' tips, "tip_soil", "tip_bacteria",
// "tip_blood" and "tip_amoeba", each loaded only for its level.
std::vector<PictureDef> tipPictures();

// The menus' picture buttons and icons, the level buttons' glow and the medals, in the
// sheet "menus", always loaded (menu_art.h).
PictureDef menuSheet();

// The studio's mark that the logo screens show, "ostrellogo", loaded only while they
// are up.
PictureDef studioLogo();

// The pictures of the screens around a level, in the sheet "results", always loaded:
// the endurance menu's mode buttons "endurance_bacteria", "endurance_fish" and
// "endurance_space" (128 x 128), the gallery's "questionmark" (128 x 128) and the
// paging arrows "big_arrow_button_left" and "big_arrow_button_right" (96 x 96).
PictureDef resultSheet();

std::vector<PictureDef> pictureCatalogue();

// The main menu's background "mainpage1366" and the level select's map
// "levelscreen1366", 1366 x 768 each, shipped in chunks (screen_picture.h).
ScreenPicture mainPagePicture();
ScreenPicture levelMapPicture();
std::vector<ScreenPicture> screenPictures();

// The comic pages, 1024 x 768 each, as the comic window draws them: each a single
// picture "<name>.jpg" in each art set's folder, named by a level's comic element
// ("comic1ipad" to "comic3ipad", the first level's opening) or by the end of the
// last level ("comic10ipad", the goo among the stars).
std::vector<ScreenPicture> labComicPages();
ScreenPicture endComicPage();
std::vector<ScreenPicture> comicPages();

struct Catalogue {
    std::vector<PictureDef> pictures;
    std::vector<TileDefinition> tiles;
    std::vector<AnimationDefinition> animations;
    std::vector<EntityDefinition> entities;
    std::vector<ScreenPicture> screens;
    std::vector<ScreenPicture> pages; // shipped whole, one picture file each
};

Catalogue contentCatalogue();

} // namespace art
