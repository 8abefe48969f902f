// JPEG through libjpeg. libjpeg's default error handler ends the process, so ours
// longjmps back to the one function that called setjmp; that function keeps every
// C++ object it touches outside its own frame (in the session).
#include "platform/image_limits.h"
#include "platform/kimage_formats.h"

#include <cstdio> // jpeglib.h needs FILE first
#include <jpeglib.h>

#include <csetjmp>
#include <cstring>

namespace {

// libjpeg hands a callback only the pointer to base, so the jump target and the texts sit behind
// it in the same object.
struct JpegErrors {
    jpeg_error_mgr base; // first, so libjpeg's pointer to it is a pointer to us
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    char firstWarning[JMSG_LENGTH_MAX];
    int warnings;
};

// Must not return, because libjpeg treats error_exit as final. The text is formatted before the
// jump, since read() builds its error from message afterwards.
void onError(j_common_ptr info)
{
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    errors->base.format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// libjpeg goes on after damaged data (it pads a truncated file with grey), so its
// warnings are collected and a picture that had any is refused afterwards.
void onMessage(j_common_ptr info, int level)
{
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    if (level >= 0)
        return; // trace output
    // Replacing emit_message also bypasses libjpeg's own warning count, so damaged() relies on
    // this one. Later warnings raise the count but keep the first text.
    if (errors->warnings++ == 0)
        errors->base.format_message(info, errors->firstWarning);
}

void stayQuiet(j_common_ptr)
{
}

class JpegSession {
public:
    JpegSession(const unsigned char* data, size_t size) : data_(data), size_(size)
    {
        // Clearing comes first, as it would wipe the handlers. jpeg_std_error fills in the
        // callbacks, so the overrides follow it, and err must be set before jpeg_create_decompress
        // can report a failure.
        std::memset(&errors_, 0, sizeof errors_);
        std::memset(&jpeg_, 0, sizeof jpeg_);
        jpeg_.err = jpeg_std_error(&errors_.base);
        errors_.base.error_exit = onError;
        errors_.base.emit_message = onMessage;
        errors_.base.output_message = stayQuiet;
    }
    ~JpegSession()
    {
        if (created_)
            jpeg_destroy_decompress(&jpeg_);
    }
    JpegSession(const JpegSession&) = delete;
    JpegSession& operator=(const JpegSession&) = delete;

    bool read(DecodedPicture& out, std::string& error);

private:
    bool readHeader(DecodedPicture& out, std::string& error);
    bool chooseOutput(DecodedPicture& out, std::string& error);
    bool readRows(DecodedPicture& out, std::string& error);
    bool damaged(std::string& error) const;
    void convertCmyk(DecodedPicture& out) const;

    const unsigned char* data_;
    size_t size_;
    jpeg_decompress_struct jpeg_;
    JpegErrors errors_;
    bool created_ = false;
    bool cmyk_ = false;
};

// Warnings add up over the session: the call after the header stops early, and the one after
// jpeg_finish_decompress covers the pixel data.
bool JpegSession::damaged(std::string& error) const
{
    if (errors_.warnings == 0)
        return false;
    error = std::string("JPEG: damaged data: ") + errors_.firstWarning;
    return true;
}

bool JpegSession::readHeader(DecodedPicture& out, std::string& error)
{
    jpeg_mem_src(&jpeg_, data_, static_cast<unsigned long>(size_));
    jpeg_read_header(&jpeg_, TRUE);
    if (damaged(error))
        return false;
    // Refuses the size before readRows allocates four bytes for each pixel.
    if (!pictureSizeAcceptable(jpeg_.image_width, jpeg_.image_height)) {
        error = "JPEG: " + pictureSizeRefusal(jpeg_.image_width, jpeg_.image_height);
        return false;
    }
    out.width = static_cast<int>(jpeg_.image_width);
    out.height = static_cast<int>(jpeg_.image_height);
    return chooseOutput(out, error);
}

// Has to run between jpeg_read_header, which sets a default output space, and
// jpeg_start_decompress, which acts on the choice. channels is 1 for grey and 3 for colour, CMYK
// included, although each decoded pixel takes four bytes.
bool JpegSession::chooseOutput(DecodedPicture& out, std::string& error)
{
    switch (jpeg_.jpeg_color_space) {
    case JCS_GRAYSCALE:
        out.channels = 1;
        jpeg_.out_color_space = JCS_EXT_RGBA;
        return true;
    case JCS_YCbCr:
    case JCS_RGB:
        out.channels = 3;
        jpeg_.out_color_space = JCS_EXT_RGBA;
        return true;
    case JCS_CMYK:
    case JCS_YCCK:
        out.channels = 3;
        // libjpeg turns YCCK into CMYK but not into RGB, so convertCmyk does the last step.
        jpeg_.out_color_space = JCS_CMYK;
        cmyk_ = true;
        return true;
    default:
        error = "JPEG: unsupported colour space " + std::to_string(jpeg_.jpeg_color_space);
        return false;
    }
}

bool JpegSession::readRows(DecodedPicture& out, std::string& error)
{
    jpeg_start_decompress(&jpeg_);
    // Rows go straight into out.pixels, so a larger width or pixel size would write outside the
    // buffer.
    if (jpeg_.output_width != jpeg_.image_width || jpeg_.output_height != jpeg_.image_height ||
        jpeg_.output_components != 4) {
        error = "JPEG: unexpected output layout";
        return false;
    }
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    while (jpeg_.output_scanline < jpeg_.output_height) {
        JSAMPROW row =
            reinterpret_cast<JSAMPROW>(out.pixels.data() + static_cast<size_t>(jpeg_.output_scanline) * out.width);
        // jpeg_read_scanlines moves output_scanline on; without this check, a call that gave no
        // row could repeat the loop for ever.
        if (jpeg_read_scanlines(&jpeg_, &row, 1) != 1) {
            error = "JPEG: the data ends early";
            return false;
        }
    }
    jpeg_finish_decompress(&jpeg_);
    return !damaged(error);
}

// Adobe's CMYK JPEGs store the inks inverted (255 means no ink); others store them plainly.
void JpegSession::convertCmyk(DecodedPicture& out) const
{
    bool inverted = jpeg_.saw_Adobe_marker;
    auto* bytes = reinterpret_cast<unsigned char*>(out.pixels.data());
    for (size_t i = 0; i < out.pixels.size(); ++i) {
        unsigned char* p = bytes + i * 4;
        // Both forms are brought to 255 for no ink. Adobe bytes p[c] = 200 and p[3] = 128 give 200
        // * 128 / 255 = 100; the plain bytes 55 and 127 give the same.
        unsigned k = inverted ? p[3] : 255u - p[3];
        for (int c = 0; c < 3; ++c) {
            unsigned ink = inverted ? p[c] : 255u - p[c];
            p[c] = static_cast<unsigned char>(ink * k / 255u);
        }
        // The black ink is already in k, so its byte can become opaque alpha.
        p[3] = 255;
    }
}

bool JpegSession::read(DecodedPicture& out, std::string& error)
{
    // A libjpeg error in a call below comes back here with a non-zero value. By then out may hold
    // a size or some rows, so its contents count only when read() returns true.
    if (setjmp(errors_.jump)) {
        error = std::string("JPEG: ") + errors_.message;
        return false;
    }
    jpeg_create_decompress(&jpeg_);
    created_ = true;
    if (!readHeader(out, error) || !readRows(out, error))
        return false;
    if (cmyk_)
        convertCmyk(out);
    return true;
}

} // namespace

bool decodeJpeg(const unsigned char* data, size_t size, DecodedPicture& out, std::string& error)
{
    JpegSession session(data, size);
    return session.read(out, error);
}
