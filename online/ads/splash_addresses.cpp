/*
 * Judges by its text alone whether a picture path or a link has an accepted form, and maps the
 * ending of a picture's name to a type number. The link check tests length, characters and scheme
 * in turn, and only then has hostOf() cut out the host. No state is kept between calls.
 */
#include "online/ads/splash_addresses.h"

#include <strings.h>

#include <cctype>
#include <iterator>
#include <string>

namespace {

bool isPathCharacter(unsigned char c)
{
    // The unsigned parameter matters: isalnum() is undefined for the negative values a plain char
    // can have.
    return std::isalnum(c) || c == '.' || c == '_' || c == '~' || c == '/' || c == '-';
}

bool isBlankOrControl(unsigned char c)
{
    const unsigned char kDelete = 0x7F;
    return c <= ' ' || c == kDelete;
}

bool startsWithNoCase(const std::string& text, const std::string& prefix)
{
    return text.size() >= prefix.size() && strncasecmp(text.c_str(), prefix.c_str(), prefix.size()) == 0;
}

// The host of "scheme://[user@]host[:port]/...", without the user and the port.
std::string hostOf(const std::string& link, size_t authorityStart)
{
    const size_t authorityEnd = link.find_first_of("/?#", authorityStart);
    // Without a delimiter the end is npos, and the huge count that results takes the rest of the
    // link.
    std::string authority = link.substr(authorityStart, authorityEnd - authorityStart);
    const size_t at = authority.rfind('@');
    if (at != std::string::npos)
        authority.erase(0, at + 1);
    // An IPv6 address contains colons, so it is cut at its bracket: "[::1]:80" gives "[::1]".
    // Without a closing bracket npos + 1 wraps to 0, and the empty host is refused by
    // isAcceptableLink().
    if (!authority.empty() && authority.front() == '[')
        return authority.substr(0, authority.find(']') + 1);
    return authority.substr(0, authority.find(':'));
}

} // namespace

bool isAcceptablePicturePath(const std::string& path)
{
    // Two dots in a row are refused anywhere, even inside a name such as "a..b.png".
    if (path.empty() || path.find("..") != std::string::npos)
        return false;
    for (unsigned char c : path) {
        if (!isPathCharacter(c))
            return false;
    }
    return true;
}

bool isAcceptableLink(const std::string& link)
{
    if (link.size() > kMaxLinkLength)
        return false;
    for (unsigned char c : link) {
        if (isBlankOrControl(c))
            return false;
    }
    size_t authorityStart = 0;
    if (startsWithNoCase(link, "https://"))
        authorityStart = std::char_traits<char>::length("https://");
    else if (startsWithNoCase(link, "http://"))
        authorityStart = std::char_traits<char>::length("http://");
    else
        return false;
    const std::string host = hostOf(link, authorityStart);
    return !host.empty() && host != "[]";
}

int pictureTypeFromName(const std::string& name)
{
    // The position in this array is the type number returned, so the order must stay.
    static const char* const extensions[] = {".bmp", ".jpg", ".tga", ".png", ".gif"};
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return -1;
    const std::string extension = name.substr(dot);
    for (int type = 0; type < static_cast<int>(std::size(extensions)); ++type) {
        if (strcasecmp(extension.c_str(), extensions[type]) == 0)
            return type;
    }
    return -1;
}
