/*
 * Turns raw attributes of record files into values the records can hold. Names pass through
 * cleanName, which drops control characters first and then shortens what is left; counts and play
 * times are clamped to their limits. The readers log a value they had to change and carry on with
 * the changed one, so a bad value does not stop the file from being read.
 */
#include "gameplay/records/record_values.h"

#include "backend/kptk.h"
#include "framework/data/xml_element.h"

#include <algorithm>

namespace records {

namespace {

constexpr unsigned char lastC0Control = 0x1f;
constexpr unsigned char deleteControl = 0x7f;
// C1 controls, U+0080..U+009F, are 0xc2 followed by 0x80..0x9f in UTF-8.
constexpr unsigned char c1Lead = 0xc2;
constexpr unsigned char firstC1Tail = 0x80;
constexpr unsigned char lastC1Tail = 0x9f;
// In UTF-8 the top two bits of a continuation byte are 10, so 0xa9 passes this test and 0xc3 or a
// plain letter does not.
constexpr unsigned char continuationMask = 0xc0;
constexpr unsigned char continuationBits = 0x80;

bool isContinuation(unsigned char byte)
{
    return (byte & continuationMask) == continuationBits;
}

std::string withoutControls(const std::string& name)
{
    std::string kept;
    kept.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Compared as unsigned: where char is signed, 0xc3 would be negative and be dropped as a
        // C0 control.
        const auto byte = static_cast<unsigned char>(name[i]);
        if (byte <= lastC0Control || byte == deleteControl)
            continue;
        // The tail decides: 0xc2 0x85 is a control and both bytes go, while 0xc2 0xa9 is a
        // printable sign and stays. The size test keeps the look ahead inside the name.
        if (byte == c1Lead && i + 1 < name.size()) {
            const auto next = static_cast<unsigned char>(name[i + 1]);
            if (next >= firstC1Tail && next <= lastC1Tail) {
                ++i;
                continue;
            }
        }
        kept.push_back(name[i]);
    }
    return kept;
}

} // namespace

std::string cleanName(const std::string& name)
{
    std::string clean = withoutControls(name);
    if (clean.size() <= maxNameBytes)
        return clean;
    // Steps back until the first byte cut off starts a character. With 63 letters and then a
    // three-byte character, byte 64 is a continuation, so the cut moves to 63 and the whole
    // character goes. Reading clean[cut] is in range because the name is longer than maxNameBytes
    // here.
    std::size_t cut = maxNameBytes;
    while (cut > 0 && isContinuation(static_cast<unsigned char>(clean[cut])))
        --cut;
    clean.resize(cut);
    return clean;
}

std::string readName(const XmlElement& element, const char* attribute, const std::string& file)
{
    std::string name;
    element.getString(attribute, name);
    std::string clean = cleanName(name);
    if (clean != name)
        KPTK::logText("Records: %s: <%s> %s holds control characters or is too long; \"%s\" used", file.c_str(),
                      element.getName().c_str(), attribute, clean.c_str());
    return clean;
}

int secondsRoundedUp(int centis)
{
    // 1200 gives 12 and 1201 gives 13. Adding the remainder's second after the division avoids the
    // overflow that adding 99 first could cause.
    return centis / centisPerSecond + (centis % centisPerSecond > 0 ? 1 : 0);
}

bool isRealTime(int centis)
{
    return centis >= shortestTimeCs && centis <= noTimeCs;
}

int readCount(const XmlElement& element, const char* attribute, const std::string& file)
{
    int count = 0;
    // A true answer means no number was read.
    if (element.getInt(attribute, count))
        return 0;
    // A count of -5 becomes 0 and 2000000000 becomes 1000000000, both logged below.
    const int kept = std::clamp(count, 0, maxCount);
    if (kept != count)
        KPTK::logText("Records: %s: <%s> %s=%d is out of range; %d used", file.c_str(), element.getName().c_str(),
                      attribute, count, kept);
    return kept;
}

double readPlayTime(const XmlElement& element, const char* attribute, const std::string& file)
{
    double seconds = 0.0;
    if (element.getDouble(attribute, seconds))
        return 0.0;
    const double kept = std::clamp(seconds, 0.0, maxPlayTime);
    if (kept != seconds)
        KPTK::logText("Records: %s: <%s> %s=%g is out of range; %g used", file.c_str(), element.getName().c_str(),
                      attribute, seconds, kept);
    return kept;
}

} // namespace records
