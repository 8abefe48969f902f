#pragma once
// The level files' attributes that differ between the game modes. In the timed mode an
// attribute may carry a variant whose name ends in "ta"; where that variant is present
// (for numbers: present and readable) it wins over the plain one. The level reader and
// the world's emitter, controller-filter and path readers all read through these, with
// the loaded level's timed flag.
//
// Each reader returns kFound when it set out, kMissing when neither name gave a value;
// out is then unchanged, so callers preset it with their default.
#include <string>

class XmlElement;

class LevelAttributes {
public:
    static constexpr int kFound = 0;
    static constexpr int kMissing = 1;

    static std::string timedAttributeName(const std::string& name);

    static int readStringAttribute(bool timed, const XmlElement& element, const std::string& name, std::string& out);
    static int readDoubleAttribute(bool timed, const XmlElement& element, const std::string& name, double& out);
    static int readIntAttribute(bool timed, const XmlElement& element, const std::string& name, int& out);
    // A present text other than "true" or "false" counts as present and leaves out as
    // it was, so it does not fall back to the plain name.
    static int readBoolAttribute(bool timed, const XmlElement& element, const std::string& name, bool& out);
};
