// Opening a font file: its bytes stay in memory for as long as the face reads them.
#include "platform/ktrue_text_face.h"

#include "platform/ktext_engine.h"
#include "platform/ktext_log.h"

#include <cstdio>
#include <memory>

namespace {

// Larger files are not fonts this game ships; refusing them keeps a hostile file from
// taking the memory.
constexpr long kMaxFontFileBytes = 64L * 1024 * 1024;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

bool readWholeFile(const char* path, std::vector<unsigned char>& bytes)
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path, "rb"));
    if (!file) {
        ktextLog("Text engine: cannot open font file %s\n", path);
        return false;
    }
    long size = -1;
    if (std::fseek(file.get(), 0, SEEK_END) == 0)
        size = std::ftell(file.get());
    if (size <= 0 || size > kMaxFontFileBytes || std::fseek(file.get(), 0, SEEK_SET) != 0) {
        ktextLog("Text engine: font file %s is empty, too large or unreadable\n", path);
        return false;
    }
    bytes.resize(static_cast<size_t>(size));
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
        ktextLog("Text engine: cannot read font file %s\n", path);
        return false;
    }
    return true;
}

} // namespace

std::unique_ptr<KTextFace> KTextFace::open(const char* path)
{
    if (!path || !path[0]) {
        ktextLog("Text engine: no font file given\n");
        return nullptr;
    }
    std::unique_ptr<KTextFace> face(new KTextFace);
    if (!readWholeFile(path, face->bytes_))
        return nullptr;
    FT_Library library = KTextEngine::library();
    if (!library)
        return nullptr;
    const FT_Error error =
        FT_New_Memory_Face(library, face->bytes_.data(), static_cast<FT_Long>(face->bytes_.size()), 0, &face->face_);
    if (error || !face->face_) {
        ktextLog("Text engine: %s is not a font file the engine can read (error %d)\n", path, error);
        face->face_ = nullptr;
        return nullptr;
    }
    face->generation_ = KTextEngine::generation();
    // Pixel heights are free to choose, so only outline fonts will do.
    if (!FT_IS_SCALABLE(face->face_)) {
        ktextLog("Text engine: font file %s has no outlines to scale\n", path);
        return nullptr;
    }
    return face;
}

KTextFace::~KTextFace()
{
    // After the engine's shutdown the library has already freed every face it had.
    if (face_ && generation_ == KTextEngine::generation())
        FT_Done_Face(face_);
}
