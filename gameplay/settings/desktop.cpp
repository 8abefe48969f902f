#include "gameplay/settings/desktop.h"

#include "backend/kptk.h"
#include "backend/kwindow_sdl.h"
#include "framework/manager/gui_manager.h"

namespace {

// What the back-end itself answers when the system cannot be asked.
constexpr int unknownDesktopWidth = 1920;
constexpr int unknownDesktopHeight = 1080;

// The game makes the engine window object before it asks for the settings; only a
// caller that skips that order gets here without one.
class EngineDesktop : public Desktop {
public:
    int width() override
    {
        KWindowSDL* engine = window();
        return engine ? engine->getDesktopWidth() : unknownDesktopWidth;
    }

    int height() override
    {
        KWindowSDL* engine = window();
        return engine ? engine->getDesktopHeight() : unknownDesktopHeight;
    }

    bool fitsWindow(int width, int height) override
    {
        KWindowSDL* engine = window();
        return engine ? engine->fitsDesktop(width, height) : true;
    }

    void listModes(KWindow::DisplayModeCallback callback) override
    {
        if (KWindowSDL* engine = window())
            engine->enumerateDisplayModes(callback);
    }

private:
    KWindowSDL* window()
    {
        KWindowSDL* engine = GuiManager::engineWindow ? GuiManager::engineWindow : KWindowSDL::current;
        if (!engine && !warned_) {
            KPTK::logText("Display settings: no engine window to ask; assuming a %d x %d desktop "
                          "with no display modes",
                          unknownDesktopWidth, unknownDesktopHeight);
            warned_ = true;
        }
        return engine;
    }

    bool warned_ = false;
};

EngineDesktop engineDesktop;
Desktop* installed = nullptr;

} // namespace

Desktop& Desktop::current()
{
    return installed ? *installed : engineDesktop;
}

void Desktop::install(Desktop* desktop)
{
    installed = desktop;
}
