/*
 * Encodes stereo samples with libvorbis and libogg and gathers the finished file in memory.
 * Samples enter the analysis state, leave it as blocks, become packets, and are packed into pages
 * that are appended to the output. The order is fixed: construct, check that the encoder is ready,
 * write the headers, then write the samples once, since that also ends the stream.
 */
#include "content/audio/files/ogg_file.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>

namespace synth {

namespace {

constexpr int channels = 2;
// The last piece may be shorter: 2500 frames go in as 1024, 1024 and 452.
constexpr std::size_t framesPerWrite = 1024;

// The encoder's four pieces of state, cleared in the reverse order of their making.
class Encoder {
public:
    Encoder(const OggSettings& settings, int rate)
    {
        vorbis_info_init(&info_);
        vorbis_comment_init(&comment_);
        // On refusal the other three pieces are never made and ready_ stays false, which the
        // destructor relies on.
        if (vorbis_encode_init_vbr(&info_, channels, rate, settings.quality) != 0)
            return;
        if (!settings.title.empty())
            vorbis_comment_add_tag(&comment_, "TITLE", settings.title.c_str());
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, settings.serial);
        ready_ = true;
    }

    ~Encoder()
    {
        // These three exist only after a full construction; the comment and info are initialised
        // on either path and so are cleared on both.
        if (ready_) {
            ogg_stream_clear(&stream_);
            vorbis_block_clear(&block_);
            vorbis_dsp_clear(&dsp_);
        }
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }

    // A copy would share the library's allocations and clear them twice, and its dsp_ would still
    // point to the other object's info_.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    bool ready() const { return ready_; }

    void writeHeaders(Bytes& out)
    {
        ogg_packet identity, comments, codebooks;
        // Vorbis requires these three packets first and in this order, or a decoder cannot read
        // the audio.
        vorbis_analysis_headerout(&dsp_, &comment_, &identity, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &identity);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        // The headers get pages of their own, so the audio starts on a fresh page.
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0)
            append(out, page);
    }

    void writeSamples(const Stereo& samples, Bytes& out)
    {
        for (std::size_t first = 0; first < samples.size(); first += framesPerWrite) {
            const std::size_t count = std::min(framesPerWrite, samples.size() - first);
            // Asked for anew each round, since the library may move its buffer between writes.
            float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(count));
            std::copy_n(samples.left.begin() + first, count, buffer[0]);
            std::copy_n(samples.right.begin() + first, count, buffer[1]);
            // Reports how many frames were really filled in.
            vorbis_analysis_wrote(&dsp_, static_cast<int>(count));
            drain(out);
        }
        // Reached even with no samples, so an empty input still gets a proper end. Nothing may be
        // written after it.
        vorbis_analysis_wrote(&dsp_, 0); // the end of the stream
        drain(out);
        ogg_page page;
        // Forces out whatever is still waiting for a fuller page.
        while (ogg_stream_flush(&stream_, &page) != 0)
            append(out, page);
    }

private:
    static void append(Bytes& out, const ogg_page& page)
    {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    }

    // Each loop runs until its stage has nothing more to give: blocks, then packets, then full
    // pages. What is left over stays in the library's state for the next call.
    void drain(Bytes& out)
    {
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            // No packet is taken here, because the bitrate calls below hand them out instead.
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
                ogg_stream_packetin(&stream_, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream_, &page) != 0)
                    append(out, page);
            }
        }
    }

    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
    bool ready_ = false;
};

} // namespace

std::optional<Bytes> encodeOggVorbis(const Stereo& samples, const OggSettings& settings, int rate)
{
    Encoder encoder(settings, rate);
    if (!encoder.ready()) {
        std::fprintf(stderr, "glom_sounds: the Vorbis encoder refused quality %.2f at %d Hz\n", settings.quality, rate);
        return std::nullopt;
    }
    Bytes out;
    encoder.writeHeaders(out);
    encoder.writeSamples(samples, out);
    return out;
}

} // namespace synth
