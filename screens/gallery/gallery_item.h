#pragma once
// One cell of the gallery: the picture of an eaten kind, or a question mark tinted in
// the kind's effect colour for a kind not eaten yet. Pointed at, the cell grows and
// spins and names the kind with its count; let go, it shrinks and springs back upright.
#include "framework/ui/window.h"

#include <string>
#include <vector>

class ImageCell;
class ImageMap;
struct EatenEntry;

class GalleryItem : public OGUI::Window {
public:
    // entry (not owned) is the eaten records' working entry, whose count follows the
    // current player.
    explicit GalleryItem(const EatenEntry* entry);
    ~GalleryItem() override;

    // Grows and turns by the time of this step.
    void update() override;
    void draw() override;

    const EatenEntry* getEntry() const { return entry_; }
    // Eaten at least once: its own picture shows.
    bool isKnown() const;
    // What the cell says while pointed at: the kind's name and "1,234 eaten", or
    // "Unknown" alone.
    std::vector<std::string> getCaption() const;
    // 0 at rest, 1 when fully grown.
    double getGrow() const { return grow_; }
    // Degrees in 0..360.
    double getAngle() const { return angle_; }

private:
    void grow(double seconds, bool pointed);
    void turn(double seconds, bool pointed);
    float scaleFor(const ImageMap& map) const;
    float pictureOpacity() const;
    // Centred on (cx, cy), on the screen.
    void drawPicture(int cx, int cy);
    void drawQuestionMark(int cx, int cy);
    void drawCaption(int cx, int cy) const;

    const EatenEntry* entry_;
    const ImageCell* questionMark_;
    double grow_ = 0;
    double angle_ = 0;
};
