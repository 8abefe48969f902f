// Small pieces shared by the XML files the tool writes.
#pragma once

#include <string>

namespace art {

// The text with the characters XML reserves written as entities, for attribute values.
std::string xmlEscaped(const std::string& text);

// The declaration and the note that the file is made, not edited.
std::string xmlPreamble();

} // namespace art
