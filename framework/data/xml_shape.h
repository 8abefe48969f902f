#pragma once
// What a text would make TinyXML do, found in one cheap pass before TinyXML sees it.
//
// TinyXML parses each element by a recursive call, so a text of a few hundred thousand
// nested elements overflows the stack and kills the game; and it looks up every new
// attribute among the tag's earlier ones, so one tag of some hundred thousand
// attributes takes minutes. The pass reads the text as TinyXML does (comments, CDATA,
// declarations, other "<!" and "<?" nodes, quoted attribute values, character
// references, end and empty tags) on text made safe by safeForTinyXml. Where it cannot
// tell exactly it counts more, never less: a text it passes never takes TinyXML deeper
// than it says.
#include <string>

// No file of the game comes near these.
constexpr int maxXmlDepth = 256;
constexpr int maxXmlAttributes = 1024;

struct XmlShape {
    int depth = 0;      // elements open at once, at most
    int attributes = 0; // attributes of one tag, at most
    // A declaration holding a byte-order mark (or U+FFFE, U+FFFF): TinyXML skips it as
    // a blank when it reads the text as UTF-8 and not before, so where the declaration
    // ends is uncertain.
    bool ambiguous = false;

    // Why TinyXML must not be given the text, as the end of a log line ("nests
    // elements deeper than 256"); empty when it may.
    std::string refusal() const;
};

XmlShape measureXmlShape(const std::string& text);
