#pragma once
// The checks on the addresses an advertisement list names, all of which come from the
// network: the picture's path under the splash server, and a region's link that the
// game may later open in the browser.
#include <cstddef>
#include <string>

constexpr size_t kMaxLinkLength = 2048;

// Letters, digits and "._~/-" only, with no ".." step: the path cannot leave the
// server's folder, carry a query or fragment, or smuggle control characters.
bool isAcceptablePicturePath(const std::string& path);

// An http or https address of at most kMaxLinkLength characters that names a host and
// holds no blank or control character.
bool isAcceptableLink(const std::string& link);

// By the lower-cased extension: ".bmp" 0, ".jpg" 1, ".tga" 2, ".png" 3, ".gif" 4,
// anything else -1.
int pictureTypeFromName(const std::string& name);
