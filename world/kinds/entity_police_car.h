#pragma once
// A police car: once its first phase is over its roof light flashes, alternating
// between its two sides about four and a half times a second.
#include "framework/core/rate_counter.h"
#include "world/entities/entity.h"

#include <memory>

class ImageMap;
class Sprite;

class EntityPoliceCar : public Entity {
public:
    // Which side of the roof is lit.
    static constexpr int32_t kLightOff = 0;
    static constexpr int32_t kLightSideOne = 1;
    static constexpr int32_t kLightSideTwo = 2;

    EntityPoliceCar(EntityDef* def, WorldHost* game);
    ~EntityPoliceCar() override;

    void update() override;
    void draw(const ViewTransform* view) override;

    int32_t getLightSide() const { return lightSide_; }

private:
    RateCounter flashRate_;
    // Null when the art has no "policelight"; the light then shows nothing.
    ImageMap* lightMap_;
    std::unique_ptr<Sprite> lightSprite_;
    int32_t lightSide_ = kLightOff;
};
