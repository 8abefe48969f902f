#pragma once
// Text as TinyXML may safely be given it.
//
// In a UTF-8 document TinyXML takes a character's length from its first byte and steps
// over that many bytes without looking at them. A broken character (a lead byte cut
// short, as in a Latin-1 file or a damaged one) then swallows the markup after it, so
// an end tag or a quote goes unseen, and at the very end of the text it steps past the
// terminator into whatever memory follows.
#include <string>

// What stands in for a byte that cannot start a character where it stands.
constexpr char brokenCharacterStandIn = '?';

// The text up to its first NUL (all TinyXML ever reads), with every lead byte that is
// not followed by the continuation bytes it announces replaced by
// brokenCharacterStandIn. Whole UTF-8 characters and plain ASCII stay as they are.
std::string safeForTinyXml(std::string text);

// A file's bytes as TinyXML's own file reader hands them on: up to the first NUL, with
// CR LF and a lone CR each made a single LF.
std::string withUnixLineEnds(const std::string& bytes);
