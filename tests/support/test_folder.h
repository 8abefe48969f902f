#pragma once
// The current test's own folder, fresh for each test (the test entry points HOME at
// it and removes it afterwards), and the files the tests put into it.
#include "tests/support/pixels.h"

#include <string>

// Ends with '/', so a file name can follow directly.
std::string testFolder();

// The whole file, or nothing when it cannot be read.
Bytes readFile(const std::string& path);
// A write that fails fails the test.
void writeFile(const std::string& path, const Bytes& bytes);
void writeText(const std::string& path, const std::string& text);
