#pragma once
// Writes a TinyXML document as text that reads back as the same document.
//
// The layout is TinyXML's own (a line per node, four spaces a level), with two
// mends where TinyXML's printer loses data. The contents of an element that holds
// text go on one line as they are: indenting them would add blanks to the text, which
// is read back with its spaces. And the declaration's values are escaped, so a quote
// in one cannot end it early and turn the rest of it into elements.
#include <string>

class TiXmlDocument;

std::string printXml(const TiXmlDocument& document);
