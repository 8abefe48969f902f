/*
 * Answers the world's questions about settings from one installed object, or from fixed defaults
 * when there is none. Installing only swaps a pointer, and that pointer is read afresh on each
 * lookup, so a caller that keeps the result of current misses a later install.
 */
#include "world/host/world_settings.h"

namespace {

constexpr double kDefaultMouseSensitivity = 0.5;
constexpr int kDefaultScreenWidth = 1024;
constexpr int kDefaultScreenHeight = 768;

class DefaultSettings : public WorldSettings {
public:
    bool isUsingNewGraphics() override { return true; }
    int getControlMethod() override { return kMouseKeyboard; }
    double getMouseSensitivity() override { return kDefaultMouseSensitivity; }
    bool isJoystickOn() override { return true; }
    int getScreenWidth() override { return kDefaultScreenWidth; }
    int getScreenHeight() override { return kDefaultScreenHeight; }
};

// Returns a reference to the pointer, so install can assign through it.
WorldSettings*& installedSettings()
{
    static WorldSettings* settings = nullptr;
    return settings;
}

} // namespace

void WorldSettings::install(WorldSettings* settings)
{
    installedSettings() = settings;
}

WorldSettings* WorldSettings::current()
{
    static DefaultSettings defaults;
    WorldSettings* settings = installedSettings();
    return settings ? settings : &defaults;
}
