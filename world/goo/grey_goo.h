#pragma once
// The player's creature. On top of an ordinary entity it is steered by the player's
// controller, keeps a smoothed point its eyes look at, blinks, takes a tint from what
// it has just eaten, plays "puff" on every meal and "yumyum" after a large one, stays
// softly inside the level, honours the cheats that touch the player, and shows the
// best prey near it with an arrow at its rim and corner marks around the prey. It is
// drawn with the classic art (its own sprite and separate eyes) or with the new art's
// face (VisualRepGoo).
#include "framework/core/vector2.h"
#include "world/entities/entity.h"
#include "world/goo/goo_meal.h"
#include "world/goo/goo_target.h"

#include <array>
#include <memory>

class AnimationDef;
class ImageCell;
class ImageMap;
class VisualRepGoo;
class WorldSound;

class GreyGoo : public Entity {
public:
    // The share of the goo's width that the new art's body fills (1 / 1.2).
    static constexpr double kBodyScale = 0.8333333333333334;
    static constexpr int kLeft = 0;
    static constexpr int kRight = 1;

    // definition: the "greygoo" definition; world: the play screen (null: the
    // installed host). The goo makes and attaches its own controller.
    GreyGoo(EntityDef* definition, WorldHost* world);
    // Clears the play screen's player when it is this goo.
    ~GreyGoo() override;

    void burst() override;
    void getEffectColour(float& r, float& g, float& b, float& a) override;
    float getSizeLoudness() override;
    void playDamageSound() override;
    void playEatenSound() override;
    void resetColour() override;
    void react(Entity* other) override;
    // Books the meal (its tint, "puff", the recent meals, the play screen's tally)
    // and eats; a meal the entity would refuse books nothing.
    void eatEntity(Entity* victim) override;
    void takeDamage(Entity* attacker) override;
    void update() override;
    void draw(const ViewTransform* view) override;

    virtual void updateMealSound();
    // Where the classic pupils look from point: toward the look point, no longer than 1.
    virtual Vector2 getLookOffset(Vector2 point);
    virtual double nextBlinkInterval();

    // The point the eyes aim at: the best prey of the last draw, else a wander point.
    Vector2 getLookTarget() const { return lookTarget_; }
    double getBodyScale() const { return kBodyScale; }
    // The play screen stops it when the level is won; null when the bank lacks it.
    WorldSound* getYumYumSound() const { return yumYumSound_; }
    // Pulls a goo that sticks out of the level back toward the edge.
    void keepInsideLevel();

    // State the play screen and the tests read.
    const EntityColour& getGooColour() const { return gooColour_; }
    const Meals& getMeals() const { return meals_; }
    double getRecentMeals() const { return recentMeals_; }
    double getTimeSinceYumYum() const { return timeSinceYumYum_; }
    Vector2 getLookPoint() const { return lookPoint_; }
    Vector2 getWanderPoint() const { return wanderPoint_; }
    const TargetTrack& getTargetTrack() const { return track_; }
    VisualRepGoo* getLook() const { return look_.get(); }
    Sprite& getEyeSprite(int side) { return *eyeSprites_[side]; }
    Sprite& getPupilSprite(int side) { return *pupilSprites_[side]; }
    Sprite& getBlinkSprite(int side) { return *blinkSprites_[side]; }

private:
    using SpritePair = std::array<std::unique_ptr<Sprite>, 2>;

    // The conditions under which the entity's eating refuses.
    bool wouldEat(const Entity* victim) const;
    void bookMeal(Entity* victim);
    bool isLevelCompletePlaying() const;
    void updateSprites();
    void updateWander(double dt);
    void updateLookPoint(double dt);
    void updateBlink(double dt);
    void updateTint(double dt);
    void updateLook();
    void drawClassicEyes(const ViewTransform& view);
    void drawShadow(const ViewTransform& view);
    void updateTarget();
    void drawTargetIndicator(const ViewTransform& view);
    void drawReticle(const ViewTransform& view, double alpha);

    std::unique_ptr<VisualRepGoo> look_;
    SpritePair eyeSprites_;
    SpritePair pupilSprites_;
    SpritePair blinkSprites_;
    AnimationDef* blinkAnimation_ = nullptr;
    std::unique_ptr<Sprite> reticleSprite_;
    // The target indicator's arrow, drawn straight from its map.
    ImageMap* arrow_ = nullptr;
    Vector2 lookPoint_;
    double wanderInterval_ = 1.0;
    double wanderTimer_ = 0.0;
    Vector2 wanderPoint_;
    double blinkTimer_ = 0.0;
    double blinkInterval_ = 0.0;
    WorldSound* puffSound_ = nullptr;
    EntityColour gooColour_;
    Meals meals_;
    TargetTrack track_;
    Vector2 lookTarget_;
    double rainbowHue_ = 0.0;
    ImageCell* shadowCell_ = nullptr;
    Vector2 shadowOffset_;
    Vector2 shadowShift_;
    Vector2 shadowScale_;
    double shadowAlpha_ = 0.0;
    WorldSound* yumYumSound_ = nullptr;
    double timeSinceYumYum_ = 0.0;
    double recentMeals_ = 0.0;
};
