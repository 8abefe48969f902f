#pragma once
// Where the engine's file classes open files: archives in a list, plus the default
// folder archive that reads plain files.
#include <cstdio>
#include <string>

class KResourceArchive {
public:
    virtual ~KResourceArchive();
    virtual bool exists(const char* path) = 0;
    // A file opened for binary reading, or null; the caller closes it.
    virtual FILE* open(const char* path) = 0;
};

// Reads files straight from a folder. Paths that are absolute, or any path when the
// folder is empty, are used as given.
class KResourceArchiveDirect : public KResourceArchive {
public:
    explicit KResourceArchiveDirect(std::string folder = "");
    bool exists(const char* path) override;
    FILE* open(const char* path) override;

private:
    std::string fullPath(const char* path) const;
    std::string folder_;
};

// The archive list owns what is added to it.
namespace KResourceArchives {
void add(KResourceArchive* archive);
int count();
void deleteAll();
} // namespace KResourceArchives
