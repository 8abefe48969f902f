/*
 * Exercises the XML element handle in three areas: attribute reading and writing, child walks, and
 * ownership of the TinyXML node behind a handle. Getters answer true for "missing" and then leave
 * the caller's variable alone, so the tests seed a preset and look at it afterwards. Reports of
 * bad values and refused links are read from a LogCapture, which has to be declared before the
 * call it watches. The ownership tests partly rely on a memory checker, since a leak or a double
 * free fails no assertion by itself.
 */
#include "framework/data/xml_element.h"

#include "framework/data/xml_document.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <climits>
#include <cmath>
#include <utility>

namespace {

// The whitespace switch is a static of TinyXML, so it holds for the whole process. With condensing
// on, the text "  two  spaces " further down would lose its extra blanks.
class XmlElementTest : public testing::Test {
protected:
    // As the program does at start-up, so element texts keep their spaces.
    void SetUp() override { TiXmlBase::SetCondenseWhiteSpace(false); }
};

// One attribute "v" holding the text, read back with the getter under test.
template <typename T> struct NumberCase {
    const char* text;
    // The getter's expected return value: true for text that cannot be used, just as for an
    // attribute that is not there.
    bool missing;
    T expected; // when missing, the preset that must survive
};

// T is deduced from the table, the preset and the getter together, so all three have to agree
// exactly. Choose a preset that no readable row expects; otherwise a getter that wrote nothing
// would pass unnoticed.
template <typename T>
void checkNumberCases(const NumberCase<T>* cases, std::size_t count, T preset,
                      bool (XmlElement::*get)(std::string, T&) const)
{
    for (std::size_t i = 0; i < count; ++i) {
        const NumberCase<T>& c = cases[i];
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        XmlElement e("unit");
        e.setString("v", c.text);
        T out = preset;
        // Declared after setString, so only the getter's own messages are counted.
        LogCapture log;
        EXPECT_EQ((e.*get)("v", out), c.missing);
        EXPECT_EQ(out, c.expected);
        // A value that cannot be used is reported once, with its attribute and text.
        EXPECT_EQ(log.count(std::string("v=\"") + c.text + "\""), c.missing ? 1 : 0);
        // The total is checked as well as the match above, so a second message in other words also
        // fails.
        EXPECT_EQ(log.lines().size(), c.missing ? 1u : 0u);
    }
}

// The comment and the loose text both spell "level" on purpose: a walk that compares node values
// without checking for elements would stop at them. The caller supplies the document because the
// returned handle points into its tree and must not outlive it.
XmlElement walkTarget(XmlDocument& doc)
{
    doc.parse("<root><level id=\"1\"/><!--level--><level id=\"2\"/><other id=\"x\"/>level"
              "<level id=\"3\"/></root>");
    return doc.rootElement();
}

std::string idOf(const XmlElement& e)
{
    // getString leaves this preset alone when there is no id, so "(none)" stands for an invalid
    // handle and for an element without the attribute.
    std::string id = "(none)";
    if (e.isValid())
        e.getString("id", id);
    return id;
}

} // namespace

// Absence is normal and stays silent, unlike a value that is present but unusable, which is
// logged. No preset is zero, false or empty, so a getter that cleared its output would be caught.
TEST_F(XmlElementTest, AbsentAttributesKeepThePresetAndReportMissing)
{
    XmlElement e("unit");
    int i = 7;
    double d = 2.5;
    float f = 1.5f;
    bool b = true;
    std::string s = "preset";
    LogCapture log;
    EXPECT_TRUE(e.getInt("i", i));
    EXPECT_TRUE(e.getDouble("d", d));
    EXPECT_TRUE(e.getFloat("f", f));
    EXPECT_TRUE(e.getBool("b", b));
    EXPECT_TRUE(e.getString("s", s));
    EXPECT_EQ(i, 7);
    EXPECT_EQ(d, 2.5);
    EXPECT_EQ(f, 1.5f);
    EXPECT_TRUE(b);
    EXPECT_EQ(s, "preset");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(XmlElementTest, PresentAttributesAreRead)
{
    XmlDocument doc;
    // The blanks around s must survive and its entity must be decoded. The empty e counts as
    // present, so it replaces the preset with "". The fractions are exact in binary, which allows
    // comparing with EXPECT_EQ.
    doc.parse("<unit i=\"-12\" d=\"0.125\" f=\"3.5\" b=\"false\" s=\"  raw &amp; text \" e=\"\"/>");
    XmlElement e = doc.rootElement();
    int i = 0;
    double d = 0;
    float f = 0;
    bool b = true;
    std::string s, empty = "preset";
    EXPECT_FALSE(e.getInt("i", i));
    EXPECT_FALSE(e.getDouble("d", d));
    EXPECT_FALSE(e.getFloat("f", f));
    EXPECT_FALSE(e.getBool("b", b));
    EXPECT_FALSE(e.getString("s", s));
    EXPECT_FALSE(e.getString("e", empty));
    EXPECT_EQ(i, -12);
    EXPECT_EQ(d, 0.125);
    EXPECT_EQ(f, 3.5f);
    EXPECT_FALSE(b);
    EXPECT_EQ(s, "  raw & text ");
    EXPECT_EQ(empty, "");
    // Names are case-sensitive.
    EXPECT_TRUE(e.getInt("I", i));
}

TEST_F(XmlElementTest, IntegersReadLikeScanfButRefuseWhatDoesNotFit)
{
    // Reading stops at the first character that does not fit: "4.9" gives 4 and "12abc" gives 12.
    // The limits are tried on both sides: 2147483647 is read, while 2147483648 is one too many and
    // leaves 99.
    const NumberCase<int> cases[] = {
        {"42", false, 42},
        {"  42", false, 42},
        {"\t\n42", false, 42},
        {"+7", false, 7},
        {"-0", false, 0},
        {"4.9", false, 4},
        {"12abc", false, 12},
        {"2147483647", false, INT_MAX},
        {"-2147483648", false, INT_MIN},
        {"2147483648", true, 99},
        {"-2147483649", true, 99},
        {"99999999999999999999", true, 99},
        {"", true, 99},
        {"   ", true, 99},
        {"abc", true, 99},
        {"-", true, 99},
        {"- 5", true, 99},
    };
    checkNumberCases(cases, std::size(cases), 99, &XmlElement::getInt);
}

TEST_F(XmlElementTest, DoublesRefuseOverflowAndNonFiniteValues)
{
    // Only overflow is refused. "1e999" keeps 8.5, while the twenty nines round to the same double
    // as 1e20 and are accepted.
    const NumberCase<double> cases[] = {
        {"1.5", false, 1.5},
        {" 2.25x", false, 2.25},
        {"42", false, 42.0},
        {"-0", false, 0.0},
        {"99999999999999999999", false, 1e20},
        {"1e-400", false, 0.0}, // underflow reads as zero
        {"1e999", true, 8.5},
        {"-1e999", true, 8.5},
        {"inf", true, 8.5},
        {"nan", true, 8.5},
        {"abc", true, 8.5},
        {"", true, 8.5},
    };
    checkNumberCases(cases, std::size(cases), 8.5, &XmlElement::getDouble);

    // -0.0 equals 0.0 in a comparison, so the "-0" row cannot show that the sign is kept; signbit
    // can. Starting from 1.0 means a set sign bit must come from the read.
    XmlElement e("unit");
    e.setString("v", "-0");
    double out = 1.0;
    e.getDouble("v", out);
    EXPECT_TRUE(std::signbit(out));
}

TEST_F(XmlElementTest, FloatsRefuseValuesBeyondTheFloatRange)
{
    // 1e39 fits a double but lies above the largest float, about 3.4e38, so the range must be
    // checked for float itself. 1e999 is too large for either type.
    const NumberCase<float> cases[] = {
        {"0.5", false, 0.5f},  {"  -3e38", false, -3e38f}, {"12abc", false, 12.0f}, {"1e39", true, 4.0f},
        {"-1e39", true, 4.0f}, {"1e999", true, 4.0f},      {"abc", true, 4.0f},     {"", true, 4.0f},
    };
    checkNumberCases(cases, std::size(cases), 4.0f, &XmlElement::getFloat);
}

TEST_F(XmlElementTest, BooleansAreExactlyTrueOrFalse)
{
    struct Case {
        const char* text;
        bool preset;
        bool expected;
        bool logged;
    };
    // For unusable text the expected value equals the preset. "TRUE" with preset false would
    // expose a reader that ignores case, and "True" with preset true one that turns unknown text
    // into false.
    const Case cases[] = {
        {"true", false, true, false},  {"false", true, false, false}, {"TRUE", false, false, true},
        {"True", true, true, true},    {"1", false, false, true},     {"", true, true, true},
        {" true", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        XmlElement e("unit");
        e.setString("flag", c.text);
        bool out = c.preset;
        LogCapture log;
        // Any text present counts as not missing, even when it is not a boolean.
        EXPECT_FALSE(e.getBool("flag", out));
        EXPECT_EQ(out, c.expected);
        EXPECT_EQ(log.count("flag="), c.logged ? 1 : 0);
    }
}

TEST_F(XmlElementTest, SettersWriteTheFileFormat)
{
    XmlElement e("unit");
    e.setInt("i", -3);
    e.setDouble("d", 1.5);
    // In the six-decimal form checked below, 1e300 takes 301 digits before the point. Reading it
    // back at the end shows that nothing was cut off.
    e.setDouble("big", 1e300);
    e.setBool("yes", true);
    e.setBool("no", false);
    std::string text;
    e.getString("i", text);
    EXPECT_EQ(text, "-3");
    e.getString("d", text);
    EXPECT_EQ(text, "1.500000");
    e.getString("yes", text);
    EXPECT_EQ(text, "true");
    e.getString("no", text);
    EXPECT_EQ(text, "false");
    double big = 0;
    EXPECT_FALSE(e.getDouble("big", big));
    EXPECT_EQ(big, 1e300);
}

TEST_F(XmlElementTest, NamedWalkSkipsOtherNodesAndStartsOverAfterTheEnd)
{
    XmlDocument doc;
    XmlElement root = walkTarget(doc);
    root.resetChildIteration();
    EXPECT_EQ(idOf(root.nextChild("level")), "1");
    // firstChild leaves the cursor alone.
    EXPECT_EQ(idOf(root.firstChild("other")), "x");
    EXPECT_EQ(idOf(root.nextChild("level")), "2");
    EXPECT_EQ(idOf(root.nextChild("level")), "3");
    // Level 3 was the last match, so this call answers an invalid handle and rewinds the cursor.
    // The next call therefore finds level 1 without a reset.
    EXPECT_FALSE(root.nextChild("level").isValid());
    EXPECT_EQ(idOf(root.nextChild("level")), "1");
    // The cursor stands on level 1 here; without the reset the next answer would be level 2.
    root.resetChildIteration();
    EXPECT_EQ(idOf(root.nextChild("level")), "1");
    EXPECT_FALSE(root.nextChild("nothing").isValid());
    EXPECT_FALSE(root.firstChild("nothing").isValid());
}

TEST_F(XmlElementTest, NamelessWalkVisitsEveryChildElement)
{
    XmlDocument doc;
    XmlElement root = walkTarget(doc);
    std::string seen;
    // The position is kept by root, so replacing child on each round does not disturb the walk.
    for (XmlElement child = root.nextChild(); child.isValid(); child = root.nextChild())
        seen += child.getName() + ":" + idOf(child) + " ";
    EXPECT_EQ(seen, "level:1 level:2 other:x level:3 ");
    EXPECT_EQ(idOf(root.nextChild()), "1");
}

TEST_F(XmlElementTest, TextIsTheFirstChildOnlyWhenThatIsText)
{
    XmlDocument doc;
    // In c the element d comes before "late", so the text is not the first child and getText
    // answers "". In e "early" comes first and is found although f follows.
    doc.parse("<r><a>  two  spaces </a><b/><c><d/>late</c><e>early<f/></e></r>");
    const XmlElement r = doc.rootElement();
    EXPECT_EQ(r.firstChild("a").getText(), "  two  spaces ");
    EXPECT_EQ(r.firstChild("b").getText(), "");
    EXPECT_EQ(r.firstChild("c").getText(), "");
    EXPECT_EQ(r.firstChild("e").getText(), "early");
    EXPECT_EQ(r.getName(), "r");
}

// addChild passes ownership to the parent and empties the handle it was given. Reading n after the
// inner scope has ended shows that the node outlived that handle.
TEST_F(XmlElementTest, LinkedChildrenBelongToTheTree)
{
    XmlElement parent("parent");
    {
        XmlElement child("child");
        child.setInt("n", 1);
        parent.addChild(child);
        EXPECT_FALSE(child.isValid());
    }                                // the emptied handle must not free the linked child
    XmlElement unlinked("unlinked"); // freed by its handle; a leak would show
    unlinked.setBool("b", true);
    // A move hands over the duty to free the element, so exactly one of the two handles does it.
    XmlElement moved = std::move(unlinked);
    EXPECT_FALSE(unlinked.isValid());
    int n = 0;
    EXPECT_FALSE(parent.firstChild("child").getInt("n", n));
    EXPECT_EQ(n, 1);
}

TEST_F(XmlElementTest, OnlyFreeElementsCanBeLinked)
{
    XmlElement parent("parent");
    XmlElement child("child");
    parent.addChild(child);
    XmlElement other("other");
    // Linking emptied child, so a handle to the linked element has to be fetched from its parent.
    XmlElement view = parent.firstChild("child");
    XmlElement copyOfOwned = other; // a copy never owns

    LogCapture log;
    other.addChild(view);        // already in a tree
    other.addChild(copyOfOwned); // still owned by "other"
    other.addChild(other);       // itself
    XmlElement top("top");
    // Fetched before parent is linked, because that call empties the parent handle. Afterwards the
    // chain is top, parent, child, and putting top below child would close a ring.
    XmlElement inner = parent.firstChild("child");
    top.addChild(parent); // fine: parent is free
    inner.addChild(top);  // would make a loop
    XmlElement empty;
    empty.addChild(child); // no parent element
    // One message for each refused call: view, copyOfOwned, other, top and the empty handle.
    // Linking parent under top succeeds and logs nothing.
    EXPECT_EQ(log.lines().size(), 5u);
    EXPECT_TRUE(view.isValid());
    // A refused link must leave the handle as it was, still owning its element.
    EXPECT_TRUE(top.isValid());
    EXPECT_FALSE(other.firstChild("child").isValid());
    EXPECT_FALSE(other.firstChild("other").isValid());
}

TEST_F(XmlElementTest, AssigningAViewOfItselfKeepsOwnership)
{
    XmlElement owner("owner");
    XmlElement view = owner;
    // Both handles name the same element. Freeing the old one first would leave owner dangling,
    // and taking over the view's lack of ownership would leak it. The move below must meet the
    // same rule.
    owner = view;
    owner = std::move(view);
    owner.setInt("n", 2); // still alive, and still freed once at the end
    int n = 0;
    EXPECT_FALSE(owner.getInt("n", n));
    EXPECT_EQ(n, 2);
}

// Run under AddressSanitizer: a freed element read, or a tree never freed, fails it.
TEST_F(XmlElementTest, AnOwnerPointedIntoItsOwnTreeKeepsTheTreeAlive)
{
    XmlElement owner("top");
    {
        XmlElement middle("middle");
        XmlElement leaf("leaf");
        leaf.setInt("n", 7);
        middle.addChild(leaf);
        owner.addChild(middle);
    }
    // The new target lies inside the tree that owner has to free. The tree must stay whole, with
    // "top" still above, and be freed from its top later on.
    owner = owner.firstChild("middle"); // from a temporary view
    EXPECT_EQ(owner.getName(), "middle");
    const XmlElement leafView = owner.firstChild("leaf");
    owner = leafView; // from a lasting view, deeper still
    int n = 0;
    EXPECT_FALSE(owner.getInt("n", n));
    EXPECT_EQ(n, 7);

    // Below the top of its tree it is not a free element.
    XmlElement other("other");
    LogCapture log;
    other.addChild(owner);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(owner.isValid());
    EXPECT_FALSE(other.firstChild("leaf").isValid());

    // Moved, the tree goes along; pointed elsewhere, it is freed.
    XmlElement moved = std::move(owner);
    EXPECT_EQ(moved.getName(), "leaf");
    // Copying from other makes moved a mere view of it, so the element "other" is still freed by
    // its own handle alone.
    moved = other;
    EXPECT_EQ(moved.getName(), "other");
}

TEST_F(XmlElementTest, AnOwnerPointedBackAtItsTopIsFreeAgain)
{
    XmlElement top("top");
    XmlElement child("child");
    top.addChild(child);
    // A plain copy that remembers the top while the owner is pointed at the child.
    const XmlElement topView = top;
    top = top.firstChild("child");
    // Back at the top, the element has no parent above it and may be handed over again; setRoot
    // takes it and empties the handle.
    top = topView;
    XmlDocument doc;
    doc.setRoot(top);
    EXPECT_FALSE(top.isValid());
    EXPECT_TRUE(doc.rootElement().firstChild("child").isValid());

    // Assigned an owner of another tree, it frees its own and takes that one.
    XmlElement first("first");
    XmlElement inner("inner");
    first.addChild(inner);
    first = first.firstChild("inner");
    // first stands on "inner" but owns the tree above it. Assigning the temporary must free that
    // tree from "first" down and take over ownership of "second"; setRoot below needs a free
    // element and so confirms it.
    first = XmlElement("second");
    EXPECT_EQ(first.getName(), "second");
    doc.setRoot(first);
    EXPECT_EQ(doc.rootElement().getName(), "second");
}

// Without an element, getters answer missing, texts are empty and walks end at once, so callers
// can chain calls without testing each handle.
TEST_F(XmlElementTest, EmptyHandleIsHarmless)
{
    XmlElement empty;
    int n = 5;
    bool b = true;
    EXPECT_FALSE(empty.isValid());
    EXPECT_EQ(empty.getName(), "");
    EXPECT_EQ(empty.getText(), "");
    EXPECT_TRUE(empty.getInt("n", n));
    EXPECT_TRUE(empty.getBool("b", b));
    EXPECT_FALSE(empty.nextChild().isValid());
    EXPECT_FALSE(empty.nextChild("x").isValid());
    // There is nothing to write to; the call only has to return.
    empty.setInt("n", 1);
    EXPECT_EQ(n, 5);
}
