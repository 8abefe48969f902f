// Preview pictures for the artist: a picture of both sets, enlarged, on a light and
// on a dark checkerboard, so that edges, rims and shadows can be judged.
#pragma once

#include "content/tool/picture.h"

#include <vector>

namespace art {

Canvas contactSheet(const PictureDef& picture);

// A goo blob with two eyes: how creatures will wear the shared eye.
PictureDef eyeSample();

} // namespace art
