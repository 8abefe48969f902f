// The text of "entitydefs.xml".
#pragma once

#include "content/tool/definitions.h"
#include "content/tool/entity_definitions.h"
#include "content/tool/picture.h"

#include <optional>
#include <string>
#include <vector>

namespace art {

// The game reads a still picture's cell by its number, worked out here from the
// pictures. A definition showing a picture, cell or animation that is not drawn, or
// reacting to a kind that is not defined, gives no text and a message on stderr: the
// tables need mending.
std::optional<std::string> entityDefsXml(const std::vector<EntityDefinition>& definitions,
                                         const std::vector<PictureDef>& pictures,
                                         const std::vector<AnimationDefinition>& animations);

} // namespace art
