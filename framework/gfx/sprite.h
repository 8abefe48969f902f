#pragma once
// The drawable look of a thing in the game world: a cell of an image map, an animation,
// or one of several pictures chosen by the size it is drawn at, placed at a world
// position, sized in world units, turned, tinted, additive or alpha blended, and
// optionally over a black drop shadow.
#include "framework/core/vector2.h"
#include "framework/gfx/colour.h"
#include "framework/gfx/view_transform.h"

#include <memory>
#include <vector>

class Animation;
class AnimationDef;
class ImageMap;

namespace OGUI {
class Listener;
}

class Sprite {
public:
    Sprite();
    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    void setPosition(const Vector2& position) { position_ = position; }
    Vector2 getPosition() const { return position_; }
    // Drawn width in world units; the cell's height follows in proportion.
    void setSize(double size) { size_ = size; }
    double getSize() const { return size_; }
    // A zoom of scale x the view's scale instead of the size; there is no way back.
    void setScale(double scale);
    void setAngle(double degrees) { angle_ = degrees; }
    double getAngle() const { return angle_; }

    // The plain picture; never owned.
    void setImage(ImageMap* image) { image_ = image; }
    ImageMap* getImage() const { return image_; }
    // The cell of the plain picture, and of the chosen size image.
    void setCell(int cell) { cell_ = cell; }
    int getCell() const { return cell_; }

    // Size images: n pictures from the largest to the smallest, of which the draw takes
    // the smallest still as wide as the sprite is drawn. Setting the count turns them on;
    // new entries are empty.
    void setImageCount(int count);
    // Index below the count; other indexes are logged and ignored.
    void setImageAt(ImageMap* image, int index);

    // The sprite's own player of def, replacing any earlier one; it decides the picture,
    // cell and flips while it is there. A null def clears the animation.
    Animation* setAnimation(AnimationDef* def, OGUI::Listener* listener);
    void clearAnimation();
    Animation* getAnimation() const { return animation_.get(); }
    // Once per frame by the owner.
    void updateAnimation();

    void setColour(float r, float g, float b, float a);
    void setAdditive(bool on) { additive_ = on; }
    // Off: the sprite lands on whole screen pixels.
    void setSubPixel(bool on) { subPixel_ = on; }
    // The shadow is black at 0.35 of the sprite's alpha, offset in screen pixels.
    void setShadow(bool on, int dx, int dy);

    void draw(const ViewTransform& view)
    {
        drawAt(view.worldToScreenX(position_.x), view.worldToScreenY(position_.y), view.lengthX(size_),
               view.lengthX(scale_));
    }
    // The colour becomes the sprite's colour, then the sprite is drawn.
    void drawWithColour(const ViewTransform& view, const Colour& colour)
    {
        setColour(colour.r, colour.g, colour.b, colour.a);
        draw(view);
    }
    // Centre (x, y) and drawn width in screen pixels, and the explicit scale in screen
    // pixels, used when one is set.
    void drawAt(double x, double y, double width, double scaleLength);

    // The plain picture and cell, or the animation's current frame; size images play no part.
    void getCurrentFrame(ImageMap*& image, int& cell, bool& flipX, bool& flipY) const;

    // Marks the plain picture, and every frame of the animation at full size, as needed.
    void markImagesNeeded();

private:
    struct Look {
        ImageMap* picture;
        int cell;
        bool flipX, flipY;
    };
    struct Placement {
        double x, y;      // centre on the screen
        double left, top; // top-left of the unzoomed cell around it
        float zoom;
    };

    Look lookAt(double width) const;
    ImageMap* sizeImageFor(double width) const;
    void drawShadow(ImageMap& picture, const Look& look, const Placement& at) const;
    void drawBody(ImageMap& picture, const Look& look, const Placement& at) const;

    Vector2 position_;
    double size_ = 10.0;
    bool scaleSet_ = false;
    double scale_ = 1.0;
    int cell_ = 0;
    double angle_ = 0.0;
    std::unique_ptr<Animation> animation_;
    ImageMap* image_ = nullptr;
    bool sizeImagesOn_ = false;
    std::vector<ImageMap*> sizeImages_;
    bool subPixel_ = true;
    bool shadow_ = false;
    int shadowDx_ = 0;
    int shadowDy_ = 0;
    float red_ = 1.0f, green_ = 1.0f, blue_ = 1.0f, alpha_ = 1.0f;
    bool additive_ = false;
};
