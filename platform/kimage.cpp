/*
 * Turns a picture file or a block of memory into pixels held by a KImage. decodeFile() reads the
 * file whole and passes it to decodeMemory(), which picks one decoder by the leading bytes and
 * takes over its result only on success. Decode failures go through fail(), which leaves an empty
 * picture and a reason. applyAlphaMask() writes the error itself instead, so the image keeps its
 * pixels.
 */
#include "platform/kimage.h"

#include "platform/image_limits.h"
#include "platform/kimage_formats.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

namespace {

// unique_ptr skips its deleter when fopen gave null, so fclose never receives a null pointer.
struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<FILE, FileCloser>;

// Reads a whole picture file; on failure answers false with the reason.
bool readWholeFile(const char* path, std::vector<unsigned char>& bytes, std::string& error)
{
    FileHandle file(std::fopen(path, "rb"));
    if (!file) {
        error = std::string("cannot open ") + path + ": " + std::strerror(errno);
        return false;
    }
    struct stat info {};
    // Asks the open descriptor rather than the path, so type and size belong to the very file that
    // is read. Only a regular file has a size that can be relied on for the buffer.
    if (fstat(fileno(file.get()), &info) != 0 || !S_ISREG(info.st_mode)) {
        error = std::string(path) + " is not a regular file";
        return false;
    }
    if (info.st_size == 0) {
        error = std::string(path) + " is empty";
        return false;
    }
    // Comes before the resize so that an oversized file costs no memory: 269484032 bytes still
    // pass, one more is refused.
    if (info.st_size > kMaxPictureFileBytes) {
        error = std::string(path) + " is too large to be a picture (" + std::to_string(info.st_size) + " bytes)";
        return false;
    }
    bytes.resize(static_cast<size_t>(info.st_size));
    // A short read, for instance when the file shrank after fstat, counts as failure, so a partial
    // buffer is never decoded.
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
        error = std::string("cannot read ") + path;
        return false;
    }
    return true;
}

bool startsWith(const unsigned char* data, size_t size, const unsigned char* signature, size_t length)
{
    // The length test must come first, or memcmp could read past the end of a short buffer.
    return size >= length && std::memcmp(data, signature, length) == 0;
}

bool isPng(const unsigned char* data, size_t size)
{
    static const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return startsWith(data, size, signature, sizeof signature);
}

bool isJpeg(const unsigned char* data, size_t size)
{
    static const unsigned char signature[] = {0xFF, 0xD8, 0xFF};
    return startsWith(data, size, signature, sizeof signature);
}

bool decodeBySignature(const unsigned char* data, size_t size, DecodedPicture& out, std::string& error)
{
    // A signature settles the choice: a damaged PNG fails in decodePng and is not offered to the
    // others.
    if (isPng(data, size))
        return decodePng(data, size, out, error);
    if (isJpeg(data, size))
        return decodeJpeg(data, size, out, error);
    return decodeWithStb(data, size, out, error);
}

} // namespace

std::string pictureSizeRefusal(long long width, long long height)
{
    // Does not test the upper limits itself, so call it only for a refused size. 16384 x 16384 is
    // refused although each side fits, because its 268435456 pixels exceed 67108864.
    std::string size = std::to_string(width) + " x " + std::to_string(height);
    if (width <= 0 || height <= 0)
        return "picture has no pixels (" + size + ")";
    return "picture of " + size + " pixels is larger than allowed (at most " + std::to_string(kMaxPictureSide) +
           " per side and " + std::to_string(kMaxPicturePixels) + " in all)";
}

void KImage::clear()
{
    // Swapping with an empty vector gives the memory back; pixels_.clear() would keep the
    // capacity.
    std::vector<uint32_t>().swap(pixels_);
    width_ = height_ = channels_ = 0;
    error_.clear();
}

bool KImage::fail(std::string reason)
{
    // clear() also wipes error_, so the reason is taken by value and stored afterwards.
    clear();
    error_ = std::move(reason);
    return false;
}

bool KImage::decodeFile(const char* path)
{
    clear();
    if (!path || !*path)
        return fail("no picture file named");
    std::vector<unsigned char> bytes;
    std::string error;
    if (!readWholeFile(path, bytes, error))
        return fail(std::move(error));
    if (!decodeMemory(bytes.data(), bytes.size()))
        return fail(std::string(path) + ": " + error_);
    return true;
}

bool KImage::decodeMemory(const unsigned char* data, size_t size)
{
    // Frees the old pixels before data is read, so data must not point into this picture.
    clear();
    if (!data || size == 0)
        return fail("no picture data");
    DecodedPicture picture;
    std::string error;
    bool decoded = false;
    try {
        decoded = decodeBySignature(data, size, picture, error);
    } catch (const std::bad_alloc&) {
        error = "out of memory while decoding the picture";
    }
    if (!decoded)
        return fail(error.empty() ? "picture could not be decoded" : std::move(error));
    pixels_ = std::move(picture.pixels);
    width_ = picture.width;
    height_ = picture.height;
    channels_ = picture.channels;
    return true;
}

bool applyAlphaMask(KImage& image, const KImage& mask)
{
    if (image.isEmpty()) {
        // Set directly, because fail() would throw away the pixels.
        image.error_ = "cannot mask an empty picture";
        return false;
    }
    if (mask.isEmpty()) {
        image.error_ = "the alpha mask is empty";
        return false;
    }
    if (image.width_ != mask.width_ || image.height_ != mask.height_) {
        image.error_ = "picture (" + std::to_string(image.width_) + " x " + std::to_string(image.height_) +
                       ") and alpha mask (" + std::to_string(mask.width_) + " x " + std::to_string(mask.height_) +
                       ") differ in size";
        return false;
    }
    // Byte access keeps the R, G, B, A memory order whatever the host's endianness.
    auto* target = reinterpret_cast<unsigned char*>(image.pixels_.data());
    const auto* source = reinterpret_cast<const unsigned char*>(mask.pixels_.data());
    // Pixel 2, for example, gets byte 11 of the image from byte 8 of the mask; its colour bytes
    // stay as they were.
    for (size_t i = 0; i < image.pixels_.size(); ++i)
        target[i * 4 + 3] = source[i * 4];
    // Grey becomes 2 and colour becomes 4; sources with 2 or 4 channels already count their alpha.
    if (image.channels_ == 1 || image.channels_ == 3)
        ++image.channels_;
    image.error_.clear();
    return true;
}
