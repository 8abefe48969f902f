#include "framework/data/xml_document.h"

#include "backend/kptk.h"
#include "framework/data/atomic_file.h"
#include "framework/data/xml_printer.h"
#include "framework/data/xml_shape.h"
#include "framework/data/xml_text.h"

#include <tinyxml.h>

#include <fstream>
#include <iterator>
#include <utility>

#include <sys/stat.h>

namespace {

// The whole file is read into memory; no data file of the game comes near this.
constexpr off_t maxFileBytes = 64 * 1024 * 1024;

// A missing file is normal (nothing saved yet) and is not logged.
bool isLoadableFile(const std::string& path)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        return false;
    if (!S_ISREG(info.st_mode)) {
        KPTK::logText("XML: %s is not a regular file; ignored", path.c_str());
        return false;
    }
    if (info.st_size > maxFileBytes) {
        KPTK::logText("XML: %s is too large (%lld bytes); ignored", path.c_str(), static_cast<long long>(info.st_size));
        return false;
    }
    return true;
}

bool readBytes(const std::string& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace

XmlDocument::XmlDocument(std::string path) : document_(new TiXmlDocument(path))
{
    loaded_ = loadFile(path);
}

XmlDocument::XmlDocument() : document_(new TiXmlDocument())
{
}

XmlDocument::~XmlDocument()
{
    delete document_;
}

// The file is read here rather than by TinyXML, so that its text can be checked first;
// it is handed on as TinyXML's own reader would.
bool XmlDocument::loadFile(const std::string& path)
{
    std::string bytes;
    if (!isLoadableFile(path) || !readBytes(path, bytes))
        return false;
    return parseSafely(safeForTinyXml(withUnixLineEnds(bytes)), path);
}

void XmlDocument::parse(std::string text)
{
    // Parsing into a used document would add to what it holds.
    document_->Clear();
    parseSafely(safeForTinyXml(std::move(text)), "text");
    loaded_ = true;
}

bool XmlDocument::parseSafely(const std::string& text, const std::string& what)
{
    const std::string refusal = measureXmlShape(text).refusal();
    if (!refusal.empty()) {
        KPTK::logText("XML: %s %s; ignored", what.c_str(), refusal.c_str());
        return false;
    }
    document_->Parse(text.c_str(), nullptr, TIXML_ENCODING_UNKNOWN);
    if (!document_->Error())
        return true;
    KPTK::logText("XML: could not read %s: %s (line %d)", what.c_str(), document_->ErrorDesc(), document_->ErrorRow());
    // What TinyXML read before the error is a tree cut short; nobody should read it.
    document_->Clear();
    return false;
}

XmlElement XmlDocument::rootElement() const
{
    return XmlElement(document_->RootElement());
}

XmlElement XmlDocument::firstChild(std::string name) const
{
    return XmlElement(document_->FirstChildElement(name));
}

bool XmlDocument::save(std::string path) const
{
    return writeFileAtomically(path, printXml(*document_));
}

void XmlDocument::setRoot(XmlElement& element)
{
    TiXmlElement* node = element.releaseForLinking("XmlDocument::setRoot");
    if (!node)
        return;
    document_->Clear();
    document_->LinkEndChild(node);
}
