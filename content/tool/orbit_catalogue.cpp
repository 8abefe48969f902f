#include "content/tool/area_catalogue.h"

namespace art {

AreaArt orbitArt()
{
    return {};
}

} // namespace art
