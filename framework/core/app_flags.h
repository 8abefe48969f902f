#pragma once
// Program-wide switches set from the command line.

// "-verbose": extra trace lines in sound, music and eating.
extern bool verboseTrace;
// "-nomipmaps" clears it: image maps then build no mipmaps.
extern bool useMipmaps;
