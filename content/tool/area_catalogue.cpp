/*
 * Gathers the art of eight areas into one list, built anew on each call.
 */
#include "content/tool/area_catalogue.h"

namespace art {

std::vector<AreaArt> everyAreaArt()
{
    return {outsideArt(), picnicArt(), oceanArt(), parkArt(), cityArt(), skyArt(), orbitArt(), cosmosArt()};
}

} // namespace art
