#include "content/tool/area_catalogue.h"

namespace art {

AreaArt cityArt()
{
    return {};
}

} // namespace art
