#include "content/tool/area_catalogue.h"

namespace art {

AreaArt oceanArt()
{
    return {};
}

} // namespace art
