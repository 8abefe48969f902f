#pragma once
// One XML file or text: loaded from a path, parsed from text, or built for saving.
// A missing or unparsable file reads as not loaded, which every reader treats like an
// absent file and so keeps its defaults.
//
// Texts are read as TinyXML reads them, with two guards: a byte that cannot start a
// UTF-8 character where it stands reads as '?' (see xml_text.h), and a text that
// would take TinyXML too deep or too long (see xml_shape.h) is refused with a log
// line, as a file too large is.
#include "framework/data/xml_element.h"

#include <string>

class TiXmlDocument;

class XmlDocument {
public:
    // Loads the file; isLoaded tells whether it was there and parsed. A failed load
    // leaves the document empty.
    explicit XmlDocument(std::string path);
    // An empty document for writing.
    XmlDocument();
    ~XmlDocument();

    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    bool isLoaded() const { return loaded_; }

    // Replaces the contents with the parsed text. Counts as loaded whatever the text,
    // so callers test rootElement, which is empty when no element could be read: a
    // text that does not parse whole (a cut-off download) leaves no elements at all.
    void parse(std::string text);

    // The first element of the document, whatever its tag; empty when there is none.
    XmlElement rootElement() const;
    // The first top-level element with that tag; empty when there is none.
    XmlElement firstChild(std::string name) const;

    // Replaces the file at path in one step, keeping its previous version as
    // path + ".bak" (see atomic_file.h). False, with the old file untouched, when
    // anything went wrong. No byte-order mark; a declaration only if the document
    // holds one. Written so that it reads back the same (see xml_printer.h).
    bool save(std::string path) const;

    // The document's only node becomes the owned element, and the handle empties.
    void setRoot(XmlElement& element);

private:
    bool loadFile(const std::string& path);
    // Parses text made safe for TinyXML unless its shape is refused; on any failure the
    // document is left empty and a log line names what (a file, or "text").
    bool parseSafely(const std::string& text, const std::string& what);

    TiXmlDocument* document_;
    bool loaded_ = false;
};
