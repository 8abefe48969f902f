/*
 * Checks the XML document wrapper from building and saving through loading and reading back,
 * including what the saved file looks like as text. A document gets its content in three ways:
 * from a file through the constructor, from a string through parse(), or from elements built by
 * hand and passed to setRoot(). For a file, isLoaded() tells whether it could be read; after
 * parse() it is true regardless, and only the root's validity shows whether the text was usable.
 * The attribute getters return false when they have read a value, which is why the tests expect
 * false on success. Saving goes through a temporary file and keeps a backup, so the failure tests
 * block the temporary's path.
 */
#include "framework/data/xml_document.h"

#include "framework/data/atomic_file.h"
#include "tests/framework/data/xml_test_files.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

using namespace xmltest;

namespace {

class XmlDocumentTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Condensing is a process-wide TinyXML setting. Left on, it would shrink the double spaces
        // that the tests on saved texts compare.
        TiXmlBase::SetCondenseWhiteSpace(false);
        path = homeFolder() + "profile.xml";
    }

    std::string path;
};

// A small profile as a writer builds it.
void buildProfile(XmlDocument& doc, const std::string& name)
{
    XmlElement root("profile");
    root.setString("name", name);
    root.setInt("level", 12);
    root.setDouble("score", 1.5);
    root.setBool("music", false);
    for (int i = 0; i < 3; ++i) {
        XmlElement unit("unit");
        unit.setInt("id", i);
        root.addChild(unit);
    }
    // The document takes the element over, and root is no longer valid after this call.
    doc.setRoot(root);
}

} // namespace

TEST_F(XmlDocumentTest, SavedDocumentLoadsBackTheSame)
{
    XmlDocument out;
    // The name contains all five characters that XML may need to escape: &, <, >, and both kinds
    // of quote.
    buildProfile(out, "Q&A <\"x\"> 'y'");
    ASSERT_TRUE(out.save(path));

    const std::string text = readFile(path);
    EXPECT_EQ(text.rfind("<profile", 0), 0u) << "no byte-order mark, no declaration:\n" << text;
    // Doubles are written with six decimals. 1.5 is also exact in binary, so the loaded value can
    // be compared for equality below.
    EXPECT_NE(text.find("score=\"1.500000\""), std::string::npos) << text;
    EXPECT_NE(text.find(">\n    <unit id=\"0\" />\n"), std::string::npos) << "a line per element:\n" << text;

    XmlDocument in(path);
    ASSERT_TRUE(in.isLoaded());
    XmlElement root = in.rootElement();
    ASSERT_EQ(root.getName(), "profile");
    std::string name;
    // The starting values differ from the stored ones, so a getter that left its variable alone
    // would be caught.
    int level = 0;
    double score = 0;
    bool music = true;
    EXPECT_FALSE(root.getString("name", name));
    EXPECT_FALSE(root.getInt("level", level));
    EXPECT_FALSE(root.getDouble("score", score));
    EXPECT_FALSE(root.getBool("music", music));
    EXPECT_EQ(name, "Q&A <\"x\"> 'y'");
    EXPECT_EQ(level, 12);
    EXPECT_EQ(score, 1.5);
    EXPECT_FALSE(music);
    int ids = 0;
    // The parent remembers how far it has got: each nextChild() call gives the following "unit"
    // and, after the last, an invalid element that ends the loop.
    for (XmlElement unit = root.nextChild("unit"); unit.isValid(); unit = root.nextChild("unit")) {
        int id = -1;
        unit.getInt("id", id);
        EXPECT_EQ(id, ids++);
    }
    EXPECT_EQ(ids, 3);
}

TEST_F(XmlDocumentTest, TextsAndDeclarationSurviveASave)
{
    XmlDocument out;
    out.parse("<?xml version=\"1.0\" ?><table><cell>  two  spaces </cell></table>");
    ASSERT_TRUE(out.save(path));
    // The declaration is there because the parsed text had one; a document built by hand is saved
    // without it.
    EXPECT_EQ(readFile(path).rfind("<?xml", 0), 0u);
    XmlDocument in(path);
    ASSERT_TRUE(in.isLoaded());
    EXPECT_EQ(in.rootElement().firstChild("cell").getText(), "  two  spaces ");
}

TEST_F(XmlDocumentTest, TextBetweenElementsKeepsItsSpacesThroughASave)
{
    XmlDocument out;
    // Here text and elements are mixed, so line breaks or indentation added on saving would become
    // part of the text.
    out.parse("<r> lead <b>x</b> trail <c/></r>");
    ASSERT_TRUE(out.save(path));
    XmlDocument in(path);
    const XmlElement root = in.rootElement();
    // Only the text ahead of the first child element is returned; " trail " is not joined to it.
    EXPECT_EQ(root.getText(), " lead ") << readFile(path);
    EXPECT_EQ(root.firstChild("b").getText(), "x");
    ASSERT_TRUE(in.save(path));
    // After two saves with a load in between nothing has been added but the space in the empty tag
    // and the final line break.
    EXPECT_EQ(readFile(path), "<r> lead <b>x</b> trail <c /></r>\n");
}

TEST_F(XmlDocumentTest, ADeclarationValueHoldingQuotesSavesReadably)
{
    XmlDocument out;
    // The version value is "><q> and stands in single quotes. Saved between double quotes, its own
    // quote would end the value, its > would end the declaration, and <q> would become the root.
    out.parse("<?xml version='\"><q>' encoding=\"UTF-8\"?><r a=\"1\"/>");
    ASSERT_TRUE(out.save(path));
    XmlDocument in(path);
    ASSERT_TRUE(in.isLoaded()) << readFile(path);
    int a = 0;
    EXPECT_FALSE(in.rootElement().getInt("a", a));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(in.rootElement().getName(), "r");
}

TEST_F(XmlDocumentTest, SettingAnAttributeTwiceKeepsItsPlace)
{
    XmlDocument doc;
    XmlElement root("r");
    root.setInt("a", 1);
    root.setInt("b", 2);
    root.setInt("a", 3);
    doc.setRoot(root);
    ASSERT_TRUE(doc.save(path));
    // The second value for "a" replaces the first in place; the attribute is neither repeated nor
    // moved behind "b".
    EXPECT_EQ(readFile(path).rfind("<r a=\"3\" b=\"2\" />", 0), 0u) << readFile(path);
}

TEST_F(XmlDocumentTest, SecondSaveReplacesTheFileAndKeepsTheFirstAsBackup)
{
    XmlDocument first;
    buildProfile(first, "first");
    ASSERT_TRUE(first.save(path));
    XmlDocument second;
    buildProfile(second, "second");
    ASSERT_TRUE(second.save(path));

    std::string name;
    XmlDocument current(path);
    current.rootElement().getString("name", name);
    EXPECT_EQ(name, "second");
    // The backup is a complete document and loads like any other.
    XmlDocument backup(backupPathFor(path));
    ASSERT_TRUE(backup.isLoaded());
    backup.rootElement().getString("name", name);
    EXPECT_EQ(name, "first");
}

TEST_F(XmlDocumentTest, FailedSaveReportsFalseAndKeepsTheOldFile)
{
    XmlDocument old;
    buildProfile(old, "old");
    ASSERT_TRUE(old.save(path));
    // With a folder at the temporary's path the temporary file cannot be created, so saving to
    // this path must fail.
    std::filesystem::create_directory(temporaryPathFor(path));

    XmlDocument fresh;
    buildProfile(fresh, "new");
    LogCapture log;
    EXPECT_FALSE(fresh.save(path));
    EXPECT_FALSE(fresh.save(homeFolder() + "no/such/folder.xml"));
    // One line for each of the two failed saves.
    EXPECT_EQ(log.count("Could not save"), 2);
    std::string name;
    XmlDocument kept(path);
    kept.rootElement().getString("name", name);
    EXPECT_EQ(name, "old");
}

TEST_F(XmlDocumentTest, UnusableFilesAreNotLoaded)
{
    const std::string full = "<profile name=\"x\"><unit id=\"1\"/><unit id=\"2\"/></profile>";
    struct Case {
        const char* what;
        std::string contents; // no file when "(missing)"
        bool logged;
    };
    // A missing file is an ordinary situation, as on a first start, and is not logged. A file that
    // exists but cannot be used gives one line.
    const Case cases[] = {
        {"missing", "(missing)", false},
        {"empty", "", true},
        {"truncated", full.substr(0, full.size() / 2), true},
        {"not XML", "hello", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears away the previous case's file; removing a file that is not there is no error.
        std::filesystem::remove(path);
        if (c.contents != "(missing)")
            writeFile(path, c.contents);
        LogCapture log;
        XmlDocument doc(path);
        EXPECT_FALSE(doc.isLoaded());
        EXPECT_FALSE(doc.rootElement().isValid());
        EXPECT_EQ(log.lines().size(), c.logged ? 1u : 0u);
    }
}

TEST_F(XmlDocumentTest, FolderAtTheFilePathIsNotLoaded)
{
    // On Linux a folder can be opened for reading and only the read itself fails, so a successful
    // open does not prove there is a file.
    std::filesystem::create_directory(path);
    LogCapture log;
    XmlDocument doc(path);
    EXPECT_FALSE(doc.isLoaded());
    EXPECT_FALSE(doc.rootElement().isValid());
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(XmlDocumentTest, ParsedTextCountsAsLoadedEvenWhenItIsNotXml)
{
    XmlDocument doc;
    EXPECT_FALSE(doc.isLoaded());
    doc.parse("<first/>");
    // Each parse starts afresh, so the second text replaces the first and is not added to it.
    doc.parse("<second/>");
    EXPECT_TRUE(doc.isLoaded());
    EXPECT_EQ(doc.rootElement().getName(), "second");
    doc.parse("just words");
    EXPECT_TRUE(doc.isLoaded());
    EXPECT_FALSE(doc.rootElement().isValid());
}

TEST_F(XmlDocumentTest, AFailedParseLeavesNoElements)
{
    // Every cut of it, as a download broken off anywhere would leave it.
    const std::string full = "<profile name=\"x\"><unit id=\"1\"/><unit id=\"2\"/></profile>";
    XmlDocument doc;
    for (std::size_t cut = 1; cut < full.size(); ++cut) {
        SCOPED_TRACE(full.substr(0, cut));
        // The complete text is parsed before each cut, so there are elements that the failed parse
        // has to remove. Otherwise an empty result could come from a document that never held any.
        doc.parse(full);
        ASSERT_TRUE(doc.rootElement().isValid());
        doc.parse(full.substr(0, cut));
        EXPECT_TRUE(doc.isLoaded());
        EXPECT_FALSE(doc.rootElement().isValid());
        EXPECT_FALSE(doc.firstChild("profile").isValid());
    }
}

TEST_F(XmlDocumentTest, FirstChildIsTheFirstTopLevelElementOfThatName)
{
    XmlDocument doc;
    EXPECT_FALSE(doc.firstChild("progress").isValid());
    // Decoys surround the wanted element: the name inside a comment, another element before it, a
    // nested one with n=2 and a later one with n=3. The search must settle on n=1.
    doc.parse("<?xml version=\"1.0\"?><!-- progress --><header><nested/></header>"
              "<progress n=\"1\"><progress n=\"2\"/></progress><progress n=\"3\"/>");
    int n = 0;
    EXPECT_FALSE(doc.firstChild("progress").getInt("n", n));
    EXPECT_EQ(n, 1);
    EXPECT_EQ(doc.firstChild("header").getName(), "header");
    EXPECT_FALSE(doc.firstChild("nested").isValid()) << "only the top level is searched";
    EXPECT_FALSE(doc.firstChild("Progress").isValid()) << "names are case-sensitive";
}

TEST_F(XmlDocumentTest, RootIsTheFirstElementWhateverItsName)
{
    XmlDocument doc;
    doc.parse("<!-- note --><anything a=\"1\"/>");
    EXPECT_EQ(doc.rootElement().getName(), "anything");
}

TEST_F(XmlDocumentTest, SetRootReplacesEverythingAndTakesOnlyFreeElements)
{
    XmlDocument doc;
    doc.parse("<!-- note --><old/><older/>");
    XmlElement fresh("fresh");
    doc.setRoot(fresh);
    // Passing the element to the document empties the caller's handle, so it cannot be used or
    // handed over a second time.
    EXPECT_FALSE(fresh.isValid());
    EXPECT_EQ(doc.rootElement().getName(), "fresh");

    XmlElement view = doc.rootElement();
    LogCapture log;
    doc.setRoot(view); // a node of the document itself
    // The element already belongs to the document, so the call is refused with one log line and
    // the content stays as it was.
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(doc.rootElement().getName(), "fresh");

    ASSERT_TRUE(doc.save(path));
    // The comment and both old top-level elements are gone, not just the first element.
    EXPECT_EQ(readFile(path), "<fresh />\n");
}
