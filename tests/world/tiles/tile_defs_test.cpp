/*
 * Checks how the tile definition file becomes a set of definitions found by name, and what happens
 * to repeated names, unknown pictures or animations, and files that cannot be read. Each test
 * first makes a TileArt, which writes the file and sets the path, and then a TileDefs or
 * TileLayers that reads it.
 */
#include "world/tiles/tile_defs.h"

#include "framework/gfx/animation_defs.h"
#include "framework/gfx/image_maps.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_folder.h"
#include "tests/world/tiles/tile_art.h"

#include <gtest/gtest.h>

TEST(TileDefsTest, EachDefinitionHasItsPictureAnimationAndCell)
{
    TileArt art;
    TileDefs defs;
    const TileDef* green = defs.find("green");
    ASSERT_NE(green, nullptr);
    // The definition refers to the registry's own image map, not to a copy, so the pointers are
    // equal.
    EXPECT_EQ(green->imageMap, ImageMaps::findMap("colours"));
    EXPECT_EQ(green->animation, nullptr);
    EXPECT_EQ(green->cell, 1);

    const TileDef* blink = defs.find("blink");
    ASSERT_NE(blink, nullptr);
    EXPECT_EQ(blink->imageMap, nullptr);
    EXPECT_EQ(blink->animation, AnimationDefs::find("blink"));
    EXPECT_EQ(blink->cell, 0);

    const TileDef* blank = defs.find("blank");
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->imageMap, nullptr);
    EXPECT_EQ(blank->animation, nullptr);

    EXPECT_EQ(defs.find("nosuch"), nullptr);
}

TEST(TileDefsTest, ALaterDefinitionOfTheSameNameReplacesTheEarlier)
{
    TileArt art(R"(<tiledefs>
        <tiledef name="stone" imagemap="colours" cell="1"/>
        <tiledef name="stone" imagemap="arrow" cell="0"/>
        <tiledef name="moss" imagemap="colours" cell="2"/></tiledefs>)");
    // The capture has to exist before defs, because the file is read, and the message logged,
    // while defs is constructed.
    LogCapture log;
    TileDefs defs;
    // Three elements but two names: the second "stone" takes the place of the first, picture and
    // cell alike.
    EXPECT_EQ(defs.getCount(), 2);
    const TileDef* stone = defs.find("stone");
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->imageMap, ImageMaps::findMap("arrow"));
    EXPECT_EQ(stone->cell, 0);
    EXPECT_TRUE(log.contains("\"stone\" is defined again"));
}

TEST(TileDefsTest, UnknownPicturesAndAnimationsAreLoggedAndLeftOut)
{
    TileArt art(R"(<tiledefs>
        <tiledef name="lost" imagemap="nosuchmap" animationdef="nosuchanimation" cell="3"/>
        <other name="ignored" imagemap="colours"/></tiledefs>)");
    LogCapture log;
    TileDefs defs;
    // The definition survives with null pointers and keeps its cell of 3, so users must check both
    // pointers before drawing. The "other" element is not counted.
    EXPECT_EQ(defs.getCount(), 1);
    const TileDef* lost = defs.find("lost");
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->imageMap, nullptr);
    EXPECT_EQ(lost->animation, nullptr);
    EXPECT_EQ(lost->cell, 3);
    EXPECT_TRUE(log.contains("\"nosuchmap\""));
    EXPECT_TRUE(log.contains("\"nosuchanimation\""));
}

TEST(TileDefsTest, AnUnreadableFileGivesNoDefinitionsAndALogLine)
{
    struct Case {
        const char* what;
        const char* text; // null: no file
        const char* logged;
    };
    // A missing file has its own message; an empty, cut off or non-XML one shares another. The
    // case without a file comes first, before another case has written one.
    const Case cases[] = {
        {"missing", nullptr, "is missing"},
        {"empty", "", "could not be read"},
        {"cut off", "<tiledefs><tiledef name=\"red\" imagemap=", "could not be read"},
        {"not XML", "\x01\x02 tiles", "could not be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TileArt art(c.text);
        LogCapture log;
        TileDefs defs;
        EXPECT_EQ(defs.getCount(), 0);
        EXPECT_EQ(defs.find("red"), nullptr);
        EXPECT_TRUE(log.contains(c.logged));
    }
}

// The play screen makes a fresh set of layers at each level load, so an edited file
// shows in the next level.
TEST(TileDefsTest, EachLevelLoadReadsTheFileAgain)
{
    TileArt art(R"(<tiledefs><tiledef name="old" imagemap="colours"/></tiledefs>)");
    TileLayers first;
    EXPECT_NE(first.getDefs().find("old"), nullptr);
    writeText(art.tileDefsPath(), R"(<tiledefs><tiledef name="new" imagemap="colours"/></tiledefs>)");
    // Made only after the file was rewritten; definitions shared with first would still hold "old"
    // here.
    TileLayers second;
    EXPECT_EQ(second.getDefs().find("old"), nullptr);
    EXPECT_NE(second.getDefs().find("new"), nullptr);
}
