/*
 * Collects the resolutions the desktop reports into two lists, one for windowed play and one for
 * full screen, and answers whether a mode is in them. All the collecting happens in the
 * constructor: the desktop calls onModeReported for each mode, which offers it to both lists
 * through addMode. An entry stands for one resolution and its flags tell the depths seen for it.
 */
#include "gameplay/settings/display_mode_list.h"

#include "backend/engine_event.h"
#include "backend/kptk.h"
#include "gameplay/settings/desktop.h"
#include "gameplay/settings/options.h"

#include <algorithm>

namespace {

// The list whose construction runs the enumeration; null at any other time.
DisplayModeList* collecting = nullptr;

// When the desktop offers nothing usable, a mode every display of the day can show.
constexpr int fallbackWidth = 1024;
constexpr int fallbackHeight = 768;
constexpr int smallFallbackWidth = 800;
constexpr int smallFallbackHeight = 600;

// The pointer leads into the vector, so it is good only until the next push_back.
DisplayMode* findResolution(int width, int height, DisplayModeList::Modes& list)
{
    const auto found = std::find_if(list.begin(), list.end(), [&](const DisplayMode& mode) {
        return mode.width == width && mode.height == height;
    });
    return found == list.end() ? nullptr : &*found;
}

// False for a depth the lists do not keep.
bool markDepth(int depth, DisplayMode& mode)
{
    if (depth == DisplayModeList::depth16)
        mode.has16 = true;
    else if (depth == DisplayModeList::depth32)
        mode.has32 = true;
    else
        return false;
    return true;
}

} // namespace

DisplayModeList::DisplayModeList()
{
    Desktop& desktop = Desktop::current();
    desktopWidth_ = desktop.width();
    desktopHeight_ = desktop.height();

    // The callback is static and is given no list, so this pointer tells it which one to fill. It
    // works only because listModes makes its calls before it returns.
    collecting = this;
    desktop.listModes(&DisplayModeList::onModeReported);
    collecting = nullptr;

    // Only the full-screen list is sure to have an entry; the windowed one may stay empty.
    if (fullscreen_.empty())
        addFallbackMode();
}

bool DisplayModeList::onModeReported(const DisplayModeInfo* mode)
{
    if (!collecting || !mode)
        return true;
    // The same mode may enter one list and not the other, as the resolution rule is asked
    // separately for each.
    addMode(true, mode->width, mode->height, mode->bitsPerPixel, collecting->windowed_);
    addMode(false, mode->width, mode->height, mode->bitsPerPixel, collecting->fullscreen_);
    return true;
}

void DisplayModeList::addMode(bool windowed, int width, int height, int depth, Modes& list)
{
    // A resolution already listed passed the rule when it was added.
    if (DisplayMode* listed = findResolution(width, height, list)) {
        // Modes come one depth at a time: 1024 x 768 reported with depth16 and then depth32 ends
        // as one entry with both flags. This also works when the list is full.
        markDepth(depth, *listed);
        return;
    }
    DisplayMode mode;
    mode.width = width;
    mode.height = height;
    // Checked before the mode is added, so no entry is listed without a usable depth.
    if (!markDepth(depth, mode))
        return;
    if (list.size() < maxModes && Options::isAllowedResolution(width, height, windowed))
        list.push_back(mode);
}

void DisplayModeList::addFallbackMode()
{
    // One short side is enough: a 1280 x 720 desktop is lower than 768 and gets 800 x 600.
    const bool small = desktopWidth_ < fallbackWidth || desktopHeight_ < fallbackHeight;
    DisplayMode mode;
    mode.width = small ? smallFallbackWidth : fallbackWidth;
    mode.height = small ? smallFallbackHeight : fallbackHeight;
    // Only this flag is set, so findMode refuses the fallback at depth16.
    mode.has32 = true;
    fullscreen_.push_back(mode);
    KPTK::logText("Display modes: the desktop offers no usable full-screen mode; using %d x %d x 32", mode.width,
                  mode.height);
}

bool DisplayModeList::findMode(int width, int height, int depth, const Modes& list)
{
    // addMode keeps a resolution once per list, so the first match settles the answer and the
    // search need not go on.
    for (const DisplayMode& mode : list) {
        if (mode.width != width || mode.height != height)
            continue;
        if (depth == anyDepth)
            return true;
        if (depth == depth16)
            return mode.has16;
        if (depth == depth32)
            return mode.has32;
        return false;
    }
    return false;
}

bool DisplayModeList::hasMode(int width, int height, int depth, bool windowed) const
{
    return findMode(width, height, depth, windowed ? windowed_ : fullscreen_);
}
