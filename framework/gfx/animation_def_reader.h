#pragma once
// Reads one `animationdef` element of "animationdefs.xml" into a definition, looking
// its image maps and named cells up in the image map registry. Mistakes in the element
// are logged and read as the defaults, so one bad frame never costs the others.
#include <memory>
#include <string>

class AnimationDef;
class XmlElement;

// name: the definition's registry name, for the log lines.
std::unique_ptr<AnimationDef> readAnimationDef(XmlElement& element, const std::string& name);
