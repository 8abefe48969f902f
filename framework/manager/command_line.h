#pragma once
// The command line as the game reads it: the arguments after the program's name
// joined into one line, searched for switches by plain substring.
#include <string>

// Each argument followed by one blank; never more than kMaxJoinedLength characters.
std::string joinArguments(int argc, char** argv);
constexpr std::size_t kMaxJoinedLength = 999;

bool hasSwitch(const std::string& line, const char* name);
// 0 for the "opengl" renderer hint, 1 for "direct3d" (the default; "-metal" too).
int chooseRenderDriver(const std::string& line);
