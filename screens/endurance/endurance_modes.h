#pragma once
// The three endurance modes in the order the menu shows them, each with its level
// file, its title, its picture and the column it stands in.
#include <array>
#include <cstddef>

enum class EnduranceMode { Amoeba = 0, Ocean = 1, Space = 2 };

struct EnduranceModeInfo {
    EnduranceMode mode;
    const char* levelFile;
    const char* titleKey;
    const char* cell;
    // The left edge of its column, from the menu's left edge.
    int columnX;
};

inline constexpr std::array<EnduranceModeInfo, 3> kEnduranceModes = {{
    {EnduranceMode::Amoeba, "amoebaendurance.xml", "enduranceamoeba", "endurance_bacteria", 20},
    {EnduranceMode::Ocean, "fishendurance.xml", "enduranceocean", "endurance_fish", 168},
    {EnduranceMode::Space, "clusterendurance.xml", "endurancespace", "endurance_space", 316},
}};

inline constexpr const EnduranceModeInfo& enduranceMode(EnduranceMode mode)
{
    return kEnduranceModes[static_cast<std::size_t>(mode)];
}
