// Small pieces shared by the XML files the tool writes.
#pragma once

#include "content/common/tool_files.h"

#include <string>

namespace art {

using content::xmlEscaped;

// The declaration and the note that the file is made, not edited.
std::string xmlPreamble();

} // namespace art
