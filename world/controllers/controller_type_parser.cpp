/*
 * Turns a controller keyword into its type code by searching a small fixed table from the top,
 * keeping no state between calls.
 */
#include "world/controllers/controller_type_parser.h"

#include "world/controllers/entity_controller.h"

namespace {

struct ControllerKeyword {
    const char* text;
    int32_t type;
};

// The order of the entries has no effect, since no keyword appears twice.
const ControllerKeyword kControllerKeywords[] = {
    {"greygoo", EntityController::kTypeGreyGoo},       {"movedirection", EntityController::kTypeMoveDirection},
    {"pathfollow", EntityController::kTypePathFollow}, {"attack", EntityController::kTypeAttack},
    {"evade", EntityController::kTypeEvade},           {"stayinlevel", EntityController::kTypeStayInLevel},
    {"leavelevel", EntityController::kTypeLeaveLevel}, {"stationary", EntityController::kTypeStationary},
    {"avoid", EntityController::kTypeAvoid},
};

} // namespace

int32_t ControllerTypeParser::parseControllerType(const std::string& text) const
{
    for (const ControllerKeyword& keyword : kControllerKeywords) {
        // Upper and lower case differ, so "Attack" matches no entry and ends at kNoType.
        if (text == keyword.text)
            return keyword.type;
    }
    return EntityController::kNoType;
}
