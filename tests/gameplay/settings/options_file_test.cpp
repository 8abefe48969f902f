// "options.xml": what a start reads and writes, and what it makes of damaged files.
#include "gameplay/settings/options.h"

#include "framework/data/paths.h"
#include "framework/gfx/image_maps.h"
#include "tests/gameplay/settings/fake_desktop.h"
#include "tests/support/log_capture.h"
#include "tests/support/read_only_folder.h"
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The file name is added straight to the folder, so the folder has to end in its own separator.
// Paths is asked anew at each call, so the answer follows the user folder in force at that moment.
std::string optionsPath()
{
    return Paths::instance()->userFolder() + "options.xml";
}

std::string readText(const std::string& path)
{
    // Copying by iterators keeps the exact length, zero bytes included, so an empty or binary file
    // can be compared byte for byte with what a test wrote.
    const Bytes bytes = readFile(path);
    return std::string(bytes.begin(), bytes.end());
}

bool isThere(const std::string& path)
{
    return std::filesystem::exists(path);
}

// A desktop offering a few windowed and full-screen modes at both depths.
class OptionsFile : public testing::Test {
protected:
    // The tests lean on this list: 1920 by 1080 at depth 32 is what the defaults are expected to
    // give, and 1280 by 720 at depth 16 is the mode that the save and old-file tests ask for.
    // Taking either out changes what those tests can expect.
    static std::vector<DisplayModeInfo> modes()
    {
        return {reported(1920, 1080, 32), reported(1920, 1080, 16), reported(1280, 720, 32), reported(1280, 720, 16),
                reported(1024, 768, 32)};
    }

    // A new run: the settings made afresh over the same desktop.
    Options* start()
    {
        // The old desktop goes before the new one is made. Assigning alone would build the second
        // while the first still lived, and the two runs would overlap.
        desktop_.reset();
        desktop_ = std::make_unique<FakeDesktop>(1920, 1080, modes());
        // By the time this returns, the file has been read and written back with the new run
        // counted; tests look at it straight after start(). A pointer from an earlier start()
        // belongs to the earlier run, so tests take the new one.
        return Options::instance();
    }

    // A new run that finds this file.
    Options* startWith(const std::string& text)
    {
        // The previous run is ended before its file is replaced, so the text the next run finds is
        // the one given here. The second reset inside start() then has nothing left to do.
        desktop_.reset();
        writeText(optionsPath(), text);
        return start();
    }

    // Also reached when a test stops early through a failed ASSERT or a skip, so no run is carried
    // into the next test.
    void TearDown() override { desktop_.reset(); }

    std::unique_ptr<FakeDesktop> desktop_;
};

TEST_F(OptionsFile, AFirstStartWritesEveryValueIntoTheUserFolder)
{
    // With a file already there, this would not be a first start and the count below would not be
    // 1.
    ASSERT_FALSE(isThere(optionsPath()));
    start();

    const char* dataHome = std::getenv("XDG_DATA_HOME");
    ASSERT_NE(dataHome, nullptr);
    // Searching backwards from position 0 can match nowhere but at the very beginning, so this is
    // a prefix test: 0 when the path lies under the data folder, npos otherwise.
    EXPECT_EQ(optionsPath().rfind(dataHome, 0), 0u) << optionsPath();
    // The whole text is compared, which fixes the order of the attributes, the six decimals and
    // the indentation. The count is already 1 because this start has counted itself before
    // writing.
    EXPECT_EQ(readText(optionsPath()),
              "<options ver13=\"true\" probablytablet=\"false\" customcursor=\"true\" usingnewgraphics=\"true\">\n"
              "    <display width=\"1920\" height=\"1080\" depth=\"32\" vsync=\"false\" windowed=\"false\" "
              "numruns=\"1\" />\n"
              "    <control sensitivity=\"0.500000\" joystickon=\"true\" />\n"
              "    <controlmethod type=\"mousekeyboard\" />\n"
              "    <sound musicvolume=\"0.650000\" effectvolume=\"0.950000\" />\n"
              "</options>\n");
}

TEST_F(OptionsFile, EveryValueSurvivesASaveAndTheNextStart)
{
    Options* options = start();
    options->setSavedWidth(1280);
    options->setSavedHeight(720);
    options->setSavedDepth(16);
    options->setSavedVsync(true);
    options->setSavedWindowed(true);
    // The fractions 0.25, 0.125 and 0.75 are exact both in binary and in six decimals, so the trip
    // through text loses nothing and the values can be compared as they are.
    options->setMouseSensitivity(0.25);
    options->setControlMethod(Options::Touch);
    options->setMusicVolume(0.125);
    options->setEffectVolume(0.75);
    options->setCustomCursor(false);
    options->save();

    // The run that held the values is gone after this, so the checks below see what the file
    // carried over.
    options = start();
    EXPECT_EQ(options->getScreenWidth(), 1280);
    EXPECT_EQ(options->getScreenHeight(), 720);
    EXPECT_TRUE(options->isVsync());
    EXPECT_TRUE(options->isWindowed());
    EXPECT_EQ(options->getSavedDepth(), 16);
    EXPECT_TRUE(options->getSavedVsync());
    EXPECT_TRUE(options->getSavedWindowed());
    EXPECT_DOUBLE_EQ(options->getMouseSensitivity(), 0.25);
    EXPECT_EQ(options->getControlMethod(), Options::Touch);
    EXPECT_DOUBLE_EQ(options->getMusicVolume(), 0.125);
    EXPECT_DOUBLE_EQ(options->getEffectVolume(), 0.75);
    EXPECT_FALSE(options->isCustomCursor());
    EXPECT_TRUE(options->isUsingNewGraphics());
    EXPECT_TRUE(options->isJoystickOn());
    // The first start wrote 1, save() kept it, and the second start made it 2.
    EXPECT_EQ(options->getNumRuns(), 2);

    // The values the file alone changes.
    options = startWith("<options ver13=\"true\" usingnewgraphics=\"false\" probablytablet=\"true\">"
                        "<control joystickon=\"false\"/><controlmethod type=\"none\"/></options>");
    EXPECT_FALSE(options->isUsingNewGraphics());
    EXPECT_FALSE(options->isJoystickOn());
    // The file says true, yet the getter answers false. The flag is seen again only in the text
    // written back, which is checked at the end.
    EXPECT_FALSE(options->isProbablyTablet());
    EXPECT_EQ(options->getControlMethod(), Options::NoControl);
    // This start reads what the previous one wrote, not the text given above, so it shows that the
    // three values are written as well as read.
    options = start();
    EXPECT_FALSE(options->isUsingNewGraphics());
    EXPECT_FALSE(options->isJoystickOn());
    EXPECT_EQ(options->getControlMethod(), Options::NoControl);
    EXPECT_NE(readText(optionsPath()).find("probablytablet=\"true\""), std::string::npos)
        << "the tablet flag is carried from file to file";
}

TEST_F(OptionsFile, AnOldFileKeepsAllButItsDisplay)
{
    const std::string oldFile = "<options customcursor=\"false\">"
                                "<display width=\"1280\" height=\"720\" depth=\"16\" windowed=\"true\" "
                                "vsync=\"true\" numruns=\"7\"/>"
                                "<control sensitivity=\"0.3\" joystickon=\"false\"/>"
                                "<sound musicvolume=\"0.2\" effectvolume=\"0.4\"/></options>";
    // Each marker goes in right behind "<options", giving for example <options ver13="yes"
    // customcursor="false">. No marker, "false" and "yes" all have to count as an old file.
    for (const std::string& marker : {std::string(), std::string(" ver13=\"false\""), std::string(" ver13=\"yes\"")}) {
        SCOPED_TRACE("marker:" + marker);
        std::string text = oldFile;
        text.insert(std::string("<options").size(), marker);
        const Options* options = startWith(text);
        EXPECT_EQ(options->getScreenWidth(), 1920);
        EXPECT_EQ(options->getScreenHeight(), 1080);
        EXPECT_EQ(options->getWindowDepth(), 32);
        EXPECT_FALSE(options->isWindowed());
        EXPECT_FALSE(options->isVsync());
        EXPECT_EQ(options->getSavedWidth(), 1920);
        EXPECT_FALSE(options->getSavedWindowed());
        // The joystick flag falls back to its default together with the display, although the
        // sensitivity in the same element is kept.
        EXPECT_TRUE(options->isJoystickOn());
        EXPECT_DOUBLE_EQ(options->getMouseSensitivity(), 0.3);
        EXPECT_DOUBLE_EQ(options->getMusicVolume(), 0.2);
        EXPECT_DOUBLE_EQ(options->getEffectVolume(), 0.4);
        EXPECT_FALSE(options->isCustomCursor());
        // The count is kept even though it sits in the display element that is otherwise dropped:
        // 7 from the file and 1 for this start.
        EXPECT_EQ(options->getNumRuns(), 8);
        // The file written back carries the marker, so its display values will count at the next
        // start.
        EXPECT_NE(readText(optionsPath()).find("<options ver13=\"true\""), std::string::npos);
    }

    std::string current = oldFile;
    current.insert(std::string("<options").size(), " ver13=\"true\"");
    // The same text with the marker set to "true" now keeps its display and joystick values, which
    // shows that the marker alone makes the difference.
    const Options* options = startWith(current);
    EXPECT_EQ(options->getScreenWidth(), 1280);
    EXPECT_TRUE(options->isWindowed());
    EXPECT_TRUE(options->isVsync());
    EXPECT_EQ(options->getSavedDepth(), 16);
    EXPECT_FALSE(options->isJoystickOn());
}

TEST_F(OptionsFile, AnUnreadableFileIsSetAsideAndTheBackupRead)
{
    const std::string backup = "<options ver13=\"true\"><control sensitivity=\"0.25\"/>"
                               "<display numruns=\"41\"/></options>";
    // Four kinds of damage: an empty file, one cut off inside a tag, plain text, and raw bytes
    // that are no text.
    for (const std::string& damaged : {std::string(), std::string("<options ver13=\"true\"><display width="),
                                       std::string("not xml at all"), std::string("\x01\xff\xfe", 3)}) {
        SCOPED_TRACE("damaged file: " + damaged);
        // Each round lays out all three files again, because the round before has moved and
        // rewritten them. The run has to end first so that it cannot touch the new ones.
        desktop_.reset();
        writeText(optionsPath() + ".bak", backup);
        writeText(optionsPath() + ".corrupt", "an earlier damaged file");
        // Made before the start, since the messages looked for are logged while the settings are
        // being read. A fresh capture in each round keeps an earlier round's messages from passing
        // for this one's.
        LogCapture log;
        const Options* options = startWith(damaged);

        EXPECT_TRUE(log.contains("set aside as"));
        EXPECT_TRUE(log.contains("reading the backup"));
        // The older set-aside file has been replaced: the name now holds the damaged text of this
        // round.
        EXPECT_EQ(readText(optionsPath() + ".corrupt"), damaged);
        EXPECT_EQ(readText(optionsPath() + ".bak"), backup) << "the good backup is never replaced";
        EXPECT_DOUBLE_EQ(options->getMouseSensitivity(), 0.25);
        // The backup's count goes on from 41 to 42 rather than starting over.
        EXPECT_EQ(options->getNumRuns(), 42);
        // What was recovered is written under the normal name at once, so the next start finds a
        // readable file.
        EXPECT_NE(readText(optionsPath()).find("numruns=\"42\""), std::string::npos);
    }
}

TEST_F(OptionsFile, ADamagedFileThatCannotBeSetAsideIsNeverSavedOver)
{
    const std::string backup = "<options ver13=\"true\"><display numruns=\"7\"/></options>";
    const std::string damaged = "<options ver13=\"true\"><display width=";
    writeText(optionsPath() + ".bak", backup);
    writeText(optionsPath(), damaged);
    {
        // Lasts until the end of this block, so both files have to be written before it and the
        // save below comes after the folder is writable again.
        ReadOnlyFolder folder(Paths::instance()->userFolder());
        // Where the folder cannot be made read-only, the damaged file would simply be set aside
        // and there would be nothing to test.
        if (!folder.active())
            GTEST_SKIP() << "this system lets the test write into any folder";
        LogCapture log;
        start();
        EXPECT_TRUE(log.contains("could not be set aside"));
    }
    // Writable again, yet the damaged file still sits where a save would keep it as
    // the backup: this run leaves the file alone.
    LogCapture log;
    // No new start has been made, so this is the same run that failed to set the file aside, and
    // it has to remember that.
    Options::instance()->save();
    EXPECT_TRUE(log.contains("not saved"));
    EXPECT_EQ(readText(optionsPath()), damaged);
    EXPECT_EQ(readText(optionsPath() + ".bak"), backup);
}

TEST_F(OptionsFile, AnUnreadableFileWithoutABackupGivesTheDefaults)
{
    LogCapture log;
    // The tag is never closed, so the file cannot be read. Its 0.1 must not slip through from a
    // half-finished reading: the checks expect the default of 0.5.
    const Options* options = startWith("<options ver13=\"true\"><control sensitivity=\"0.1\"");
    EXPECT_TRUE(log.contains("no readable backup"));
    EXPECT_TRUE(isThere(optionsPath() + ".corrupt"));
    EXPECT_DOUBLE_EQ(options->getMouseSensitivity(), 0.5);
    EXPECT_EQ(options->getNumRuns(), 1);
    EXPECT_EQ(options->getScreenWidth(), 1920);
    EXPECT_NE(readText(optionsPath()).find("numruns=\"1\""), std::string::npos);
}

TEST_F(OptionsFile, AMissingFileLeavesTheBackupAlone)
{
    // The backup's 0.25 differs from the default 0.5, so the sensitivity tells which of the two
    // was used. A backup is for a file that is there but cannot be read, not for one that is gone.
    writeText(optionsPath() + ".bak", "<options ver13=\"true\"><control sensitivity=\"0.25\"/></options>");
    LogCapture log;
    const Options* options = start();
    EXPECT_DOUBLE_EQ(options->getMouseSensitivity(), 0.5) << "deleting the file starts afresh";
    EXPECT_FALSE(isThere(optionsPath() + ".corrupt"));
    EXPECT_FALSE(log.contains("backup"));
}

TEST_F(OptionsFile, MissingAndUnparsableValuesKeepTheirDefaults)
{
    // Three readable files that give no usable value: an empty root, values that do not parse, and
    // a different root whose width is a child element instead of an attribute. "nan", "inf" and
    // "1e999" are not finite and leave the default instead of being taken to a bound.
    const std::string files[] = {
        "<options ver13=\"true\"/>",
        "<options ver13=\"true\" customcursor=\"yes\" usingnewgraphics=\"1\">"
        "<display width=\"wide\" height=\"\" depth=\"deep\" vsync=\"on\" windowed=\"0\" numruns=\"99999999999\"/>"
        "<control sensitivity=\"nan\" joystickon=\"TRUE\"/>"
        "<sound musicvolume=\"inf\" effectvolume=\"1e999\"/></options>",
        "<settings ver13=\"true\"><unknown width=\"1\"/><display><width>1280</width></display></settings>",
    };
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const Options* options = startWith(file);
        EXPECT_EQ(options->getScreenWidth(), 1920);
        EXPECT_EQ(options->getScreenHeight(), 1080);
        EXPECT_EQ(options->getWindowDepth(), 32);
        EXPECT_FALSE(options->isVsync());
        EXPECT_FALSE(options->isWindowed());
        // 99999999999 does not fit an int, so it counts as unreadable and the count begins again
        // at 1; it is not taken to the ceiling.
        EXPECT_EQ(options->getNumRuns(), 1);
        EXPECT_DOUBLE_EQ(options->getMouseSensitivity(), 0.5);
        EXPECT_TRUE(options->isJoystickOn());
        EXPECT_DOUBLE_EQ(options->getMusicVolume(), 0.65);
        EXPECT_DOUBLE_EQ(options->getEffectVolume(), 0.95);
        EXPECT_TRUE(options->isCustomCursor());
        EXPECT_TRUE(options->isUsingNewGraphics());
        EXPECT_EQ(options->getControlMethod(), Options::MouseKeyboard);
    }
}

TEST_F(OptionsFile, OutOfRangeValuesAreTakenToTheNearestBound)
{
    // The first three members are attribute lists pasted into their elements; the rest are the
    // values expected once the file has been read.
    struct Case {
        const char* display;
        const char* control;
        const char* sound;
        int width;
        int height;
        int depth;
        int runs;
        double sensitivity;
        double music;
        double effects;
    };
    // Sizes end at 4096 by 2160 and at 800 by 600. Depth 24 lies midway between 16 and 32 and goes
    // to 32. A count of 2147483647 ends at maxRuns, where simply adding one would overflow an int.
    // 1.0000001 looks close to 1 but is too far off for the comparison below, so it has to be
    // truly clamped.
    const Case cases[] = {
        {"width=\"99999999\" height=\"2147483647\" depth=\"2000000000\" numruns=\"2147483647\"",
         "sensitivity=\"1e300\"", "musicvolume=\"7\" effectvolume=\"1.0000001\"", 4096, 2160, 32, Options::maxRuns, 1.0,
         1.0, 1.0},
        {"width=\"-5\" height=\"0\" depth=\"-2147483648\" numruns=\"-20\"", "sensitivity=\"-1e-9\"",
         "musicvolume=\"-3\" effectvolume=\"-0\"", 800, 600, 16, 1, 0.0, 0.0, 0.0},
        {"width=\"1920\" height=\"1080\" depth=\"24\" numruns=\"999999999\"", "sensitivity=\"1\"",
         "musicvolume=\"0\" effectvolume=\"1\"", 1920, 1080, 32, Options::maxRuns, 1.0, 0.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display);
        // start() is not used here, because its desktop offers neither 4096 by 2160 nor 800 by
        // 600. The file only has to be in place before Options::instance() makes the settings.
        desktop_.reset();
        // Both extremes are offered, so the clamped modes stand.
        desktop_ = std::make_unique<FakeDesktop>(
            4096, 2160,
            std::vector<DisplayModeInfo>{reported(4096, 2160, 32), reported(800, 600, 16), reported(1920, 1080, 32)});
        writeText(optionsPath(), std::string("<options ver13=\"true\"><display ") + c.display + "/><control " +
                                     c.control + "/><sound " + c.sound + "/></options>");
        LogCapture log;
        const Options* options = Options::instance();
        EXPECT_EQ(options->getScreenWidth(), c.width);
        EXPECT_EQ(options->getScreenHeight(), c.height);
        EXPECT_EQ(options->getWindowDepth(), c.depth);
        EXPECT_EQ(options->getNumRuns(), c.runs);
        EXPECT_DOUBLE_EQ(options->getMouseSensitivity(), c.sensitivity);
        EXPECT_DOUBLE_EQ(options->getMusicVolume(), c.music);
        EXPECT_DOUBLE_EQ(options->getEffectVolume(), c.effects);
        // A mode that the desktop turned down would be logged this way; none may be, so the sizes
        // above come from clamping and not from a fallback.
        EXPECT_EQ(log.count("failed resolution"), 0);
    }
}

TEST_F(OptionsFile, EachClampedValueIsLoggedOnce)
{
    LogCapture log;
    startWith("<options ver13=\"true\"><display width=\"100000\" depth=\"8\"/>"
              "<sound musicvolume=\"2\"/></options>");
    EXPECT_EQ(log.count("width=100000 is out of range; 4096 used"), 1);
    EXPECT_EQ(log.count("depth=8 is not 16 or 32; 16 used"), 1);
    EXPECT_EQ(log.count("musicvolume=2 is out of range; 1 used"), 1);
    // Width and music volume make two. The depth has a message of its own wording, and the missing
    // height adds none, so a total of 2 also rules out repeats.
    EXPECT_EQ(log.count("out of range"), 2);
}

TEST_F(OptionsFile, ControlMethodsAreMatchedByExactName)
{
    struct Case {
        const char* element;
        int method;
        bool logged;
    };
    // The name must match in case too: "Touch" is unknown, is logged and gives mouse and keyboard.
    // An element without a type is treated the same way. Of two elements the first one counts.
    const Case cases[] = {
        {"<controlmethod type=\"touch\"/>", Options::Touch, false},
        {"<controlmethod type=\"none\"/>", Options::NoControl, false},
        {"<controlmethod type=\"mousekeyboard\"/>", Options::MouseKeyboard, false},
        {"<controlmethod type=\"Touch\"/>", Options::MouseKeyboard, true},
        {"<controlmethod type=\"joystick\"/>", Options::MouseKeyboard, true},
        {"<controlmethod/>", Options::MouseKeyboard, true},
        {"<controlmethod type=\"none\"/><controlmethod type=\"touch\"/>", Options::NoControl, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        LogCapture log;
        const Options* options = startWith(std::string("<options ver13=\"true\">") + c.element + "</options>");
        EXPECT_EQ(options->getControlMethod(), c.method);
        EXPECT_EQ(log.contains("unknown control method"), c.logged);
    }
    EXPECT_EQ(Options::controlMethodName(Options::Touch), "touch");
    EXPECT_EQ(Options::controlMethodName(Options::NoControl), "none");
    // Numbers that stand for no method get the default's name, so the text is still one that can
    // be read back.
    EXPECT_EQ(Options::controlMethodName(-1), "mousekeyboard");
    EXPECT_EQ(Options::controlMethodName(3), "mousekeyboard");
}

TEST_F(OptionsFile, TheRunCountStopsAtItsCeiling)
{
    // The file already holds the ceiling, and this start would count one more; the count has to
    // stay where it is.
    const Options* options =
        startWith("<options ver13=\"true\"><display numruns=\"" + std::to_string(Options::maxRuns) + "\"/></options>");
    EXPECT_EQ(options->getNumRuns(), Options::maxRuns);
}

TEST_F(OptionsFile, OnlyAChangedGraphicsSetReloadsThePictures)
{
    // An empty registry: creating it is what a reload does first.
    writeText(testFolder() + "imagemaps.xml", "<imagemaps/>");
    ImageMaps::setSource(testFolder() + "imagemaps.xml", testFolder());
    Options* options = start();

    // A first start already has the new graphics on, so this changes nothing and the registry must
    // not come into being.
    options->setUsingNewGraphics(true);
    EXPECT_FALSE(ImageMaps::exists()) << "the same set reloads nothing";
    options->setUsingNewGraphics(false);
    EXPECT_TRUE(ImageMaps::exists());
    EXPECT_FALSE(options->isUsingNewGraphics());

    // The registry and its source are shared by the whole program. Left as they are, they would
    // point into this test's folder, and a later check that no registry exists would fail.
    ImageMaps::destroy();
    ImageMaps::setSource("", "");
}

} // namespace
