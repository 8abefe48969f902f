/*
 * Reads a number into a local copy first, so the field changes only after a successful read, and
 * then takes the value limited to the two bounds. Both bounds are allowed values, and low must not
 * exceed high: with 0 to 1, 1.7 is stored as 1.
 */
#include "gameplay/settings/settings_values.h"

#include "backend/kptk.h"
#include "framework/data/xml_element.h"

#include <algorithm>

void readClamped(const XmlElement& element, const char* name, int& field, int low, int high)
{
    int value = field;
    if (element.getInt(name, value))
        return;
    field = std::clamp(value, low, high);
    if (field != value)
        KPTK::logText("Settings: <%s> %s=%d is out of range; %d used", element.getName().c_str(), name, value, field);
}

void readClamped(const XmlElement& element, const char* name, double& field, double low, double high)
{
    double value = field;
    if (element.getDouble(name, value))
        return;
    field = std::clamp(value, low, high);
    if (field != value)
        KPTK::logText("Settings: <%s> %s=%g is out of range; %g used", element.getName().c_str(), name, value, field);
}
