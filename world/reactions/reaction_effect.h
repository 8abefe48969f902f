#pragma once
// What an entity does to, or because of, another that it touches. The codes are those
// of the data files' keywords.
#include <cstdint>
#include <string>

enum ReactionEffect : int32_t {
    kEffectNone = 0,              // "none"
    kEffectEat = 1,               // "eat"
    kEffectBounce = 2,            // "bounce"
    kEffectSlide = 3,             // "slide"
    kEffectDamage = 4,            // "damage"
    kEffectDestroySelf = 5,       // "destroyself"
    kEffectDamageDestroySelf = 6, // "damagedestroyself"
};

// The keyword's code; any other text gives kEffectNone.
ReactionEffect parseReactionEffect(const std::string& text);
// False when the text is no effect keyword.
bool isReactionEffectKeyword(const std::string& text);
