/*
 * Folds the entity list into one 64-bit number by feeding names, rounded coordinates and areas
 * through a running hash. The hash depends on order, so the same entities listed in another order
 * give another result.
 */
#include "gameplay/play/replay_digest.h"

#include "world/entities/entity.h"
#include "world/entities/entity_def.h"
#include "world/entity_list/entity_list.h"

#include <cmath>
#include <string>

namespace {

// FNV-1a, 64 bits.
constexpr uint64_t kOffsetBasis = 14695981039346656037ULL;
constexpr uint64_t kPrime = 1099511628211ULL;
constexpr int kByteBits = 8;
constexpr uint64_t kByteMask = 0xff;

class Digest {
public:
    void add(uint64_t value)
    {
        // Bytes are taken by shifting, lowest first, so the machine's byte order does not matter.
        for (size_t i = 0; i < sizeof(value); ++i) {
            hash_ ^= (value >> (i * kByteBits)) & kByteMask;
            hash_ *= kPrime;
        }
    }
    void add(const std::string& text)
    {
        for (unsigned char c : text) {
            hash_ ^= c;
            hash_ *= kPrime;
        }
        // The length marks where the text ends, so "ab" then "c" differs from "a" then "bc".
        add(static_cast<uint64_t>(text.size()));
    }
    // Rounded to the grid; a value too large to round (or not a number) counts as one
    // marker, so a runaway entity still gives a digest instead of undefined behaviour.
    void addQuantised(double value)
    {
        const double scaled = std::round(value * kDigestGrid);
        constexpr double kLimit = 9.0e18;
        // Negated so that a value that is not a number lands here too; the limit lies below the
        // largest int64_t, which keeps the cast defined.
        if (!(std::fabs(scaled) < kLimit)) {
            add(~uint64_t{0});
            return;
        }
        // Going through the signed type gives negative values a defined 64-bit pattern.
        add(static_cast<uint64_t>(static_cast<int64_t>(scaled)));
    }
    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = kOffsetBasis;
};

} // namespace

uint64_t worldDigest(const EntityList* list)
{
    Digest digest;
    if (!list)
        return digest.value();
    for (const std::unique_ptr<Entity>& entity : list->getEntities()) {
        const EntityDef* def = entity->getDef();
        digest.add(def ? def->name : std::string());
        const Vector2 position = entity->getPosition();
        digest.addQuantised(position.x);
        digest.addQuantised(position.y);
        digest.addQuantised(entity->getArea());
    }
    digest.add(static_cast<uint64_t>(list->getCount()));
    return digest.value();
}
