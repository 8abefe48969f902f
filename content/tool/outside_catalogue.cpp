#include "content/tool/area_catalogue.h"

namespace art {

AreaArt outsideArt()
{
    return {};
}

} // namespace art
