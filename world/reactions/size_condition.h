#pragma once
// How the other entity's area compares with one's own, as reaction tables and
// controllers' filters ask it. The codes are those of the data files' keywords.
#include <cstdint>
#include <string>

class Entity;

enum SizeCondition : int32_t {
    kConditionNone = 0,         // "none": never holds
    kConditionAll = 1,          // "all": always holds
    kConditionSmaller = 2,      // "smaller": the other is smaller
    kConditionSmallerEqual = 3, // "smallerequal"
    kConditionLarger = 4,       // "larger": the other is larger
    kConditionLargerEqual = 5,  // "largerequal"
};

// The other's area against self's; an unknown code never holds.
bool testCondition(SizeCondition condition, const Entity* self, const Entity* other);
// The keyword's code; any other text gives kConditionNone.
SizeCondition parseCondition(const std::string& text);
// False when the text is no condition keyword.
bool isConditionKeyword(const std::string& text);
