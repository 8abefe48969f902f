#include "framework/data/xml_shape.h"

#include "framework/data/xml_text.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// How deep TinyXML itself goes: the depth of the tree it builds, which keeps every
// element it entered even when it stops at an error.
int tinyXmlDepth(const std::string& text)
{
    TiXmlDocument document;
    document.Parse(text.c_str(), nullptr, TIXML_ENCODING_UNKNOWN);
    int deepest = 0;
    std::vector<std::pair<const TiXmlNode*, int>> open{{&document, 0}};
    while (!open.empty()) {
        const auto [node, depth] = open.back();
        open.pop_back();
        deepest = std::max(deepest, depth);
        for (const TiXmlElement* child = node->FirstChildElement(); child; child = child->NextSiblingElement())
            open.emplace_back(child, depth + 1);
    }
    return deepest;
}

} // namespace

TEST(XmlShapeTest, DepthCountsOnlyWhatTinyXmlReadsAsElements)
{
    struct Case {
        const char* what;
        std::string text;
        int depth;
    };
    const Case cases[] = {
        {"empty", "", 0},
        {"one empty element", "<a/>", 1},
        {"nested", "<a><b><c/></b></a>", 3},
        {"siblings", "<a></a><b></b><c/>", 1},
        {"end tag with blanks", "<a><b></b ><c/></a>", 2},
        {"stray end tags on top", "</a></a><b/>", 1},
        {"comment", "<a><!-- <b><c><d> --></a>", 1},
        {"comment left open", "<a><!-- <b><c>", 1},
        {"CDATA", "<a><![CDATA[<b><c>]]></a>", 1},
        {"'/>' and '>' in quoted values", "<a v='/>' w=\"x>y\"><b/></a>", 2},
        {"comment and CDATA openers in quoted values", "<a v=\"<!--\" w='<![CDATA['><b/></a>-->]]>", 2},
        {"unquoted value before '/>'", "<a v=x/><b/>", 1},
        {"declaration version holding '>'", "<?xml version=\"><!--\"?><a><b/></a>-->", 2},
        // Only the version, encoding and standalone values are read whole.
        {"declaration ended by '>' in another value", "<r><?xml foo=\"x><a><b/></a>\"?></r>", 3},
        {"processing instruction", "<?pi <b?><a/>", 1},
        {"DOCTYPE", "<!DOCTYPE a [<!ELEMENT a ANY>]><a/>", 1},
        {"'<' not starting a name", "<a>< b><1><b/></a>", 2},
        {"names from byte 127 up", "<\xC3\xA9><\x7F/></\xC3\xA9>", 2},
        {"entities in text", "<a>&lt;b&gt;&#x3C;c&#62;<d/></a>", 2},
        // TinyXML reads a reference up to the first ';' whatever it holds, so long as
        // digits after an 'x' (or a '#') end it. The fuzzer found the quote case.
        {"end tag inside a hex reference", "<r><n>&#x</n>x41;<b/></r>", 3},
        {"end tag inside a decimal reference", "<r><n>&#</n>#65;<b/></r>", 3},
        {"closing quote inside a reference", "<r a=\"&#x\" b=\"x41;\"><b/></r>", 2},
        {"reference TinyXML gives up on", "<r>&#xg;<b><c/></b></r>", 1},
        {"byte-order mark first", "\xEF\xBB\xBF<a><b/></a>", 2},
        {"start tag cut off", "<a><b c=\"", 2},
        {"broken characters made safe", safeForTinyXml("<?xml version=\"1.0\"?><y>\xF0</y><y>\xF0</y><y>\xF0</y>"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int measured = measureXmlShape(c.text).depth;
        EXPECT_EQ(measured, c.depth);
        EXPECT_LE(tinyXmlDepth(c.text), measured) << "TinyXML went deeper than measured";
    }
}

TEST(XmlShapeTest, AttributesAreBoundedByTheirEqualsSigns)
{
    EXPECT_EQ(measureXmlShape("<a x='1' y = \"2\" z=3/>").attributes, 3);
    EXPECT_EQ(measureXmlShape("<a x='a=b' y=\"c=d\"><b/><c p='1' q='2'/></a>").attributes, 2);
    EXPECT_EQ(measureXmlShape("<a>x=1</a><!-- y=2 -->").attributes, 0);
    EXPECT_EQ(measureXmlShape("<a x=\"&#x\" y=\"x41;\" z='1'/>").attributes, 2);
}

// Before TinyXML knows the text is UTF-8 a byte-order mark in the declaration is a
// word of its own, after that a blank: the two readings end the declaration apart.
TEST(XmlShapeTest, AByteOrderMarkInsideTheDeclarationMakesItAmbiguous)
{
    EXPECT_TRUE(measureXmlShape("\xEF\xBB\xBF<?xml \xEF\xBB\xBFversion=\"><a>\"?>").ambiguous);
    EXPECT_TRUE(measureXmlShape("<r><?xml \xEF\xBF\xBE encoding='x'?></r>").ambiguous);
    // Found by the fuzzer: after the '=' TinyXML skips it too, and reads on.
    EXPECT_TRUE(measureXmlShape("\xEF\xBB\xBF<?xml encoding=\xEF\xBB\xBF\"x\"?><a/>").ambiguous);
    EXPECT_FALSE(measureXmlShape("\xEF\xBB\xBF<?xml version=\"1.0\"?><a>\xEF\xBB\xBF</a>").ambiguous);
}
