/*
 * Turns counts and times into display text. The clock functions split their value with integer
 * division and remainder, then pad the smaller parts through twoDigits; formatTimeRounded only
 * prepares whole seconds for formatTime.
 */
#include "framework/core/text_format.h"

#include "framework/core/math_helpers.h"

#include <cmath>
#include <cstdio>

namespace {

// Seconds or hundredths: "00" when not above 0, a leading "0" below 10.
std::string twoDigits(int n)
{
    if (n <= 0)
        return "00";
    const std::string digits = intToString(n);
    return n < 10 ? "0" + digits : digits;
}

// Puts a comma before the last `tail` characters.
std::string commaBefore(const std::string& text, std::size_t tail)
{
    // tail must not exceed the text's length, or the unsigned subtraction wraps. formatThousands
    // ensures this by testing n first.
    const std::size_t cut = text.size() - tail;
    return text.substr(0, cut) + "," + text.substr(cut);
}

} // namespace

std::string intToString(int n)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", n);
    return buffer;
}

std::string doubleToString(double x)
{
    // "%f" of a huge value runs to hundreds of digits, so size the text first.
    const int needed = std::snprintf(nullptr, 0, "%f", x);
    // A negative result means the formatting failed; the caller then gets an empty text.
    if (needed <= 0)
        return std::string();
    // The extra character makes room for the terminator snprintf writes; the resize below drops it
    // again.
    std::string text(static_cast<std::size_t>(needed) + 1, '\0');
    std::snprintf(&text[0], text.size(), "%f", x);
    text.resize(static_cast<std::size_t>(needed));
    return text;
}

std::string formatThousands(int n)
{
    std::string text = intToString(n);
    // Working from the left keeps each count from the end right, as no comma yet stands in the
    // tail: 1234567 becomes 1,234567 and then 1,234,567.
    if (n >= 1000000000)
        text = commaBefore(text, 9);
    if (n >= 1000000)
        text = commaBefore(text, 6);
    if (n >= 1000)
        text = commaBefore(text, 3);
    return text;
}

std::string formatTime(int seconds)
{
    return intToString(seconds / 60) + ":" + twoDigits(seconds % 60);
}

std::string formatTimeRounded(double seconds, bool up)
{
    // 61.2 shows as "1:02" with up set and as "1:01" without.
    if (up)
        seconds = std::ceil(seconds);
    return formatTime(truncateToInt(seconds));
}

std::string formatTimeCentis(int centis)
{
    // A minute is 6000 centiseconds: 12345 leaves 345, so 3 whole seconds, and the text is
    // "2:03.45".
    const int seconds = (centis % 6000) / 100;
    return intToString(centis / 6000) + ":" + twoDigits(seconds) + "." + twoDigits(centis % 100);
}

std::string toUpper(const std::string& text)
{
    std::string upper = text;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}
