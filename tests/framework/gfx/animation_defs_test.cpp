/*
 * Checks how animation definitions are read from XML into a registry and tied to the image maps
 * they name. Each test writes its own files and points the sources at them; the first lookup then
 * does the reading. That makes order matter: files and source first, then any LogCapture, then the
 * lookup. The registries are shared by the whole process, so the fixture empties them after each
 * test.
 */
#include "framework/gfx/animation_defs.h"

#include "framework/gfx/image_maps.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Two maps of the registry: "creatures" with 16 grid cells and the named cell "blob"
// (index 16), "eyes" with 4 grid cells and the named cell "lid" (index 4). No picture
// is loaded; reading definitions only looks maps and cells up.
const char* const kImageMaps = R"(<imagemaps>
  <imagemap name="creatures" filename="creatures" width="1024" height="64">
    <cellgrid width="64" height="64"/>
    <cell x1="0" y1="0" x2="50" y2="50" name="blob"/>
  </imagemap>
  <imagemap name="eyes" filename="eyes" width="128" height="32">
    <cellgrid width="32" height="32"/>
    <cell x1="0" y1="0" x2="8" y2="8" name="lid"/>
  </imagemap>
</imagemaps>)";

class AnimationDefsTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder = testFolder();
        writeText(folder + "imagemaps.xml", kImageMaps);
        ImageMaps::setSource(folder + "imagemaps.xml", folder);
    }

    // Definitions hold pointers to image maps, so they are destroyed before the maps. Clearing the
    // sources keeps the next test from reading this one's files.
    void TearDown() override
    {
        AnimationDefs::destroy();
        AnimationDefs::setSource("");
        ImageMaps::destroy();
        ImageMaps::setSource("", "");
    }

    // Only prepares the file. A registry that is already loaded keeps its contents until it is
    // destroyed.
    void useDefs(const std::string& xml)
    {
        writeText(folder + "animationdefs.xml", xml);
        AnimationDefs::setSource(folder + "animationdefs.xml");
    }

    // File names are appended to it directly, with no separator in between.
    std::string folder;
};

struct Frame {
    const char* map; // registry name; null for no map
    int cell;
    double duration;
    bool flipX, flipY;
};

// A failed ASSERT leaves only this helper; the calling test runs on.
void expectFrames(const AnimationDef* def, const std::vector<Frame>& frames)
{
    ASSERT_NE(def, nullptr);
    ASSERT_EQ(def->getFrameCount(), static_cast<int>(frames.size()));
    for (size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "frame " << i);
        const int index = static_cast<int>(i);
        const AnimationFrame* frame = def->getFrame(index);
        // Maps are compared by address, so the frame has to point at the registry's own map and
        // not at an equal one.
        ImageMap* want = frames[i].map ? ImageMaps::findMap(frames[i].map) : nullptr;
        EXPECT_EQ(frame->imageMap, want);
        EXPECT_EQ(frame->cell, frames[i].cell);
        // Shares such as 3/7 have no exact binary form, hence the tolerance.
        EXPECT_NEAR(def->getFrameDuration(index), frames[i].duration, 1e-9);
        EXPECT_EQ(frame->flipX, frames[i].flipX);
        EXPECT_EQ(frame->flipY, frames[i].flipY);
    }
}

} // namespace

TEST_F(AnimationDefsTest, FramesTakeTheirCellsMapsAndSharesFromTheFile)
{
    // A frame's own map goes before the definition's, and an unknown one falls back to it. A cell
    // name overrules both: the third frame asks for cell 2 of "creatures", but "lid" gives "eyes"
    // and index 4. The sound element takes no place in the cycle.
    useDefs(R"(<animations>
      <animationdef name="walk" imagemap="creatures" looping="true" time="3.0">
        <frame cell="3"/>
        <frame cell="1" imagemap="eyes" time="3" flipx="true"/>
        <sound name="step"/>
        <frame cellname="lid" cell="2" imagemap="creatures" flipy="true"/>
        <frame cell="2" imagemap="nosuchmap"/>
        <frame cellname="blob" time="1"/>
      </animationdef>
      <animationdef name="wave" imagemap="eyes" time="2.0">
        <frame cell="0" time="1"/><frame cell="1" time="3"/>
      </animationdef>
      <picture name="notananimation"/>
    </animations>)");
    // Weights 1, 3, 1, 1, 1 of a 3-second cycle.
    expectFrames(AnimationDefs::find("walk"), {{"creatures", 3, 3.0 / 7, false, false},
                                               {"eyes", 1, 9.0 / 7, true, false},
                                               {"eyes", 4, 3.0 / 7, false, true},
                                               {"creatures", 2, 3.0 / 7, false, false},
                                               {"creatures", 16, 3.0 / 7, false, false}});
    // The weights add up to 7, so the frame with time 3 lasts 3/7 of 3 seconds, or 9/7.
    const AnimationDef* walk = AnimationDefs::find("walk");
    EXPECT_TRUE(walk->isLooping());
    EXPECT_DOUBLE_EQ(walk->getTime(), 3.0);
    EXPECT_EQ(walk->getFirstImageMap(), ImageMaps::findMap("creatures"));
    EXPECT_EQ(walk->getFirstCell(), 3);

    expectFrames(AnimationDefs::find("wave"), {{"eyes", 0, 0.5, false, false}, {"eyes", 1, 1.5, false, false}});
    // The definition has no looping attribute, and leaving it out means it plays without looping.
    EXPECT_FALSE(AnimationDefs::find("wave")->isLooping());
    EXPECT_EQ(AnimationDefs::find("notananimation"), nullptr);
    // Elements other than animationdef are passed over and not counted.
    EXPECT_EQ(AnimationDefs::instance()->getDefCount(), 2);
}

TEST_F(AnimationDefsTest, BrokenEntriesAreLoggedAndTheRestLoads)
{
    useDefs(R"(<animations>
      <animationdef imagemap="creatures"><frame cell="1"/></animationdef>
      <animationdef name="empty" imagemap="creatures"/>
      <animationdef name="ghost" imagemap="nosuchmap">
        <frame cell="1"/>
        <frame cellname="nosuchcell" imagemap="creatures"/>
        <frame imagemap="creatures" cell="99"/>
        <frame imagemap="creatures" cell="1" time="-2"/>
      </animationdef>
      <animationdef name="still" imagemap="eyes" time="0"><frame time="0"/><frame cell="1" time="0"/></animationdef>
      <animationdef name="walk" imagemap="creatures"><frame cell="5"/></animationdef>
      <animationdef name="walk" imagemap="creatures"><frame cell="6"/><frame cell="7"/></animationdef>
    </animations>)");
    // Must exist before instance() below, since that call reads the file and writes the messages.
    LogCapture log;
    // The four are "empty", "ghost", "still" and "walk": the nameless entry is skipped and the
    // second "walk" adds no entry.
    ASSERT_EQ(AnimationDefs::instance()->getDefCount(), 4);

    EXPECT_TRUE(log.contains("an animationdef in " + folder + "animationdefs.xml has no name and is skipped"));
    ASSERT_NE(AnimationDefs::find("empty"), nullptr);
    // A definition without frames is still registered, so a lookup finds it and its getters must
    // cope with having nothing.
    EXPECT_EQ(AnimationDefs::find("empty")->getFrameCount(), 0);
    EXPECT_EQ(AnimationDefs::find("empty")->getFirstImageMap(), nullptr);
    EXPECT_EQ(AnimationDefs::find("empty")->getFirstCell(), 0);
    EXPECT_TRUE(log.contains("\"empty\" has no frames; it shows nothing"));

    // Frames that show nothing keep their place in the cycle.
    expectFrames(AnimationDefs::find("ghost"), {{nullptr, 1, 0.25, false, false},
                                                {nullptr, 0, 0.25, false, false},
                                                {"creatures", 99, 0.25, false, false},
                                                {"creatures", 1, 0.25, false, false}});
    EXPECT_TRUE(log.contains("\"ghost\" names image map \"nosuchmap\", which does not exist"));
    EXPECT_TRUE(log.contains("\"ghost\" frame 0 has no image map; the frame shows nothing"));
    EXPECT_TRUE(log.contains("\"ghost\" frame 1 names cell \"nosuchcell\", which does not exist"));
    // The 1024 x 64 picture holds 16 grid cells of 64 x 64, and "blob" makes 17. The frame keeps
    // the number 99 all the same.
    EXPECT_TRUE(log.contains("\"ghost\" frame 2 shows cell 99, but its image map \"creatures\" has 17 cells"));
    // With -2 replaced by 1, four equal weights share the default cycle of 1 second, 0.25 each.
    EXPECT_TRUE(log.contains("\"ghost\" frame 3 has time -2; 1 is used"));

    // A cycle of no time is refused; frame times of no time share it equally.
    expectFrames(AnimationDefs::find("still"), {{"eyes", 0, 0.5, false, false}, {"eyes", 1, 0.5, false, false}});
    // Two separate repairs meet here: the cycle time 0 becomes 1, and the weights adding up to 0
    // become equal shares, which gives 0.5 for each frame.
    EXPECT_TRUE(log.contains("\"still\" has time 0; 1 is used"));
    EXPECT_TRUE(log.contains("the frame times of \"still\" add up to 0; the frames share the cycle equally"));

    // The later definition replaces the earlier one whole; its frames are not added to cell 5.
    expectFrames(AnimationDefs::find("walk"),
                 {{"creatures", 6, 0.5, false, false}, {"creatures", 7, 0.5, false, false}});
    EXPECT_TRUE(log.contains("\"walk\" is defined again"));
}

TEST_F(AnimationDefsTest, UnknownNameAnswersNullEveryTime)
{
    useDefs(R"(<animations><animationdef name="walk" imagemap="creatures"><frame/></animationdef></animations>)");
    // Asked twice because the first miss must not leave an entry behind for the second to find;
    // the count at the end would show one too.
    EXPECT_EQ(AnimationDefs::find("eyeblink"), nullptr);
    EXPECT_EQ(AnimationDefs::find("eyeblink"), nullptr);
    EXPECT_EQ(AnimationDefs::find("Walk"), nullptr) << "names are case-sensitive";
    EXPECT_NE(AnimationDefs::find("walk"), nullptr);
    EXPECT_EQ(AnimationDefs::instance()->getDefCount(), 1);
}

TEST_F(AnimationDefsTest, UnusableFileLeavesTheRegistryEmpty)
{
    struct Case {
        const char* what;
        const char* text; // null: no file
        const char* logged;
    };
    // The truncated text contains a complete "walk", yet nothing of it may be kept: a file that
    // cannot be parsed to its end defines no animations.
    const Case cases[] = {
        {"missing", nullptr, "is missing; no animations are defined"},
        {"empty", "", "could not be read; no animations are defined"},
        {"truncated", R"(<animations><animationdef name="walk" imagemap="creatures"><frame cell="1"/></anim)",
         "could not be read; no animations are defined"},
        {"garbage", "\x89PNG\x01\x02 not xml", "could not be read; no animations are defined"},
    };
    const std::string path = folder + "animationdefs.xml";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous round wrote, so a case without text really has no file.
        std::remove(path.c_str());
        if (c.text)
            writeText(path, c.text);
        AnimationDefs::setSource(path);
        LogCapture log;
        EXPECT_EQ(AnimationDefs::find("walk"), nullptr);
        EXPECT_EQ(AnimationDefs::instance()->getDefCount(), 0);
        // find and instance both ran, but the message appears once: a failed read is not tried
        // again on every lookup.
        EXPECT_EQ(log.count(c.logged), 1);
        // Without this the next round would get the empty registry back instead of reading its own
        // file.
        AnimationDefs::destroy();
    }
}

TEST_F(AnimationDefsTest, FileIsReadOnceUntilTheRegistryIsDestroyed)
{
    useDefs(R"(<animations><animationdef name="walk" imagemap="creatures"><frame/></animationdef></animations>)");
    ASSERT_NE(AnimationDefs::find("walk"), nullptr);
    EXPECT_EQ(AnimationDefs::find("walk")->getFrameCount(), 1);

    // Overwrites the same path with two frames. The loaded registry must not notice, so the count
    // stays 1.
    useDefs(R"(<animations>
      <animationdef name="walk" imagemap="creatures"><frame/><frame/></animationdef>
    </animations>)");
    EXPECT_EQ(AnimationDefs::find("walk")->getFrameCount(), 1);
    AnimationDefs::destroy();
    // exists() only asks and does not load the registry again; the find below does that and reads
    // the newer file.
    EXPECT_FALSE(AnimationDefs::exists());
    ASSERT_NE(AnimationDefs::find("walk"), nullptr);
    EXPECT_EQ(AnimationDefs::find("walk")->getFrameCount(), 2);
}
