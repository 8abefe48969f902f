/*
 * Reads one attribute for the current game mode, trying the timed variant before the plain name.
 * The typed readers share one template and differ only in the XmlElement getter they pass to it.
 */
#include "world/level/level_attributes.h"

#include "framework/data/xml_element.h"

namespace {

// The element's getters answer true when the attribute gave nothing.
template <typename T>
int readTimed(bool timed, const XmlElement& element, const std::string& name, T& out,
              bool (XmlElement::*get)(std::string, T&) const)
{
    // With timed set and the name "speed", "speedta" is tried first and, if it gives a value,
    // "speed" is never read. Without timed the variant is ignored even when present.
    if (timed && !(element.*get)(LevelAttributes::timedAttributeName(name), out))
        return LevelAttributes::kFound;
    // The getter's true means nothing was read, hence the swapped look of this choice.
    return (element.*get)(name, out) ? LevelAttributes::kMissing : LevelAttributes::kFound;
}

} // namespace

std::string LevelAttributes::timedAttributeName(const std::string& name)
{
    return name + "ta";
}

int LevelAttributes::readStringAttribute(bool timed, const XmlElement& element, const std::string& name,
                                         std::string& out)
{
    return readTimed(timed, element, name, out, &XmlElement::getString);
}

int LevelAttributes::readDoubleAttribute(bool timed, const XmlElement& element, const std::string& name, double& out)
{
    return readTimed(timed, element, name, out, &XmlElement::getDouble);
}

int LevelAttributes::readIntAttribute(bool timed, const XmlElement& element, const std::string& name, int& out)
{
    return readTimed(timed, element, name, out, &XmlElement::getInt);
}

int LevelAttributes::readBoolAttribute(bool timed, const XmlElement& element, const std::string& name, bool& out)
{
    return readTimed(timed, element, name, out, &XmlElement::getBool);
}
