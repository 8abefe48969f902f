// PNG through libpng. libpng reports errors by longjmp, so the one function that
// calls setjmp keeps every C++ object it touches outside its own frame (in the
// session), and no destructor is ever skipped by a jump.
#include "platform/image_limits.h"
#include "platform/kimage_formats.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace {

class PngSession {
public:
    PngSession(const unsigned char* data, size_t size) : data_(data), size_(size)
    {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, onError, onWarning);
        if (png_)
            info_ = png_create_info_struct(png_);
    }
    ~PngSession() { png_destroy_read_struct(&png_, &info_, nullptr); }
    PngSession(const PngSession&) = delete;
    PngSession& operator=(const PngSession&) = delete;

    bool read(DecodedPicture& out, std::string& error);

private:
    static void onError(png_structp png, png_const_charp message)
    {
        auto* self = static_cast<PngSession*>(png_get_error_ptr(png));
        std::strncpy(self->message_, message, sizeof self->message_ - 1);
        png_longjmp(png, 1);
    }
    // Warnings (an odd colour profile, a damaged ancillary chunk) do not spoil the pixels.
    static void onWarning(png_structp, png_const_charp) {}

    static void readBytes(png_structp png, png_bytep target, png_size_t length)
    {
        auto* self = static_cast<PngSession*>(png_get_io_ptr(png));
        if (length > self->size_ - self->position_)
            png_error(png, "the data ends early (truncated file)");
        std::memcpy(target, self->data_ + self->position_, length);
        self->position_ += length;
    }

    bool readHeader(DecodedPicture& out, std::string& error);
    void requestRgba();
    void readRows(DecodedPicture& out);

    const unsigned char* data_;
    size_t size_;
    size_t position_ = 0;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    std::vector<png_bytep> rows_;
    char message_[256] = {};
};

int sourceChannels(int colourType, bool hasTransparency)
{
    int colour = (colourType & PNG_COLOR_MASK_COLOR) ? 3 : 1;
    bool alpha = (colourType & PNG_COLOR_MASK_ALPHA) || hasTransparency;
    return colour + (alpha ? 1 : 0);
}

bool PngSession::readHeader(DecodedPicture& out, std::string& error)
{
    png_read_info(png_, info_);
    png_uint_32 width = png_get_image_width(png_, info_);
    png_uint_32 height = png_get_image_height(png_, info_);
    if (!pictureSizeAcceptable(width, height)) {
        error = "PNG: " + pictureSizeRefusal(width, height);
        return false;
    }
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.channels = sourceChannels(png_get_color_type(png_, info_), png_get_valid(png_, info_, PNG_INFO_tRNS));
    return true;
}

// Whatever the file holds (palette, 1-16 bit grey, 16-bit colour, with or without
// transparency), libpng hands back 8-bit RGBA rows.
void PngSession::requestRgba()
{
    int colourType = png_get_color_type(png_, info_);
    if (png_get_bit_depth(png_, info_) == 16)
        png_set_scale_16(png_);
    png_set_expand(png_); // palette to RGB, low-depth grey to 8 bits, tRNS to alpha
    if (!(colourType & PNG_COLOR_MASK_COLOR))
        png_set_gray_to_rgb(png_);
    png_set_filler(png_, 0xFF, PNG_FILLER_AFTER); // only where there is no alpha
    png_set_interlace_handling(png_);
    png_read_update_info(png_, info_);
    if (png_get_rowbytes(png_, info_) != static_cast<size_t>(png_get_image_width(png_, info_)) * 4)
        png_error(png_, "unexpected row layout after conversion to RGBA");
}

void PngSession::readRows(DecodedPicture& out)
{
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    rows_.resize(out.height);
    for (int y = 0; y < out.height; ++y)
        rows_[y] = reinterpret_cast<png_bytep>(out.pixels.data() + static_cast<size_t>(y) * out.width);
    png_read_image(png_, rows_.data());
    png_read_end(png_, nullptr);
}

bool PngSession::read(DecodedPicture& out, std::string& error)
{
    if (!png_ || !info_) {
        error = "PNG: libpng could not start";
        return false;
    }
    if (setjmp(png_jmpbuf(png_))) {
        error = std::string("PNG: ") + message_;
        return false;
    }
    png_set_read_fn(png_, this, readBytes);
    if (!readHeader(out, error))
        return false;
    requestRgba();
    readRows(out);
    return true;
}

} // namespace

namespace {

uint32_t bigEndian32(const unsigned char* bytes)
{
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

// IHDR always comes first, right after the signature. Reading its size by hand gives
// a zero or absurd size our own reason instead of libpng's bare "Invalid IHDR data".
bool announcedSizeAcceptable(const unsigned char* data, size_t size, std::string& error)
{
    if (size < 24 || std::memcmp(data + 12, "IHDR", 4) != 0)
        return true; // libpng names what is wrong
    uint32_t width = bigEndian32(data + 16);
    uint32_t height = bigEndian32(data + 20);
    if (pictureSizeAcceptable(width, height))
        return true;
    error = "PNG: " + pictureSizeRefusal(width, height);
    return false;
}

} // namespace

bool decodePng(const unsigned char* data, size_t size, DecodedPicture& out, std::string& error)
{
    if (!announcedSizeAcceptable(data, size, error))
        return false;
    PngSession session(data, size);
    return session.read(out, error);
}
