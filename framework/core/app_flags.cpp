/*
 * Defines the two program-wide switches with their starting values.
 */
#include "framework/core/app_flags.h"

bool verboseTrace = false;
bool useMipmaps = true;
