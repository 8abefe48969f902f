#pragma once
// Reads one "entitydef" element of "entitydefs.xml" into a definition. Bad values are
// logged with the definition's name and leave the field at its default, so one odd
// line never costs the rest of the file.
#include "world/entities/entity_def.h"

#include <memory>
#include <string>

class XmlElement;

class EntityDefReader {
public:
    // path names the file in the log lines.
    EntityDefReader(const XmlElement& element, const std::string& path);

    // Null, with a log line, when the element has no name.
    std::unique_ptr<EntityDef> read();

private:
    void readLooks();
    void readImageMap();
    AnimationDef* findAnimation(const char* attribute) const;
    void readSounds();
    WorldSound* findSound(const char* attribute) const;
    WorldLoopSound* findLoopSound(const char* attribute) const;
    void readMotion();
    void readSizes();
    void readLifeLength();
    void readReactShape();
    void readColours();
    void readFlags();
    void readChildren();
    void readShapes(const XmlElement& shapes);
    std::unique_ptr<OGUI::Shape> readShape(const XmlElement& shape) const;
    void readReaction(const XmlElement& element);

    // The attribute when it is present and above 0; otherwise the field keeps its value.
    void readPositive(const char* attribute, double& field) const;
    // The same, also within a range that keeps the sizes computed from it finite.
    void readRatio(const char* attribute, double& field) const;
    void readColour(const char* prefix, EntityColour& colour) const;

    const XmlElement& element_;
    const std::string& path_;
    std::unique_ptr<EntityDef> def_;
};
