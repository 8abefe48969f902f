// The process entry: on Linux the arguments already arrive as UTF-8, so the entry
// shim only hands them on to SDL_main.
#include <SDL_main.h>

int main(int argc, char** argv)
{
    return SDL_main(argc, argv);
}
