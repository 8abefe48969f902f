#pragma once
// One page of a comic: a full-screen picture that the comic window fades in over the
// page before it. A page keeps its picture only while it can be seen.
#include "framework/ui/window.h"

#include <memory>
#include <string>

class ChunkedPicture;

class ComicFrameWindow : public OGUI::Window {
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

    ComicFrameWindow();
    ~ComicFrameWindow() override;

    // Replaces the picture by the named one from the graphics folder; an empty name
    // leaves the page blank.
    void showPage(const std::string& name);
    void freePicture();
    // Null while the page is blank or no longer seen.
    const ChunkedPicture* getPicture() const { return picture_.get(); }

    void onTransitionFinished(bool visibleAtEnd) override;
    void draw() override;

private:
    std::unique_ptr<ChunkedPicture> picture_;
};
