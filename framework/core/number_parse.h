#pragma once
// Reading numbers out of text that came from a file, so it may be anything.
// Each parser reads like sscanf would: leading blanks are skipped and the longest
// numeric prefix is used ("12abc" is 12). Unlike sscanf, a value the type cannot
// hold is refused instead of being undefined.
#include <string>

// Each returns true and stores the value when the text starts with a number that fits;
// otherwise false with out unchanged. Doubles and floats also refuse inf and nan.
bool parseInt(const std::string& text, int& out);
bool parseDouble(const std::string& text, double& out);
bool parseFloat(const std::string& text, float& out);
