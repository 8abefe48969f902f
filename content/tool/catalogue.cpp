#include "content/tool/catalogue.h"

namespace art {

std::vector<PictureDef> pictureCatalogue()
{
    return {mouseArrow(), mouseHand(), mouseCaret(), particleSheet(), labBackdrop(), guiSheet()};
}

} // namespace art
