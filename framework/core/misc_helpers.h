#pragma once
// Small helpers without a better home: a file test, owned-pointer cleanup, a no-op.
#include <cstdint>
#include <string>
#include <vector>

// True when path names a file that opens for binary reading; it is closed at once.
// A folder is not a file, although Linux lets fopen open one.
bool fileExists(const std::string& path);

// Deletes every owned element, nulls its slot, then empties the vector and gives back
// its storage.
template <class T> void deletePointerVector(std::vector<T*>& list)
{
    for (T*& element : list) {
        delete element;
        element = nullptr;
    }
    std::vector<T*>().swap(list);
}

// The comic page's overlay hook; the overlay draws nothing.
void doNothing4(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
