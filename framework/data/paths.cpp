/*
 * Fills the folder strings once, at construction: the data folders go through the engine's
 * resolver as relative paths, the user folder comes from its preferences call, and each result is
 * copied.
 */
#include "framework/data/paths.h"

#include "backend/kmisc_tools.h"

namespace {

// The engine hands back a pointer into one shared buffer, so take a copy at once.
std::string copyOf(const char* text)
{
    // A null result becomes an empty string, since constructing std::string from null is
    // undefined.
    return text ? std::string(text) : std::string();
}

std::string resolved(const std::string& relative)
{
    return copyOf(KMiscTools::resolvePath(relative.c_str()));
}

} // namespace

Paths::Paths()
{
    KMiscTools::initPaths();
    productName_ = "glomworld";
    user_ = copyOf(KMiscTools::prefsFolder("ostrelgames", productName_.c_str()));

    const std::string assets = "assets\\";
    const std::string graphics = assets + "graphics\\";
    levels_ = resolved(assets + "levels\\");
    graphics_ = resolved(graphics);
    oldGraphics_ = resolved(graphics + "oldgraphics\\");
    newGraphics_ = resolved(graphics + "newgraphics\\");
    sounds_ = resolved(assets + "sounds\\");
    fonts_ = resolved(assets + "fonts\\");
    assets_ = resolved(assets);
}
