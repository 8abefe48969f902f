/*
 * Turns keyword text into effect codes through one table, which both the parser and the keyword
 * check search, so the two cannot disagree about what counts as a keyword.
 */
#include "world/reactions/reaction_effect.h"

namespace {

struct EffectKeyword {
    const char* text;
    ReactionEffect code;
};

const EffectKeyword kEffectKeywords[] = {
    {"none", kEffectNone},
    {"eat", kEffectEat},
    {"bounce", kEffectBounce},
    {"slide", kEffectSlide},
    {"damage", kEffectDamage},
    {"destroyself", kEffectDestroySelf},
    {"damagedestroyself", kEffectDamageDestroySelf},
};

// The match is exact, case included: "Eat" finds nothing.
const EffectKeyword* findKeyword(const std::string& text)
{
    for (const EffectKeyword& keyword : kEffectKeywords) {
        if (text == keyword.text)
            return &keyword;
    }
    return nullptr;
}

} // namespace

// "none" and unknown text give the same code; isReactionEffectKeyword tells them apart.
ReactionEffect parseReactionEffect(const std::string& text)
{
    const EffectKeyword* keyword = findKeyword(text);
    return keyword ? keyword->code : kEffectNone;
}

bool isReactionEffectKeyword(const std::string& text)
{
    return findKeyword(text) != nullptr;
}
