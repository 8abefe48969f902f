#include "content/tool/area_catalogue.h"

namespace art {

AreaArt picnicArt()
{
    return {};
}

} // namespace art
