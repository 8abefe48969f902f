#pragma once
// The "you ate" pop-up at the bottom left of the play screen: the picture of what the
// goo has just eaten, slowly spinning, and its name, on a plate tinted with a pale
// form of the thing's colour. It slides up when something is eaten and leaves four
// seconds after the last thing; while play is stopped it freezes with the game.
#include "framework/ui/listener.h"
#include "framework/ui/widgets/graphic.h"
#include "gameplay/records/eaten_entry.h"

#include <functional>
#include <memory>
#include <string>

class Entity;
class EntityDef;

namespace OGUI {
class Label;
} // namespace OGUI

class EatenDisplay : public OGUI::Graphic, public OGUI::Listener {
public:
    struct Colour {
        float r = 1, g = 1, b = 1, a = 1;
    };

    // Seconds the pop-up stays up after the last thing eaten.
    static constexpr double kShowSeconds = 4.0;
    static constexpr double kSlideSeconds = 0.2;
    // Degrees per second the picture turns by.
    static constexpr double kSpinRate = 30.0;
    // What a name line may take, and the box the lines must never leave.
    static constexpr int kLineWidth = 150;
    static constexpr int kTextBoxWidth = 170;

    // isPlayStopped tells whether the play screen is stopped now.
    explicit EatenDisplay(std::function<bool()> isPlayStopped);
    ~EatenDisplay() override;

    // The victim's current look, colours and name; a victim without a kind is logged
    // and shows nothing new.
    void show(Entity* victim);
    // The same for a kind shown with the given picture.
    void show(const EntityDef& kind, const EatenPicture& picture);

    void update() override;
    void draw() override;

    const EatenPicture& getPicture() const { return picture_; }
    const Colour& getColour() const { return colour_; }
    const Colour& getEffectColour() const { return effectColour_; }
    // The plate's tint: the effect colour with its saturation at most 0.3 and its
    // value at least 0.7.
    Colour plateTint() const;
    double getSpinAngle() const { return angle_; }
    double getTimeSinceShown() const { return timeSinceShown_; }
    OGUI::Label& nameLabel() const { return *nameLabel_; }
    OGUI::Label& firstLineLabel() const { return *firstLineLabel_; }
    OGUI::Label& secondLineLabel() const { return *secondLineLabel_; }

private:
    void showName(const std::string& name);
    void bringIn();
    void drawPicture();

    std::function<bool()> isPlayStopped_;
    std::unique_ptr<OGUI::Window> textBox_;
    std::unique_ptr<OGUI::Label> nameLabel_;
    std::unique_ptr<OGUI::Label> firstLineLabel_;
    std::unique_ptr<OGUI::Label> secondLineLabel_;
    // No picture until something is eaten.
    EatenPicture picture_;
    Colour colour_;
    Colour effectColour_;
    double angle_ = 0;
    double timeSinceShown_ = 0;
};
