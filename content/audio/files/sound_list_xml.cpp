/*
 * Builds the whole document as one string: effects first, each with its samples nested inside,
 * then the loop sounds, all in the order of the lists. Names and file names are escaped before
 * they go into attributes.
 */
#include "content/audio/files/sound_list_xml.h"

#include "content/common/tool_files.h"

#include <cstdio>

namespace synth {

namespace {

// Two decimals always, with a point whatever the locale: the tool never sets one.
std::string volumeText(double volume)
{
    // A volume of 0.456 becomes "0.46"; text too long for the buffer would be cut short, not run
    // past its end.
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", volume);
    return text;
}

} // namespace

std::string soundEffectsXml(const std::vector<EffectListing>& effects, const std::vector<LoopListing>& loops)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<!-- Made by glom_sounds on every build: edit the recipes in content/audio, not this file. -->\n"
                      "<soundeffects>\n";
    // An effect without samples still gets its opening and closing tags.
    for (const EffectListing& effect : effects) {
        out += "  <sound name=\"" + content::xmlEscaped(effect.name) + "\">\n";
        for (const SampleListing& sample : effect.samples)
            out += "    <sample filename=\"" + content::xmlEscaped(sample.file) + "\" volume=\"" +
                   volumeText(sample.volume) + "\"/>\n";
        out += "  </sound>\n";
    }
    // A loop has a single file, so one self-closing element holds everything; its slots go out as
    // "num".
    for (const LoopListing& loop : loops)
        out += "  <loopsound name=\"" + content::xmlEscaped(loop.name) + "\" filename=\"" +
               content::xmlEscaped(loop.file) + "\" num=\"" + std::to_string(loop.slots) + "\" volume=\"" +
               volumeText(loop.volume) + "\"/>\n";
    out += "</soundeffects>\n";
    return out;
}

} // namespace synth
