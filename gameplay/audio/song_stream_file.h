#pragma once
// One song of the level music: a file of the sounds folder, preloaded as a stream
// of the engine when it is made. A song that once failed to play is marked bad, so the
// jukebox leaves it out from then on.
#include <string>

class SongStreamFile {
public:
    SongStreamFile(const std::string& soundsFolder, const std::string& name);

    const std::string& getPath() const { return path_; }
    bool isBad() const { return bad_; }
    void markBad();

private:
    std::string path_;
    bool bad_ = false;
};
