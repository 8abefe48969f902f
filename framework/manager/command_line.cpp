/*
 * Flattens the program's arguments into one string and picks switches, among them the renderer's,
 * out of it.
 */
#include "framework/manager/command_line.h"

std::string joinArguments(int argc, char** argv)
{
    std::string line;
    for (int i = 1; i < argc && argv[i]; ++i) {
        line += argv[i];
        line += ' ';
        if (line.size() >= kMaxJoinedLength) {
            line.resize(kMaxJoinedLength);
            break;
        }
    }
    return line;
}

bool hasSwitch(const std::string& line, const char* name)
{
    // A partial hit is enough: "-opengl" is also found inside "-opengl2".
    return line.find(name) != std::string::npos;
}

// "-direct3d -opengl" gives 1, whichever of the two is typed first.
int chooseRenderDriver(const std::string& line)
{
    // Tested in this order; a later hit overrides an earlier one.
    int driver = 1;
    if (hasSwitch(line, "-opengl"))
        driver = 0;
    if (hasSwitch(line, "-direct3d"))
        driver = 1;
    if (hasSwitch(line, "-metal"))
        driver = 1;
    return driver;
}
