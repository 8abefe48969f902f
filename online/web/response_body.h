#pragma once
// The body of one response as it arrives, held to a byte limit. Text keeps what comes
// before the first zero byte of the whole body, so the text does not depend on how
// the body was split into reads; bytes keep everything. A body that would pass the
// limit is refused at the read that passes it, so a drip-fed or endless body costs
// at most the limit in memory.
#include <cstddef>
#include <string>
#include <vector>

class ResponseBody {
public:
    ResponseBody(bool binary, size_t maxBytes) : binary_(binary), maxBytes_(maxBytes) {}

    // False, keeping nothing of this read, when the body would pass the limit.
    bool append(const char* data, size_t size);
    void clear();

    size_t receivedBytes() const { return received_; }
    size_t maxBytes() const { return maxBytes_; }
    const std::string& text() const { return text_; }
    // The bytes received; the body no longer holds them.
    std::vector<unsigned char> takeBytes();

private:
    bool binary_;
    size_t maxBytes_;
    size_t received_ = 0;
    bool textEnded_ = false; // a zero byte has been seen
    std::string text_;
    std::vector<unsigned char> bytes_;
};
