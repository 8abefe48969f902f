/*
 * Pins a few shared libraries in the process.
 */
#include "tests/support/system_libraries.h"

#include <dlfcn.h>

#include <initializer_list>

void keepSystemLibrariesLoaded()
{
    // The static's initialiser runs once, so repeated calls cost nothing. Libraries that fail to
    // load are skipped.
    static const bool done = [] {
        for (const char* name :
             {"libEGL.so.1", "libEGL_mesa.so.0", "libdbus-1.so.3", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
            dlopen(name, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
        return true;
    }();
    (void)done;
}
