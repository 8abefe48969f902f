#pragma once
// The controller keywords of the level files. The play screen owns one and hands it to
// every emitter, which asks it while reading its controller elements.
#include <cstdint>
#include <string>

class ControllerTypeParser {
public:
    // The type code of the keyword (compared exactly); EntityController::kNoType for
    // any other text.
    int32_t parseControllerType(const std::string& text) const;
};
