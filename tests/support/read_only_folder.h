#pragma once
// Makes a folder refuse new files for as long as it lives, so saves into it fail as
// they would in a read-only user folder. The permission bits are enough for a normal
// user; root ignores them, so for root the folder is also made immutable where the
// file system allows. active() is false when neither worked.
#include <string>

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool active() const { return active_; }

private:
    bool refusesNewFiles() const;
    bool setImmutable(bool on) const;

    std::string folder_;
    bool immutable_ = false;
    bool active_ = false;
};
