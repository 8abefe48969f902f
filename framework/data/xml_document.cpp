#include "framework/data/xml_document.h"

#include "backend/kptk.h"
#include "framework/data/atomic_file.h"

#include <tinyxml.h>

#include <sys/stat.h>

namespace {

// TinyXML allocates the whole file size up front, and a folder reports an absurd one;
// no data file of the game comes near this.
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
        KPTK::logText("XML: %s is too large (%lld bytes); ignored", path.c_str(),
                      static_cast<long long>(info.st_size));
        return false;
    }
    return true;
}

} // namespace

XmlDocument::XmlDocument(std::string path)
    : document_(new TiXmlDocument(path))
{
    loaded_ = loadFile(path);
    // A failed parse leaves a partial tree behind; nobody should read it.
    if (!loaded_)
        document_->Clear();
}

XmlDocument::XmlDocument()
    : document_(new TiXmlDocument())
{
}

XmlDocument::~XmlDocument()
{
    delete document_;
}

bool XmlDocument::loadFile(const std::string& path)
{
    if (!isLoadableFile(path))
        return false;
    if (document_->LoadFile(path, TIXML_ENCODING_UNKNOWN))
        return true;
    if (document_->ErrorId() != TiXmlBase::TIXML_ERROR_OPENING_FILE)
        KPTK::logText("XML: could not read %s: %s (line %d)", path.c_str(), document_->ErrorDesc(),
                      document_->ErrorRow());
    return false;
}

void XmlDocument::parse(std::string text)
{
    // Parsing into a used document would add to what it holds.
    document_->Clear();
    document_->Parse(text.c_str(), nullptr, TIXML_ENCODING_UNKNOWN);
    if (document_->Error())
        KPTK::logText("XML: could not parse text: %s (line %d)", document_->ErrorDesc(), document_->ErrorRow());
    loaded_ = true;
}

XmlElement XmlDocument::rootElement() const
{
    return XmlElement(document_->RootElement());
}

bool XmlDocument::save(std::string path) const
{
    TiXmlPrinter printer;
    document_->Accept(&printer);
    return writeFileAtomically(path, printer.Str());
}

void XmlDocument::setRoot(XmlElement& element)
{
    TiXmlElement* node = element.releaseForLinking("XmlDocument::setRoot");
    if (!node)
        return;
    document_->Clear();
    document_->LinkEndChild(node);
}
