#pragma once
// One opened font face and the file bytes it reads from.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <vector>

class KTextFace {
public:
    // Null (with a log line) when the file is missing, unreadable or not a font.
    static std::unique_ptr<KTextFace> open(const char* path);
    ~KTextFace();
    KTextFace(const KTextFace&) = delete;
    KTextFace& operator=(const KTextFace&) = delete;

    FT_Face get() const { return face_; }

private:
    KTextFace() = default;

    std::vector<unsigned char> bytes_;
    FT_Face face_ = nullptr;
    unsigned long generation_ = 0;
};
