/*
 * Counts arriving bytes against the limit, then stores them as raw bytes or as text cut at the
 * first zero.
 */
#include "online/web/response_body.h"

#include <cstring>
#include <utility>

bool ResponseBody::append(const char* data, size_t size)
{
    // Subtracting cannot wrap, since received_ never exceeds maxBytes_: with a limit of 10 and 8
    // received, 2 more fit and 3 are refused.
    if (size > maxBytes_ - received_)
        return false;
    received_ += size;
    if (binary_) {
        bytes_.insert(bytes_.end(), data, data + size);
        return true;
    }
    if (textEnded_)
        return true;
    const void* zero = std::memchr(data, 0, size);
    const size_t kept = zero ? static_cast<size_t>(static_cast<const char*>(zero) - data) : size;
    text_.append(data, kept);
    textEnded_ = zero != nullptr;
    return true;
}

void ResponseBody::clear()
{
    received_ = 0;
    textEnded_ = false;
    text_.clear();
    bytes_.clear();
}

std::vector<unsigned char> ResponseBody::takeBytes()
{
    // received_ is not lowered, so bytes already taken still count towards the limit.
    return std::exchange(bytes_, {});
}
