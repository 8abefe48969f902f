// Sanitizer settings built into every test program, so they hold however a test is
// started (by ctest, by hand, under a debugger).
//
// The leak suppressions name only system libraries under the game: Mesa's GL
// drivers and LLVM keep caches for the life of the process, and SDL's video and
// audio drivers keep a few allocations in the libraries they load. Leaks of the
// game's own code are never suppressed.

extern "C" {

const char* __asan_default_options()
{
    return "detect_leaks=1";
}

const char* __lsan_default_options()
{
    // Scanning the threads' dynamic TLS crashes the leak checker's tracer once
    // Mesa's driver is loaded (it keeps TLS of its own); the game keeps nothing
    // there, so only system libraries' TLS-held blocks then show, suppressed below.
    return "print_suppressions=0:use_tls=0";
}

const char* __lsan_default_suppressions()
{
    return "leak:libGLX_mesa.so\n"
           "leak:libGLX.so\n"
           "leak:libGL.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:swrast_dri.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:libdbus-1.so\n"
           "leak:libX11.so\n"
           "leak:libfontconfig.so\n"
           "leak:_dl_open\n"
           "leak:_dl_init\n"
           "leak:dl_open_worker\n"
           "leak:add_to_global_resize\n"
           "leak:_dl_map_object_deps\n"
           "leak:libglib-2.0.so\n"
           "leak:SDL_DBus\n"
           "leak:libSDL2-2.0.so\n";
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

} // extern "C"
