/*
 * Each call reads the options afresh, so a changed setting shows at the next call.
 */
#include "gameplay/audio/audio_settings.h"

#include "gameplay/audio/sound_levels.h"
#include "gameplay/settings/options.h"

double musicVolumeSetting()
{
    return unitVolume(Options::instance()->getMusicVolume());
}

double effectVolumeSetting()
{
    return unitVolume(Options::instance()->getEffectVolume());
}
