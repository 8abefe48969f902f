#include "world/kinds/entity_police_car.h"

#include "framework/gfx/image_maps.h"
#include "framework/gfx/sprite.h"

namespace {

constexpr double kFlashesPerSecond = 4.511744;
const char* const kLightMap = "policelight";
// The light sits a little forward of the centre, to one side, as shares of the car's
// larger dimension; it is drawn at a share of the car's width.
constexpr double kLightForward = 0.05;
constexpr double kLightAside = 0.1;
constexpr double kLightSize = 0.3;

} // namespace

EntityPoliceCar::EntityPoliceCar(EntityDef* def, WorldHost* game)
    : Entity(def, game),
      flashRate_(kFlashesPerSecond),
      lightMap_(ImageMaps::findMap(kLightMap)),
      lightSprite_(std::make_unique<Sprite>())
{
    lightSprite_->setImage(lightMap_);
    lightSprite_->setCell(0);
}

EntityPoliceCar::~EntityPoliceCar() = default;

// A frame that counts no flash, or two, leaves the light where it is.
void EntityPoliceCar::update()
{
    Entity::update();
    if (firstPhase_)
        return;
    if (lightSide_ == kLightOff)
        lightSide_ = kLightSideOne;
    else if (flashRate_.count() == 1)
        lightSide_ = lightSide_ == kLightSideOne ? kLightSideTwo : kLightSideOne;
}

void EntityPoliceCar::draw(const ViewTransform* view)
{
    Entity::draw(view);
    if (lightSide_ == kLightOff || !view)
        return;
    const double m = maxDimension_;
    Vector2 offset(kLightForward * m, (lightSide_ == kLightSideOne ? kLightAside : -kLightAside) * m);
    offset.setAngle(offset.angle() + angle_);
    lightSprite_->setAdditive(true);
    lightSprite_->setSize(kLightSize * width_);
    lightSprite_->setPosition(position_ + offset);
    lightSprite_->draw(*view);
}
