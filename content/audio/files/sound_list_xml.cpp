#include "content/audio/files/sound_list_xml.h"

#include <cstdio>

namespace synth {

namespace {

std::string escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Two decimals always, with a point whatever the locale: the tool never sets one.
std::string volumeText(double volume)
{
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
    for (const EffectListing& effect : effects) {
        out += "  <sound name=\"" + escaped(effect.name) + "\">\n";
        for (const SampleListing& sample : effect.samples)
            out += "    <sample filename=\"" + escaped(sample.file) + "\" volume=\"" + volumeText(sample.volume) +
                   "\"/>\n";
        out += "  </sound>\n";
    }
    for (const LoopListing& loop : loops)
        out += "  <loopsound name=\"" + escaped(loop.name) + "\" filename=\"" + escaped(loop.file) + "\" num=\"" +
               std::to_string(loop.slots) + "\" volume=\"" + volumeText(loop.volume) + "\"/>\n";
    out += "</soundeffects>\n";
    return out;
}

} // namespace synth
