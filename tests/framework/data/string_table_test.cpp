/*
 * Checks a table of texts that is read from a spreadsheet's XML workbook and looked up by key,
 * with up to five arguments filled into %1% to %5%. The helpers build the input from the inside
 * out: cells form rows, rows form a workbook, and the result is written to a file and loaded.
 * Lookups are then compared with the expected text, or with "#####" for a key that is not there.
 * Tests of bad input also capture the log, which has to start before the table is loaded.
 */
#include "framework/data/string_table.h"

#include "framework/data/paths.h"
#include "tests/framework/data/xml_test_files.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// A workbook as a spreadsheet program saves it, with rows given as raw Row contents.
std::string workbook(const std::vector<std::string>& rows)
{
    std::string text = "<?xml version=\"1.0\"?>\n"
                       "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\"\n"
                       " xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n"
                       " <Styles><Style ss:ID=\"Default\"/></Styles>\n"
                       " <Worksheet ss:Name=\"Texts\">\n"
                       "  <Table ss:ExpandedColumnCount=\"2\">\n";
    for (const std::string& row : rows)
        text += "   <Row>" + row + "</Row>\n";
    // The second worksheet carries a complete row with the key "notes", so a loader that read
    // beyond the first sheet would be noticed.
    text += "  </Table>\n"
            " </Worksheet>\n"
            " <Worksheet ss:Name=\"Notes\"><Table><Row>"
            "<Cell><Data>notes</Data></Cell><Cell><Data>ignored</Data></Cell></Row></Table></Worksheet>\n"
            "</Workbook>\n";
    return text;
}

// The data goes in unescaped, so a test can pass entities such as &amp; or character references
// and see what the parser makes of them.
std::string cell(const std::string& data)
{
    return "<Cell ss:StyleID=\"Default\"><Data ss:Type=\"String\">" + data + "</Data></Cell>";
}

std::string row(const std::string& key, const std::string& text)
{
    return cell(key) + cell(text);
}

class StringTableTest : public testing::Test {
protected:
    // This is a static setting of TinyXML, shared by the whole process. With condensing on, runs
    // of spaces, tabs and line breaks in a text would shrink to single spaces.
    void SetUp() override { TiXmlBase::SetCondenseWhiteSpace(false); }
    void TearDown() override { StringTable::destroyInstance(); }

    std::string write(const std::string& text)
    {
        const std::string path = xmltest::homeFolder() + "strings.xml";
        xmltest::writeFile(path, text);
        return path;
    }

    // Each call overwrites the same strings.xml, and the texts reach the table through a real
    // file, as in normal use.
    StringTable tableOf(const std::vector<std::string>& rows) { return StringTable(write(workbook(rows))); }
};

TEST_F(StringTableTest, PlaceholdersAreFilledInOrderFromOneWithoutGaps)
{
    struct Case {
        const char* text;
        std::vector<std::string> args;
        const char* expected;
    };
    // Numbers are tried upwards from 1, each fills its first occurrence once, and the first number
    // not found ends the search. So "%1% %3%" becomes "a %3%" because there is no %2%, and "%2%
    // but no first" stays as it is. In "%1%2% %2%" the first step gives "a2% %2%" and the second
    // "a2% b".
    const Case cases[] = {
        {"Level %1% of %2%", {"3", "60"}, "Level 3 of 60"},
        {"plain", {"a", "b"}, "plain"},
        {"", {"a"}, ""},
        {"%2% but no first", {"a", "b"}, "%2% but no first"},
        {"%1% %3%", {"a", "b", "c"}, "a %3%"},
        {"%1% and %1%", {"x"}, "x and %1%"},
        {"%2% before %1%", {"a", "b"}, "b before a"},
        {"%1%%2%%3%%4%%5%", {"a", "b", "c", "d", "e"}, "abcde"},
        {"%5%%4%%3%%2%%1%", {"a", "b", "c", "d", "e"}, "edcba"},
        {"%1%2% %2%", {"a", "b"}, "a2% b"},
        {"100% %1%", {""}, "100% "},
        {"%6% %1%", {"a"}, "%6% a"},
    };
    // All cases share one table, each under its own key: k0, k1 and so on.
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        rows.push_back(row("k" + std::to_string(i), cases[i].text));
    const StringTable table = tableOf(rows);

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.text);
        std::vector<std::string> args = c.args;
        // The call below passes five arguments, so shorter lists are padded with empty strings. No
        // case has a fillable placeholder beyond its own arguments, so the padding does not show.
        args.resize(5);
        EXPECT_EQ(table.get("k" + std::to_string(i), args[0], args[1], args[2], args[3], args[4]), c.expected);
    }
}

TEST_F(StringTableTest, EachPlaceholderIsFilledInTheTextAsFilledSoFar)
{
    const StringTable table = tableOf({row("pair", "%1% and %2%"), row("one", "[%1%]"), row("joined", "%1%2%")});
    // The "%2%" the first argument brought in comes first, so it is the one filled.
    EXPECT_EQ(table.get("pair", "%2%", "two"), "two and %2%");
    // A number that has been dealt with is not looked for again, so a "%1%" brought in by an
    // argument stays in the result.
    EXPECT_EQ(table.get("pair", "%1%", "%1%"), "%1% and %1%");
    // The first step gives "[%1%%2%]". Only then is %2% looked for, and it is found inside the
    // text the first argument brought in.
    EXPECT_EQ(table.get("one", "%1%%2%", "x"), "[%1%x]");
    // An argument can complete a placeholder with the text after it.
    EXPECT_EQ(table.get("joined", "%", "b"), "b");
}

TEST_F(StringTableTest, AMissingKeyShowsHashesWhateverTheArguments)
{
    const StringTable table = tableOf({row("hello", "Hello %1%")});
    EXPECT_EQ(table.get("hello", "you"), table.get("hello", "you"));
    EXPECT_EQ(table.get("absent"), "#####");
    EXPECT_EQ(table.get("absent", "a", "b", "c", "d", "e"), "#####");
    EXPECT_EQ(table.get("Hello"), "#####") << "keys are case-sensitive";
    EXPECT_EQ(table.get(""), "#####");
}

TEST_F(StringTableTest, RowsAreReadAsTheFileHoldsThem)
{
    // The rows cover the shapes a spreadsheet may leave behind: repeated keys, missing or empty
    // cells, formatted text, an empty row and a foreign element between the cells.
    const StringTable table = tableOf({
        row("dup", "first"),
        row("spaced", "  two  spaces, a tab\tand&#10;a new line "),
        row("entities", "&lt;b&gt; &amp; &quot;q&quot;"),
        cell("onlykey"),
        cell("emptytext") + "<Cell/>",
        cell("nodata") + "<Cell><Data ss:Type=\"String\"/></Cell>",
        cell("richtext") + "<Cell><Data><Font>bold</Font></Data></Cell>",
        "<Cell/>" + cell("text without a key"),
        row("", "empty key"),
        "",
        cell("skipped") + "<Comment/>" + cell("second cell"),
        row("dup", "second"),
    });
    // For a repeated key the later row wins.
    EXPECT_EQ(table.get("dup"), "second");
    EXPECT_EQ(table.get("spaced"), "  two  spaces, a tab\tand\na new line ");
    EXPECT_EQ(table.get("entities"), "<b> & \"q\"");
    // Four ways of having a key but no plain text: no second cell, an empty cell, an empty Data
    // element, and a Data element that holds another element in place of text. The key still
    // counts as present, so the answer is empty and not "#####".
    for (const char* key : {"onlykey", "emptytext", "nodata", "richtext"})
        EXPECT_EQ(table.get(key), "") << key;
    EXPECT_EQ(table.get("skipped"), "second cell");
    EXPECT_EQ(table.get(""), "#####");
    EXPECT_EQ(table.get("notes"), "#####") << "only the first worksheet holds texts";
    // The eight are dup, spaced, entities, onlykey, emptytext, nodata, richtext and skipped. The
    // repeated key counts once, and the rows with no key or an empty one add nothing.
    EXPECT_EQ(table.size(), 8u);
}

TEST_F(StringTableTest, AnUnreadableFileIsLoggedAndEveryLookupAnswersAsMissing)
{
    const std::string good = workbook({row("a", "A"), row("b", "B")});
    struct Case {
        const char* name;
        std::string text;
    };
    // Some cases are broken XML. Others are well formed but lack a level of the path from Workbook
    // through Worksheet and Table to Row, and their row "a" must not be found. The binary case
    // gives its length because the zero bytes inside would otherwise end the string.
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() / 2)},
        {"empty", ""},
        {"not XML", std::string("\x89PNG\r\n\x1a\n\0\0garbage", 18)},
        {"no worksheet", "<Workbook><Table><Row>" + row("a", "A") + "</Row></Table></Workbook>"},
        {"no table", "<Workbook><Worksheet><Row>" + row("a", "A") + "</Row></Worksheet></Workbook>"},
        {"mismatched tags",
         "<Workbook><Worksheet><Table><Row>" + row("a", "A") + "</Table></Row></Worksheet></Workbook>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        const StringTable table(write(c.text));
        EXPECT_TRUE(log.contains("StringTable: ")) << "no log line";
        EXPECT_EQ(table.size(), 0u);
        EXPECT_EQ(table.get("a", "x"), "#####");
    }
}

TEST_F(StringTableTest, AMissingFileIsLoggedAndLeavesTheTableEmpty)
{
    LogCapture log;
    StringTable table(write(workbook({row("a", "A")})));
    // Proves that the table held something, so the "#####" after the failed load shows that old
    // texts are dropped, not kept.
    ASSERT_EQ(table.get("a"), "A");
    table.load(xmltest::homeFolder() + "absent.xml");
    EXPECT_TRUE(log.contains("absent.xml"));
    EXPECT_EQ(table.get("a"), "#####");
}

TEST_F(StringTableTest, TheShippedTextsLoadFromTheAssetsFolder)
{
    const std::string path = Paths::instance()->assetsFolder() + "strings.xml";
    ASSERT_TRUE(xmltest::exists(path)) << path;
    // The capture begins before instance() is called, so lines logged while the shared table loads
    // are seen too.
    LogCapture log;
    EXPECT_EQ(StringTable::instance()->get("windowtitle"), "Glomworld");
    EXPECT_FALSE(log.contains("StringTable: "));
}

} // namespace
