/*
 * Runs a table of texts through the parser and compares each result with a type constant: the nine
 * exact lower-case keywords get their own type, while a capital letter, a space at either end, an
 * empty text or a digit gives kNoType.
 */
#include "world/controllers/controller_type_parser.h"

#include "world/controllers/entity_controller.h"

#include <gtest/gtest.h>

TEST(ControllerTypeParser, KeywordsAreComparedExactly)
{
    struct Case {
        const char* text;
        int32_t type;
    } const cases[] = {
        {"greygoo", EntityController::kTypeGreyGoo},
        {"movedirection", EntityController::kTypeMoveDirection},
        {"pathfollow", EntityController::kTypePathFollow},
        {"attack", EntityController::kTypeAttack},
        {"evade", EntityController::kTypeEvade},
        {"stayinlevel", EntityController::kTypeStayInLevel},
        {"leavelevel", EntityController::kTypeLeaveLevel},
        {"stationary", EntityController::kTypeStationary},
        {"avoid", EntityController::kTypeAvoid},
        {"Attack", EntityController::kNoType},
        {" attack", EntityController::kNoType},
        {"avoid ", EntityController::kNoType},
        {"", EntityController::kNoType},
        {"3", EntityController::kNoType},
    };
    const ControllerTypeParser parser;
    for (const Case& c : cases)
        EXPECT_EQ(parser.parseControllerType(c.text), c.type) << '"' << c.text << '"';
    // The table compares with the constants by name and would still pass after a renumbering, so
    // two values are pinned here.
    EXPECT_EQ(EntityController::kTypeMoveDirection, 1);
    EXPECT_EQ(EntityController::kTypeAvoid, 8);
}
