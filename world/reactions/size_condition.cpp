/*
 * Compares the areas of two entities under a condition code, and maps keyword text to those codes
 * through one table that the parser and the keyword check share.
 */
#include "world/reactions/size_condition.h"

#include "world/entities/entity.h"

namespace {

struct ConditionKeyword {
    const char* text;
    SizeCondition code;
};

const ConditionKeyword kConditionKeywords[] = {
    {"none", kConditionNone},       {"all", kConditionAll},
    {"smaller", kConditionSmaller}, {"smallerequal", kConditionSmallerEqual},
    {"larger", kConditionLarger},   {"largerequal", kConditionLargerEqual},
};

const ConditionKeyword* findKeyword(const std::string& text)
{
    for (const ConditionKeyword& keyword : kConditionKeywords) {
        if (text == keyword.text)
            return &keyword;
    }
    return nullptr;
}

} // namespace

// Both areas are read before the switch, so neither pointer may be null, even for kConditionAll.
bool testCondition(SizeCondition condition, const Entity* self, const Entity* other)
{
    const double own = self->getArea();
    const double theirs = other->getArea();
    switch (condition) {
    case kConditionAll:
        return true;
    // The condition describes the other entity: with own 10 and theirs 4, kConditionSmaller holds
    // and kConditionLarger does not. Equal areas fail both.
    case kConditionSmaller:
        return theirs < own;
    case kConditionSmallerEqual:
        return theirs <= own;
    case kConditionLarger:
        return theirs > own;
    case kConditionLargerEqual:
        return theirs >= own;
    default:
        return false;
    }
}

// Unknown text ends up as a condition that never holds, just like "none"; isConditionKeyword tells
// the two apart.
SizeCondition parseCondition(const std::string& text)
{
    const ConditionKeyword* keyword = findKeyword(text);
    return keyword ? keyword->code : kConditionNone;
}

bool isConditionKeyword(const std::string& text)
{
    return findKeyword(text) != nullptr;
}
