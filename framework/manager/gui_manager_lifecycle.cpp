// Start-up from the command line, and the ordered shutdown.
#include "framework/manager/gui_manager.h"

#include "backend/kmisc_tools.h"
#include "backend/kptk.h"
#include "framework/core/app_flags.h"
#include "framework/core/random.h"
#include "framework/data/paths.h"
#include "framework/manager/command_line.h"
#include "framework/manager/framework_hooks.h"
#include "framework/manager/game_host.h"
#include "framework/ui/transition.h"

#include <tinyxml.h>

#include <ctime>

KWindowSDL* GuiManager::init(const char* joinedArguments)
{
    const std::string line = joinedArguments ? joinedArguments : "";
    installFrameworkHooks();
    Random::srand(static_cast<uint32_t>(std::time(nullptr)));
    KMiscTools::initPaths();
    if (hasSwitch(line, "-verbose")) {
        const std::string log = Paths::instance()->userFolder() + "verboselog.txt";
        KPTK::enableLog(log.c_str(), "Glomworld", "1", false);
        verboseTrace = true;
    }
    KPTK::setRenderDriver(chooseRenderDriver(line));
    if (hasSwitch(line, "-nomipmaps"))
        useMipmaps = false;
    // Element texts keep their spaces.
    TiXmlBase::SetCondenseWhiteSpace(false);
    game().setUpGame();
    return instance()->window;
}

void GuiManager::shutdown()
{
    // From here on, deleting a chain of transitions hands nothing to the queue.
    OGUI::Transition::setTearingDown(true);
    game().tearDownGame();
}
