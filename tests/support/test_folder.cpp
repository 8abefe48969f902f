/*
 * Finds the test's folder through HOME and moves whole files in and out as raw bytes. Text takes
 * the same path as bytes, so a failed write is reported alike for both.
 */
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

std::string testFolder()
{
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "/tmp") + "/";
}

Bytes readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, const Bytes& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open ends here too, because the stream stays failed through the write.
    if (!file)
        ADD_FAILURE() << "cannot write " << path;
}

void writeText(const std::string& path, const std::string& text)
{
    writeFile(path, Bytes(text.begin(), text.end()));
}
