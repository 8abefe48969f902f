#pragma once
// A test name from a case's description: "the board is not found" is
// "the_board_is_not_found".
#include <cctype>
#include <string>

inline std::string testName(const std::string& what)
{
    std::string name;
    for (char c : what)
        name.push_back(std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
    return name;
}
