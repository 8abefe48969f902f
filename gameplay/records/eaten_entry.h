#pragma once
// One kind of thing the goo has eaten, how many, and the picture that shows the kind:
// what a player's eaten records keep per kind, and what a level's tally keeps.
class EntityDef;
class ImageMap;

struct EatenPicture {
    // Not owned; null when the kind has nothing to show.
    ImageMap* imageMap = nullptr;
    int cell = 0;
    bool flipX = false;
    bool flipY = false;
};

// The picture a kind shows where no entity of it is at hand: its still picture, else
// the first frame of its animation, else none.
EatenPicture pictureOfKind(const EntityDef& def);

struct EatenEntry {
    // Not owned; its name is the entry's key.
    const EntityDef* def = nullptr;
    int count = 0;
    EatenPicture picture;
};
