// What the XML wrapper refuses or mends before TinyXML sees it.
#include "framework/data/xml_document.h"

#include "framework/data/xml_shape.h"
#include "tests/framework/data/xml_test_files.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

using namespace xmltest;

namespace {

class XmlDocumentGuardTest : public testing::Test {
protected:
    // With TinyXML's condensing on, the line breaks that a later test expects in element text
    // would come back as spaces.
    void SetUp() override { TiXmlBase::SetCondenseWhiteSpace(false); }
};

std::string repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Elements nested depth deep, the innermost empty.
std::string nested(int depth)
{
    // A depth of 3 gives <n><n><n/></n></n>. The innermost element counts as a level, so depth
    // must be at least 1.
    return repeated("<n>", depth - 1) + "<n/>" + repeated("</n>", depth - 1);
}

// The names a0, a1 and so on all differ, because XML forbids repeating an attribute within a tag.
std::string tagWithAttributes(int count)
{
    std::string text = "<n";
    for (int i = 0; i < count; ++i)
        text += " a" + std::to_string(i) + "=\"\"";
    return text + "/>";
}

} // namespace

TEST_F(XmlDocumentGuardTest, TextTinyXmlCouldNotBearIsRefused)
{
    // The expected messages spell out 256 and 1024 while the inputs are built from maxXmlDepth and
    // maxXmlAttributes, so a change to either constant needs a change here.
    const std::string tooDeep = "nests elements deeper than 256";
    struct Case {
        const char* what;
        std::string text;
        std::string refusal; // the log line's reason; empty when the text is read
    };
    // The odd-looking cases try to mislead the depth count. A "/>" inside a quoted value must not
    // pass for the end of an empty element, nor "<!--" there for the start of a comment, nor
    // "</n>" inside an unfinished character reference for an end tag. The opposite case has 1000
    // levels inside a comment and a CDATA section, where they do not count, and must be read.
    const Case cases[] = {
        {"nested as deep as allowed", nested(maxXmlDepth), ""},
        {"one deeper", nested(maxXmlDepth + 1), tooDeep},
        {"'/>' in quoted values", repeated("<n v='/>'>", maxXmlDepth + 1), tooDeep},
        {"comment opener in quoted values", repeated("<n v='<!--'>", maxXmlDepth + 1) + "-->", tooDeep},
        {"end tags inside character references", repeated("<n>&#x</n>x41;", maxXmlDepth + 1), tooDeep},
        {"declaration version holding '>'", "<?xml version=\"><!--\"?>" + nested(maxXmlDepth + 1) + "-->", tooDeep},
        {"comments, CDATA and many siblings",
         "<r><!--" + nested(1000) + "--><![CDATA[" + nested(1000) + "]]>" + repeated("<s/>", 1000) +
             repeated("<s></s>", 1000) + "<?pi x?><t v=\"" + repeated("&lt;n&gt;", 1000) + "\"/></r>",
         ""},
        {"byte-order mark inside the declaration", "\xEF\xBB\xBF<?xml encoding=\xEF\xBB\xBF\"UTF-8\"?><a/>",
         "has a declaration that can be read two ways"},
        {"as many attributes as allowed", tagWithAttributes(maxXmlAttributes), ""},
        {"one attribute more", tagWithAttributes(maxXmlAttributes + 1), "holds a tag of more than 1024 attributes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XmlDocument doc;
        LogCapture log;
        doc.parse(c.text);
        // Text handed to parse() counts as loaded even when refused; the refusal shows in the
        // missing root and the log line.
        EXPECT_TRUE(doc.isLoaded());
        if (c.refusal.empty()) {
            EXPECT_TRUE(doc.rootElement().isValid());
            // The streamed part is evaluated only when the check fails, and then there is a first
            // line to show.
            EXPECT_TRUE(log.lines().empty()) << log.lines().front();
        } else {
            EXPECT_FALSE(doc.rootElement().isValid());
            EXPECT_EQ(log.count("XML: text " + c.refusal + "; ignored"), 1);
        }
    }
}

TEST_F(XmlDocumentGuardTest, ADeeplyNestedFileIsRefusedWithALogLineNamingIt)
{
    // Some 600 KB, like the image map list that once took the game down.
    const std::string path = homeFolder() + "imagemaps.xml";
    // The 30000 inner elements are never closed, yet the log must name the depth as the reason,
    // not the missing end tags.
    writeFile(path, "<imagemaps>" + repeated("<imagemap name=\"x\">", 30000) + "</imagemaps>");
    LogCapture log;
    XmlDocument doc(path);
    EXPECT_FALSE(doc.isLoaded());
    EXPECT_FALSE(doc.rootElement().isValid());
    EXPECT_EQ(log.count("XML: " + path + " nests elements deeper than 256; ignored"), 1);
}

TEST_F(XmlDocumentGuardTest, BrokenCharactersReadAsQuestionMarks)
{
    // In a UTF-8 document TinyXML would take the quote and the tag's end after a
    // character cut short as part of it, and a last one cut short as the text's end.
    XmlDocument doc;
    // The byte F0 announces a four-byte character but a quote follows, and E9 is likewise left
    // without its remaining bytes. Each becomes one question mark, while the complete pair C3 A9
    // stays as it is.
    doc.parse("<?xml version=\"1.0\"?><unit name=\"\xF0\" note=\"caf\xC3\xA9\">caf\xE9</unit>");
    const XmlElement unit = doc.rootElement();
    std::string name, note;
    EXPECT_FALSE(unit.getString("name", name));
    EXPECT_FALSE(unit.getString("note", note));
    EXPECT_EQ(name, "?");
    EXPECT_EQ(note, "caf\xC3\xA9");
    EXPECT_EQ(unit.getText(), "caf?");

    doc.parse("<?xml version=\"1.0\"?><unit name=\"x\xF0");
    EXPECT_FALSE(doc.rootElement().isValid());

    // An end tag behind a broken character still ends its element.
    doc.parse("<?xml version=\"1.0\"?><r>" + repeated("<n>\xF0</n>", 2 * maxXmlDepth) + "</r>");
    // The 512 elements are siblings. If the broken byte swallowed the end tags, they would count
    // as nested, pass the limit of 256 and be refused.
    EXPECT_EQ(doc.rootElement().firstChild("n").getText(), "?");
}

TEST_F(XmlDocumentGuardTest, FilesAreReadAsTinyXmlWouldReadThem)
{
    const std::string path = homeFolder() + "lines.xml";
    // The array size is used because the text holds a zero byte; one is taken off for the
    // terminator. What follows the zero byte must be ignored, or the unfinished tag would spoil
    // the document.
    const char bytes[] = "<r a=\"1\r\n2\">x\r\ny\rz</r>\0<junk";
    writeFile(path, std::string(bytes, sizeof bytes - 1));
    XmlDocument doc(path);
    ASSERT_TRUE(doc.isLoaded());
    std::string a;
    doc.rootElement().getString("a", a);
    EXPECT_EQ(a, "1\n2");
    EXPECT_EQ(doc.rootElement().getText(), "x\ny\nz");
}
