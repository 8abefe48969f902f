#include "platform/ktext_engine.h"

#include "platform/ktext_log.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

struct EngineState {
    FT_Library library = nullptr;
    bool creationFailed = false;
    unsigned long generation = 1;
    KTextEngine::PictureFactory factory = nullptr;
};

// Plain static storage: the engine's clean-up runs from another static object's
// destructor at exit, whose order against this file is unknown.
EngineState& state()
{
    static EngineState engine;
    return engine;
}

} // namespace

namespace KTextEngine {

void setPictureFactory(PictureFactory factory)
{
    state().factory = factory;
}

KGraphic* newPicture()
{
    return state().factory ? state().factory() : nullptr;
}

FT_LibraryRec_* library()
{
    EngineState& engine = state();
    if (!engine.library && !engine.creationFailed) {
        const FT_Error error = FT_Init_FreeType(&engine.library);
        if (error) {
            engine.library = nullptr;
            engine.creationFailed = true; // log once, not at every font
            ktextLog("Text engine: the font library could not be started (error %d)\n", error);
        }
    }
    return engine.library;
}

unsigned long generation()
{
    return state().generation;
}

void shutdown()
{
    EngineState& engine = state();
    if (engine.library) {
        FT_Done_FreeType(engine.library);
        engine.library = nullptr;
        ++engine.generation;
    }
    engine.creationFailed = false;
}

} // namespace KTextEngine
