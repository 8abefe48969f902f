#pragma once
// Reading one number of a settings file, whose text may be anything: an absent or
// unparsable value leaves the field as it was (the reader logs the latter), and a
// value out of range is taken to the nearest bound with a log line, so no absurd
// number reaches the game.
class XmlElement;

void readClamped(const XmlElement& element, const char* name, int& field, int low, int high);
void readClamped(const XmlElement& element, const char* name, double& field, double low, double high);
