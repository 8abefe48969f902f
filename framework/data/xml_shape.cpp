#include "framework/data/xml_shape.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstring>

namespace {

constexpr std::size_t npos = std::string::npos;
const char* const byteOrderMark = "\xEF\xBB\xBF";
// TinyXML skips these as blanks once it reads UTF-8, and reads them as anything else
// before (a text is UTF-8 from its byte-order mark or from its first declaration on).
const char* const blanksInUtf8[] = {"\xEF\xBB\xBF", "\xEF\xBF\xBE", "\xEF\xBF\xBF"};

bool startsWith(const std::string& text, std::size_t at, const char* prefix)
{
    return at <= text.size() && text.compare(at, std::strlen(prefix), prefix) == 0;
}

bool startsWithIgnoringCase(const std::string& text, std::size_t at, const char* prefix)
{
    const std::size_t length = std::strlen(prefix);
    if (at + length > text.size())
        return false;
    for (std::size_t i = 0; i < length; ++i) {
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != prefix[i])
            return false;
    }
    return true;
}

bool isBlank(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// TinyXML counts every byte from 127 up as a letter.
bool isNameStart(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return u >= 127 || std::isalpha(u) || c == '_';
}

bool isNameCharacter(char c)
{
    return isNameStart(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == ':';
}

std::size_t skipBlanks(const std::string& text, std::size_t at)
{
    while (at < text.size() && isBlank(text[at]))
        ++at;
    return at;
}

// Just past the first end at or after from; the end of the text when there is none.
std::size_t pastMarker(const std::string& text, std::size_t from, const char* end)
{
    const std::size_t at = text.find(end, from);
    return at == npos ? text.size() : at + std::strlen(end);
}

// TinyXML reads "&#x" up to the first ';' as one character when hex digits right
// after an 'x' end it, whatever lies between ("&#" and decimal digits after a '#'
// likewise), so markup inside such a reference goes unseen. Past the reference, at + 1
// for any other '&', or npos where TinyXML gives up on the text.
std::size_t pastReference(const std::string& text, std::size_t at)
{
    if (at + 2 >= text.size() || text[at + 1] != '#')
        return at + 1;
    const bool hex = text[at + 2] == 'x';
    const std::size_t digitsFrom = at + (hex ? 3 : 2);
    const std::size_t end = digitsFrom < text.size() ? text.find(';', digitsFrom) : npos;
    if (end == npos)
        return npos;
    const char mark = hex ? 'x' : '#';
    for (std::size_t i = end - 1; text[i] != mark; --i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!(hex ? std::isxdigit(c) : std::isdigit(c)))
            return npos;
    }
    return end + 1;
}

// Element text from at to the next '<' outside a reference; npos where TinyXML gives
// up on the text.
std::size_t nextMarkup(const std::string& text, std::size_t at)
{
    while ((at = text.find_first_of("<&", at)) != npos && text[at] == '&')
        at = pastReference(text, at);
    return at;
}

// From the opening quote: past the closing one, which a reference may hide; npos
// where TinyXML gives up on the text.
std::size_t pastQuotedValue(const std::string& text, std::size_t at)
{
    const char ends[] = {text[at], '&', '\0'};
    for (std::size_t i = at + 1; (i = text.find_first_of(ends, i)) != npos;) {
        if (text[i] == text[at])
            return i + 1;
        i = pastReference(text, i);
    }
    return npos;
}

struct StartTag {
    std::size_t end;
    bool empty;
    int attributes; // an upper bound: every attribute needs its '='
};

// From the tag's '<': it ends at the first '>' outside a quoted value.
StartTag scanStartTag(const std::string& text, std::size_t at)
{
    StartTag tag{text.size(), false, 0};
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' || c == '\'') {
            i = pastQuotedValue(text, i);
            if (i == npos)
                return tag;
            --i;
        } else if (c == '=') {
            ++tag.attributes;
        } else if (c == '>') {
            tag.end = i + 1;
            tag.empty = text[i - 1] == '/';
            return tag;
        }
    }
    return tag;
}

// One of the declaration's own values, read like an attribute; npos where TinyXML
// gives up on the whole text.
std::size_t pastDeclarationValue(const std::string& text, std::size_t at)
{
    std::size_t i = at;
    while (i < text.size() && isNameCharacter(text[i]))
        ++i;
    i = skipBlanks(text, i);
    if (i >= text.size() || text[i] != '=')
        return npos;
    i = skipBlanks(text, i + 1);
    if (i >= text.size())
        return npos;
    if (text[i] == '"' || text[i] == '\'')
        return pastQuotedValue(text, i);
    for (; i < text.size() && !isBlank(text[i]) && text[i] != '/' && text[i] != '>'; ++i) {
        if (text[i] == '"' || text[i] == '\'')
            return npos;
    }
    return i;
}

// Looks no further than to, so that many declarations still cost one pass.
bool holdsBlankInUtf8(const std::string& text, std::size_t from, std::size_t to)
{
    for (std::size_t i = from; i < to; ++i) {
        if (std::any_of(std::begin(blanksInUtf8), std::end(blanksInUtf8),
                        [&](const char* blank) { return startsWith(text, i, blank); }))
            return true;
    }
    return false;
}

// TinyXML reads the version, encoding and standalone values whole, quotes and all,
// but steps over anything else only up to a blank or a '>'. So a '>' in a quoted
// value ends the declaration unless the value is one of those three.
std::size_t pastDeclaration(const std::string& text, std::size_t at)
{
    std::size_t i = at + std::strlen("<?xml");
    while (i < text.size()) {
        if (text[i] == '>')
            return i + 1;
        i = skipBlanks(text, i);
        if (startsWithIgnoringCase(text, i, "version") || startsWithIgnoringCase(text, i, "encoding") ||
            startsWithIgnoringCase(text, i, "standalone")) {
            i = pastDeclarationValue(text, i);
            if (i == npos)
                return text.size();
            continue;
        }
        while (i < text.size() && text[i] != '>' && !isBlank(text[i]))
            ++i;
    }
    return text.size();
}

bool opensElement(const std::string& text, std::size_t at)
{
    return at + 1 < text.size() && isNameStart(text[at + 1]);
}

} // namespace

std::string XmlShape::refusal() const
{
    if (depth > maxXmlDepth)
        return "nests elements deeper than " + std::to_string(maxXmlDepth);
    if (attributes > maxXmlAttributes)
        return "holds a tag of more than " + std::to_string(maxXmlAttributes) + " attributes";
    if (ambiguous)
        return "has a declaration that can be read two ways";
    return "";
}

XmlShape measureXmlShape(const std::string& text)
{
    XmlShape shape;
    int depth = 0;
    std::size_t i = startsWith(text, 0, byteOrderMark) ? std::strlen(byteOrderMark) : 0;
    // Text outside the elements stops TinyXML, so reading it as element text is safe.
    while ((i = nextMarkup(text, i)) != npos) {
        if (depth > 0 && startsWith(text, i, "</")) {
            --depth;
            i = pastMarker(text, i, ">");
        } else if (startsWithIgnoringCase(text, i, "<?xml")) {
            const std::size_t end = pastDeclaration(text, i);
            // Read the other way, it could only part from this reading at such a blank.
            shape.ambiguous = shape.ambiguous || holdsBlankInUtf8(text, i, end);
            i = end;
        } else if (startsWith(text, i, "<!--")) {
            i = pastMarker(text, i + std::strlen("<!--"), "-->");
        } else if (startsWith(text, i, "<![CDATA[")) {
            i = pastMarker(text, i + std::strlen("<![CDATA["), "]]>");
        } else if (opensElement(text, i)) {
            const StartTag tag = scanStartTag(text, i);
            shape.depth = std::max(shape.depth, depth + 1);
            shape.attributes = std::max(shape.attributes, tag.attributes);
            if (!tag.empty)
                ++depth;
            i = tag.end;
        } else {
            // "<!DOCTYPE", "<?other", a stray "</" at the top, "< ": TinyXML keeps each
            // as an unknown node up to the first '>'.
            i = pastMarker(text, i + 1, ">");
        }
    }
    return shape;
}
