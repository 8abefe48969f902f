// "entitydefs.xml" as the tool writes it: well formed, every kind showing pictures
// that are drawn in both sets, sounding sounds the bank has, named in "strings.xml",
// and reacting so that size decides who eats whom.
#include "content/tool/asset_writer.h"
#include "content/tool/catalogue.h"
#include "content/tool/entitydefs_xml.h"
#include "tests/content/written_content.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <locale>
#include <set>
#include <sstream>

using namespace art;

namespace {

namespace fs = std::filesystem;

const std::set<std::string> conditions = {"all", "smaller", "smallerequal", "larger", "largerequal"};
const std::set<std::string> effects = {"none", "eat", "bounce", "slide", "damage", "destroyself", "damagedestroyself"};
const std::set<std::string> textAttributes = {"name",        "imagemap",    "animationdef", "eatensound",
                                              "attacksound", "damagesound", "loopsound",    "reactshape"};
const std::set<std::string> flagAttributes = {
    "groweat", "wobble", "matchangletovel", "smoothturn", "normaldeathexplosion", "gooreactiononly"};
// The effects and loops the sound bank holds: the names in the shipped
// "soundeffects.xml", which the sound tool writes from its recipes.
std::set<std::string> bankSounds()
{
    const xmlscan::Document list =
        xmlscan::scan(written::readText(written::shippedAssets() / "sounds" / "soundeffects.xml"));
    std::set<std::string> names;
    for (const xmlscan::Element& element : list.elements) {
        if ((element.name == "sound" || element.name == "loopsound") && element.attributes.count("name"))
            names.insert(element.attributes.at("name"));
    }
    return names;
}

bool isNumber(const std::string& text, double& value)
{
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    return static_cast<bool>(in >> value) && in.peek() == std::char_traits<char>::eof();
}

struct ReactionRow {
    std::string other, condition, effect;
};

struct Kind {
    std::map<std::string, std::string> attributes;
    std::vector<ReactionRow> reactions;
    std::vector<const xmlscan::Element*> shapes;
};

// The kinds in file order, read from the written text.
std::vector<std::pair<std::string, Kind>> readKinds(const xmlscan::Document& doc)
{
    std::vector<std::pair<std::string, Kind>> kinds;
    for (const xmlscan::Element* def : doc.children(0, "entitydef")) {
        Kind kind{def->attributes, {}, {}};
        const int index = written::indexOf(doc, def);
        for (const xmlscan::Element* r : doc.children(index, "reaction"))
            kind.reactions.push_back(
                {r->attributes.at("entitydef"), r->attributes.at("condition"), r->attributes.at("effect")});
        for (const xmlscan::Element* group : doc.children(index, "intersectionshapes"))
            for (const xmlscan::Element& e : doc.elements)
                if (e.parent == written::indexOf(doc, group))
                    kind.shapes.push_back(&e);
        kinds.emplace_back(def->attributes.at("name"), kind);
    }
    return kinds;
}

enum class Other { Smaller, Equal, Larger };

bool holds(const std::string& condition, Other other)
{
    if (condition == "all")
        return true;
    if (condition == "smaller" || condition == "smallerequal")
        return other == Other::Smaller || (other == Other::Equal && condition == "smallerequal");
    if (condition == "larger" || condition == "largerequal")
        return other == Other::Larger || (other == Other::Equal && condition == "largerequal");
    return false;
}

// What `self` does to a thing of kind `other` as the game looks it up: the first
// matching reaction naming that kind, else the last matching "default" one.
std::string effectOn(const Kind& self, const std::string& other, Other size)
{
    std::string fallback = "none";
    for (const ReactionRow& r : self.reactions) {
        if (!holds(r.condition, size))
            continue;
        if (r.other == other)
            return r.effect;
        if (r.other == "default")
            fallback = r.effect;
    }
    return fallback;
}

using Kinds = std::vector<EntityDefinition>;

EntityDefinition& kindNamed(Kinds& definitions, const std::string& name)
{
    for (EntityDefinition& d : definitions)
        if (d.name == name)
            return d;
    ADD_FAILURE() << "no kind " << name;
    return definitions.front();
}

std::string writtenText(const Catalogue& content)
{
    return entityDefsXml(content.entities, content.pictures, content.animations).value_or("");
}

class EntityDefs : public testing::Test {
protected:
    void SetUp() override
    {
        doc = xmlscan::scan(writtenText(content));
        ASSERT_TRUE(doc.wellFormed()) << doc.problem;
        kinds = readKinds(doc);
        for (const auto& [name, kind] : kinds)
            byName[name] = &kind;
    }

    Catalogue content = contentCatalogue();
    xmlscan::Document doc;
    std::vector<std::pair<std::string, Kind>> kinds;
    std::map<std::string, const Kind*> byName;
};

} // namespace

TEST_F(EntityDefs, EveryAttributeReadsAsTheGameExpectsIt)
{
    EXPECT_EQ(doc.elements[0].name, "entitydefs");
    ASSERT_EQ(kinds.size(), content.entities.size());
    ASSERT_EQ(byName.size(), kinds.size()) << "a kind is written twice";
    ASSERT_TRUE(byName.count("greygoo")) << "the player is built from it";
    EXPECT_EQ(byName.at("greygoo")->attributes.at("groweat"), "true");
    for (const auto& [name, kind] : kinds) {
        for (const auto& [attribute, value] : kind.attributes) {
            double number = 0;
            if (flagAttributes.count(attribute)) {
                EXPECT_TRUE(value == "true" || value == "false") << name << " " << attribute;
            } else if (attribute == "reactshape") {
                EXPECT_TRUE(value == "circle" || value == "rect") << name;
            } else if (!textAttributes.count(attribute)) {
                EXPECT_TRUE(isNumber(value, number)) << name << " " << attribute << "=" << value;
            }
        }
        double coverage = 0, aspect = 0;
        EXPECT_TRUE(isNumber(kind.attributes.at("areacoverage"), coverage) && coverage > 0 && coverage <= 1) << name;
        EXPECT_TRUE(isNumber(kind.attributes.at("aspectratio"), aspect) && aspect > 0) << name;
        // A kind without shapes never touches anything, so it could be neither eaten nor fled.
        EXPECT_FALSE(kind.shapes.empty()) << name;
        for (const xmlscan::Element* shape : kind.shapes) {
            EXPECT_TRUE(shape->name == "circle" || shape->name == "rotrect" || shape->name == "aarect") << name;
            for (const auto& [attribute, value] : shape->attributes) {
                double number = 0;
                EXPECT_TRUE(isNumber(value, number)) << name << " " << shape->name << " " << attribute;
            }
        }
        for (const ReactionRow& r : kind.reactions) {
            EXPECT_TRUE(r.other == "default" || byName.count(r.other)) << name << " reacts to " << r.other;
            EXPECT_EQ(conditions.count(r.condition), 1u) << name << " " << r.condition;
            EXPECT_EQ(effects.count(r.effect), 1u) << name << " " << r.effect;
        }
    }
}

TEST_F(EntityDefs, SoundsAreOnesTheBankHas)
{
    const std::set<std::string> bank = bankSounds();
    ASSERT_TRUE(bank.count("puff") && bank.count("hum_loop")) << "soundeffects.xml lists the effects and loops";
    for (const auto& [name, kind] : kinds)
        for (const char* sound : {"eatensound", "attacksound", "damagesound", "loopsound"})
            if (kind.attributes.count(sound)) {
                EXPECT_EQ(bank.count(kind.attributes.at(sound)), 1u) << name << " " << sound;
            }
    // Being eaten always makes a sound, and the goo's own, being hurt, too.
    for (const auto& [name, kind] : kinds)
        EXPECT_TRUE(kind.attributes.count("eatensound")) << name;
    EXPECT_TRUE(byName.at("greygoo")->attributes.count("damagesound"));
}

// The goo eats what is smaller than itself and is eaten by what is larger; nothing
// eats what is larger than itself; the hazards are not food. The table holds the
// laboratory's kinds, where the rules were first set; the rule on eating holds for all.
TEST_F(EntityDefs, SizeDecidesWhoEatsWhom)
{
    struct Case {
        const char* kind;
        bool gooEatsItSmaller;  // when the kind is the smaller
        bool eatsTheGooSmaller; // when the goo is the smaller
    };
    const Case cases[] = {
        {"spore", true, false},         {"bacterium", true, true},        {"paramecium", true, true},
        {"amoeba", true, true},         {"dustmite", true, true},         {"tardigrade", true, true},
        {"whitebloodcell", true, true}, {"antisepticdrop", false, false}, {"pipettetip", true, true},
        {"clay", true, false},
    };
    const Kind& goo = *byName.at("greygoo");
    for (const Case& c : cases) {
        ASSERT_TRUE(byName.count(c.kind)) << c.kind;
        const Kind& kind = *byName.at(c.kind);
        EXPECT_EQ(effectOn(goo, c.kind, Other::Smaller) == "eat", c.gooEatsItSmaller) << c.kind;
        EXPECT_NE(effectOn(goo, c.kind, Other::Larger), "eat") << c.kind;
        EXPECT_EQ(effectOn(kind, "greygoo", Other::Smaller) == "eat", c.eatsTheGooSmaller) << c.kind;
    }
    EXPECT_EQ(effectOn(*byName.at("antisepticdrop"), "greygoo", Other::Larger), "damagedestroyself")
        << "the drop stings whatever the goo's size";
    for (const auto& [name, kind] : kinds)
        for (const ReactionRow& r : kind.reactions)
            if (r.effect == "eat") {
                EXPECT_TRUE(r.condition == "smaller" || r.condition == "smallerequal") << name << " eats " << r.other;
            }
}

// The game leaves out of the gallery of eaten things every kind that one of the goo's
// own reactions names, for any size up to its own, with an effect other than eating.
TEST_F(EntityDefs, TheGalleryListsWhatTheGooCanEat)
{
    std::set<std::string> inedible;
    for (const ReactionRow& r : byName.at("greygoo")->reactions) {
        const bool uptoItsOwnSize = r.condition == "all" || r.condition == "smaller" || r.condition == "smallerequal";
        if (r.other != "default" && uptoItsOwnSize && r.effect != "eat")
            inedible.insert(r.other);
    }
    EXPECT_EQ(inedible, (std::set<std::string>{"antisepticdrop", "greygoo"}));
}

TEST_F(EntityDefs, EveryKindHasItsDisplayName)
{
    // The string table reads the first worksheet's first table, a key and a text a row.
    const fs::path strings = fs::read_symlink("/proc/self/exe").parent_path() / "assets" / "strings.xml";
    const xmlscan::Document table = xmlscan::scan(written::readText(strings));
    ASSERT_TRUE(table.wellFormed()) << strings << ": " << table.problem;
    const std::vector<const xmlscan::Element*> sheets = table.children(0, "Worksheet");
    ASSERT_FALSE(sheets.empty());
    const std::vector<const xmlscan::Element*> tables = table.children(written::indexOf(table, sheets[0]), "Table");
    ASSERT_FALSE(tables.empty());
    std::map<std::string, std::string> texts;
    for (const xmlscan::Element* row : table.children(written::indexOf(table, tables[0]), "Row")) {
        std::vector<std::string> data;
        for (const xmlscan::Element* cell : table.children(written::indexOf(table, row), "Cell"))
            for (const xmlscan::Element* d : table.children(written::indexOf(table, cell), "Data"))
                data.push_back(d->text);
        if (data.size() >= 2)
            texts[data[0]] = data[1];
    }
    for (const auto& [name, kind] : kinds) {
        ASSERT_EQ(texts.count(name), 1u) << name << " has no row in strings.xml";
        EXPECT_FALSE(texts.at(name).empty()) << name;
    }
}

// Each kind's look, as the game finds it: its picture and cell, or its animation's
// frames, in both sets' folders, its picture as wide for its height as the kind.
TEST_F(EntityDefs, EveryKindShowsPicturesDrawnInBothSets)
{
    ASSERT_TRUE(writeContent(written::freshAssets().string(), content).ok);
    const written::Maps maps = written::readMaps(written::readGraphics("imagemaps.xml"));
    const auto animations = written::readAnimations(written::readGraphics("animationdefs.xml"));
    ASSERT_EQ(readKinds(written::readGraphics("entitydefs.xml")).size(), kinds.size());
    for (const auto& [name, kind] : kinds) {
        std::vector<written::Cell> cells;
        if (kind.attributes.count("imagemap")) {
            double index = -1;
            ASSERT_TRUE(isNumber(kind.attributes.at("imagemapcell"), index)) << name;
            cells.push_back({kind.attributes.at("imagemap"), static_cast<int>(index)});
        } else {
            ASSERT_EQ(animations.count(kind.attributes.at("animationdef")), 1u) << name;
            for (const std::string& cell : animations.at(kind.attributes.at("animationdef")).cells) {
                ASSERT_EQ(maps.namedCells.count(cell), 1u) << name << " plays " << cell;
                cells.push_back(maps.namedCells.at(cell));
            }
        }
        ASSERT_FALSE(cells.empty()) << name;
        double aspect = 0;
        isNumber(kind.attributes.at("aspectratio"), aspect);
        for (const written::Cell& cell : cells) {
            ASSERT_EQ(maps.byName.count(cell.map), 1u) << name << " shows " << cell.map;
            const xmlscan::ListedMap& map = maps.byName.at(cell.map);
            ASSERT_LT(static_cast<std::size_t>(cell.index), map.cells.size()) << name;
            const auto& c = map.cells[cell.index];
            const double w = std::stoi(c.at("x2")) - std::stoi(c.at("x1"));
            const double h = std::stoi(c.at("y2")) - std::stoi(c.at("y1"));
            EXPECT_NEAR(w / h, aspect, aspect * 0.02) << name << ": the sprite would be stretched";
            for (const char* set : {"newgraphics", "oldgraphics"}) {
                const std::string file = map.attributes.at("filename") + ".png";
                EXPECT_TRUE(fs::exists(written::freshAssets() / "graphics" / set / file)) << name << " in " << set;
            }
        }
    }
}

// A kind showing what is not drawn, or reacting to a kind there is not, stops the
// build rather than shipping a kind the game cannot show or resolve.
TEST(EntityDefsFailure, BrokenTablesFailTheRun)
{
    struct Case {
        const char* what;
        void (*breakIt)(Kinds&);
    };
    const Case cases[] = {
        {"a cell nobody draws", [](Kinds& d) { kindNamed(d, "spore").look.cell = "spore_nowhere"; }},
        {"an animation nobody made", [](Kinds& d) { kindNamed(d, "bacterium").look.animation = "wiggle"; }},
        {"no look at all", [](Kinds& d) { kindNamed(d, "clay").look = {}; }},
        {"a kind nobody defined", [](Kinds& d) { kindNamed(d, "greygoo").reactions.push_back({"unicorn"}); }},
        {"a name used twice", [](Kinds& d) { d.push_back(kindNamed(d, "amoeba")); }},
    };
    for (const Case& c : cases) {
        Catalogue content = contentCatalogue();
        c.breakIt(content.entities);
        EXPECT_FALSE(entityDefsXml(content.entities, content.pictures, content.animations)) << c.what;
    }
    Catalogue content = contentCatalogue();
    kindNamed(content.entities, "greygoo").reactions.push_back({"unicorn"});
    EXPECT_FALSE(writeContent(written::freshAssets().string(), content).ok);
    EXPECT_FALSE(fs::exists(written::freshAssets() / "graphics" / "entitydefs.xml"));
    EXPECT_TRUE(fs::exists(written::freshAssets() / "graphics" / "imagemaps.xml"));
}
