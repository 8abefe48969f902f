/*
 * Turns a TinyXML document into text by walking it with a visitor that appends to one string. Each
 * node is framed by startLine and endLine, which add the indentation and the line break. Inside an
 * element that holds plain text both add nothing, so its contents stay on one line and no extra
 * blanks mix with the text.
 */
#include "framework/data/xml_printer.h"

#include <tinyxml.h>

namespace {

const char* const indent = "    ";

// Looks at direct children only. CDATA does not count, so an element holding nothing but CDATA is
// spread over several lines.
bool holdsText(const TiXmlElement& element)
{
    for (const TiXmlNode* child = element.FirstChild(); child; child = child->NextSibling()) {
        const TiXmlText* text = child->ToText();
        if (text && !text->CDATA())
            return true;
    }
    return false;
}

std::string escaped(const std::string& value)
{
    std::string out;
    TiXmlBase::EncodeString(value, &out);
    return out;
}

void appendDeclarationValue(std::string& out, const char* name, const char* value)
{
    // A null or empty value is left out with its name. Each one written ends in a space, which
    // separates it from the next.
    if (value && *value)
        out += std::string(name) + "=\"" + escaped(value) + "\" ";
}

class XmlPrinter : public TiXmlVisitor {
public:
    using TiXmlVisitor::VisitEnter;
    using TiXmlVisitor::VisitExit;

    const std::string& text() const { return text_; }

    bool VisitEnter(const TiXmlElement& element, const TiXmlAttribute* firstAttribute) override;
    bool VisitExit(const TiXmlElement& element) override;
    bool Visit(const TiXmlDeclaration& declaration) override;
    bool Visit(const TiXmlText& text) override;
    bool Visit(const TiXmlComment& comment) override;
    bool Visit(const TiXmlUnknown& unknown) override;

private:
    void startLine();
    void endLine();

    int depth_ = 0;
    // The element whose contents are being written on one line; null when none.
    const TiXmlElement* inlineElement_ = nullptr;
    std::string text_;
};

} // namespace

void XmlPrinter::startLine()
{
    if (inlineElement_)
        return;
    for (int i = 0; i < depth_; ++i)
        text_ += indent;
}

void XmlPrinter::endLine()
{
    if (!inlineElement_)
        text_ += '\n';
}

bool XmlPrinter::VisitEnter(const TiXmlElement& element, const TiXmlAttribute* firstAttribute)
{
    startLine();
    text_ += '<';
    text_ += element.ValueStr();
    for (const TiXmlAttribute* attribute = firstAttribute; attribute; attribute = attribute->Next()) {
        text_ += ' ';
        attribute->Print(nullptr, 0, &text_);
    }
    if (!element.FirstChild()) {
        text_ += " />";
    } else {
        text_ += '>';
        // Only the outermost such element is recorded. If a nested one took its place, leaving it
        // would switch line breaks back on in the middle of the outer text.
        if (!inlineElement_ && holdsText(element))
            inlineElement_ = &element;
    }
    endLine();
    // Raised for childless elements too, since VisitExit lowers it before testing for children.
    ++depth_;
    return true;
}

bool XmlPrinter::VisitExit(const TiXmlElement& element)
{
    // Lowered before startLine, so the end tag lines up with its start tag.
    --depth_;
    if (!element.FirstChild())
        return true;
    startLine();
    text_ += "</";
    text_ += element.ValueStr();
    text_ += '>';
    // Cleared between startLine and endLine: the end tag follows the text without indentation, yet
    // its line is still ended.
    if (inlineElement_ == &element)
        inlineElement_ = nullptr;
    endLine();
    return true;
}

bool XmlPrinter::Visit(const TiXmlDeclaration& declaration)
{
    startLine();
    text_ += "<?xml ";
    appendDeclarationValue(text_, "version", declaration.Version());
    appendDeclarationValue(text_, "encoding", declaration.Encoding());
    appendDeclarationValue(text_, "standalone", declaration.Standalone());
    text_ += "?>";
    endLine();
    return true;
}

bool XmlPrinter::Visit(const TiXmlText& text)
{
    startLine();
    // CDATA content is written raw, because entities are not decoded inside it and escaping would
    // change the text.
    if (text.CDATA())
        text_ += "<![CDATA[" + text.ValueStr() + "]]>";
    else
        text_ += escaped(text.ValueStr());
    endLine();
    return true;
}

bool XmlPrinter::Visit(const TiXmlComment& comment)
{
    startLine();
    text_ += "<!--" + comment.ValueStr() + "-->";
    endLine();
    return true;
}

bool XmlPrinter::Visit(const TiXmlUnknown& unknown)
{
    startLine();
    text_ += "<" + unknown.ValueStr() + ">";
    endLine();
    return true;
}

std::string printXml(const TiXmlDocument& document)
{
    XmlPrinter printer;
    document.Accept(&printer);
    return printer.text();
}
