#pragma once
// The gallery of every kind the grey goo can eat, eighteen to a page, each with how
// many of it the current player has eaten. Arrows page through it, wrapping at both
// ends, and Back returns to the options hub. Only the page shown keeps its pictures
// in memory.
//
// The pages are built once, from the kinds the eaten records know at construction;
// the counts shown are always the records' current ones, so meals and a change of
// player show without a rebuild.
#include "framework/ui/listener.h"
#include "framework/ui/widgets/fancy_window.h"

#include <memory>
#include <vector>

class EatenEntities;
class GalleryItem;
class SubWindow;
struct EatenEntry;

namespace OGUI {
class GraphicButton;
class GraphicGroupBox;
class Label;
class TextButton;
} // namespace OGUI

class EntityGallery : public OGUI::FancyWindow, public OGUI::Listener {
public:
    static constexpr int kColumns = 6;
    static constexpr int kRows = 3;
    static constexpr int kItemsPerPage = kColumns * kRows;

    // The play screen's record, which outlives the gallery; null shows an empty gallery.
    explicit EntityGallery(EatenEntities* eaten);
    ~EntityGallery() override;

    void update() override;
    // Refreshes the counts, the title and the page label, and loads the page's pictures.
    void onFocusGained() override;
    void buttonClicked(OGUI::Window* sender) override;

    // The label follows the page index, and the pictures of that page alone are loaded.
    void refreshPage();
    // While a page is sliding, or the gallery itself is coming or going, the buttons
    // do nothing.
    bool buttonsIgnored() const;

    int getPageCount() const { return static_cast<int>(pages_.size()); }
    int getPageIndex() const { return pageIndex_; }
    // Null outside 0..getPageCount() - 1.
    SubWindow* getPage(int index) const;
    // Every cell of every page, in page order.
    const std::vector<std::unique_ptr<GalleryItem>>& getItems() const { return items_; }
    OGUI::TextButton* getBackButton() const { return back_.get(); }
    OGUI::GraphicButton* getLeftArrow() const { return left_.get(); }
    OGUI::GraphicButton* getRightArrow() const { return right_.get(); }
    OGUI::Label* getPageLabel() const { return pageLabel_.get(); }

private:
    void buildPages();
    void buildPage(const std::vector<const EatenEntry*>& entries, std::size_t first);
    void buildButtons();
    void showTitle();
    void preloadPagePictures() const;
    void goBack();
    // step -1 or +1 pages, wrapping at both ends.
    void turnPage(int step);

    EatenEntities* eaten_;
    std::unique_ptr<OGUI::GraphicGroupBox> groupBox_;
    std::unique_ptr<OGUI::TextButton> back_;
    std::unique_ptr<OGUI::GraphicButton> left_;
    std::unique_ptr<OGUI::GraphicButton> right_;
    std::unique_ptr<OGUI::Label> pageLabel_;
    std::vector<std::unique_ptr<SubWindow>> pages_;
    // The pages show these but do not own them.
    std::vector<std::unique_ptr<GalleryItem>> items_;
    int pageIndex_ = 0;
};
