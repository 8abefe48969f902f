#pragma once
// The largest picture any decoder in the program may allocate. A header's announced
// size is checked against these before a single pixel is allocated, so a hostile or
// damaged file cannot make the process ask for gigabytes.

constexpr int kMaxPictureSide = 16384;
constexpr long long kMaxPicturePixels = 64LL * 1024 * 1024;
// A file this large cannot hold a picture we would accept (an uncompressed 32-bit
// picture of the largest size plus room for headers), so it is refused unread.
constexpr long long kMaxPictureFileBytes = kMaxPicturePixels * 4 + 1024 * 1024;

constexpr bool pictureSizeAcceptable(long long width, long long height)
{
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
           width * height <= kMaxPicturePixels;
}
