#pragma once
// The new art's face of the player's goo: a slowly turning body, a head that swings
// toward where the goo travels, two eyes whose pupils look at the goo's look target,
// and lids that blink at random. Every part is drawn at one scale, the art being drawn
// for a goo 240 world units wide.
#include "world/goo/visual_rep.h"

#include <array>
#include <deque>

class AnimationDef;
class Sprite;

class VisualRepGoo : public VisualRep {
public:
    static constexpr int kKind = 2;
    static constexpr int kLeft = 0;
    static constexpr int kRight = 1;
    // The directions of travel the head averages.
    static constexpr size_t kHeadings = 10;

    VisualRepGoo();
    ~VisualRepGoo() override;

    void setRate(double rate) override;
    // Builds the parts with fresh random angles and blink interval; once per object.
    void reset() override;
    std::string getName() override;
    void preloadImages() override;
    bool isGooLook() override;
    void setPosition(Vector2 position) override;
    void setAngle(double degrees) override;
    void ignoreFiveValues(double a, double b, double c, double d, double e) override;
    void ignoreDouble(double value) override;
    void setDrawSize(double size) override;
    void setScale(double scale) override;
    // Body, head and lids take the goo's colour; the eyes and pupils keep their own.
    void setColour(float r, float g, float b, float a) override;
    double constantOneA() override;
    double constantOneB() override;
    double constantZeroA() override;
    double constantZeroB() override;
    double constantZeroC() override;
    double constantZeroD() override;
    void ignoreValue(double value) override;
    int getKind() override;
    // The same base values with a face of its own.
    std::unique_ptr<VisualRep> clone() override;
    bool constantFalse() override;
    void noActionA() override;
    void noActionB() override;
    void updateFaceStill(GreyGoo* owner) override;
    void updateFaceAnimated(GreyGoo* owner) override;
    void ignoreThreeValues(double a, double b, double c) override;
    // Body, head, eyes, pupils and lids, left before right; the right ones not under
    // the cyclops cheat.
    void draw(const ViewTransform& view) override;
    void drawTinted(const ViewTransform& view, const Colour& colour, Vector2 offset) override;
    // The other's face without its blinking.
    virtual void copyFaceState(const VisualRepGoo& other);
    virtual void updateFace(GreyGoo* goo, bool animate);

    double getBodyAngle() const { return bodyAngle_; }
    double getHeadAngle() const { return headAngle_; }
    double getHeadTargetAngle() const { return headTargetAngle_; }
    double getHeadAngularVelocity() const { return headAngularVelocity_; }
    double getPupilAngle(int side) const { return pupilAngles_[side]; }
    double getBlinkInterval() const { return blinkInterval_; }
    Vector2 getPosition() const { return position_; }
    Sprite& getBody() { return *body_; }
    Sprite& getHead() { return *head_; }
    Sprite& getEye(int side) { return *eyes_[side]; }
    Sprite& getPupil(int side) { return *pupils_[side]; }
    Sprite& getLid(int side) { return *lids_[side]; }

private:
    using SpritePair = std::array<std::unique_ptr<Sprite>, 2>;

    explicit VisualRepGoo(const VisualRep& base);
    void build();
    void turnBody(bool animate, double dt);
    void aimHead(Vector2 velocity);
    void turnHead(bool animate, double dt);
    void placeEyes(GreyGoo& goo, double dt);
    void blink(bool animate, double dt);
    // Body, head, then the parts of each side, left first.
    template <class Each> void forEachPart(Each each);

    double bigEyeScale_ = 1.5;
    double smallEyeScale_ = 0.6;
    std::unique_ptr<Sprite> body_;
    std::unique_ptr<Sprite> head_;
    SpritePair eyes_;
    SpritePair pupils_;
    SpritePair lids_;
    AnimationDef* lidAnimation_ = nullptr;
    Vector2 position_;
    double bodyAngle_ = 0.0;
    std::deque<double> recentHeadings_;
    double headTargetAngle_ = 0.0;
    double headAngle_ = 0.0;
    double headAngularVelocity_ = 0.0;
    std::array<double, 2> pupilAngles_{};
    double blinkTimer_ = 0.0;
    double blinkInterval_ = 0.0;
    Vector2 eyeOffsets_[2];
};
