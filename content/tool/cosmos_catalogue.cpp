#include "content/tool/area_catalogue.h"

namespace art {

AreaArt cosmosArt()
{
    return {};
}

} // namespace art
