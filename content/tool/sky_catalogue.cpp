#include "content/tool/area_catalogue.h"

namespace art {

AreaArt skyArt()
{
    return {};
}

} // namespace art
