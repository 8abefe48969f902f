#include "content/tool/area_catalogue.h"

namespace art {

AreaArt parkArt()
{
    return {};
}

} // namespace art
