#include "framework/data/xml_text.h"

#include <algorithm>
#include <cstddef>

namespace {

// The character lengths TinyXML reads from a first byte (its own table); every other
// byte, continuation bytes included, counts as one.
int tinyXmlCharacterLength(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 1;
}

bool isContinuationByte(unsigned char c)
{
    return c >= 0x80 && c <= 0xBF;
}

// How many bytes from at belong to the character starting there: its whole length, or
// fewer when the text breaks it off.
int wholeBytesAt(const std::string& text, std::size_t at, int length)
{
    int whole = 1;
    while (whole < length && at + whole < text.size() &&
           isContinuationByte(static_cast<unsigned char>(text[at + whole])))
        ++whole;
    return whole;
}

} // namespace

std::string safeForTinyXml(std::string text)
{
    text.resize(std::min(text.size(), text.find('\0')));
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int length = tinyXmlCharacterLength(static_cast<unsigned char>(text[i]));
        if (length == 1)
            continue;
        if (wholeBytesAt(text, i, length) < length)
            text[i] = brokenCharacterStandIn; // the stray continuation bytes count one each
        else
            i += length - 1;
    }
    return text;
}

std::string withUnixLineEnds(const std::string& bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size() && bytes[i] != '\0'; ++i) {
        if (bytes[i] != '\r') {
            text += bytes[i];
            continue;
        }
        text += '\n';
        if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
    }
    return text;
}
