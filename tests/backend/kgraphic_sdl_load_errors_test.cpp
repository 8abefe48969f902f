// A picture that does not load says which file it was, whatever went wrong with it.
#include "backend/kgraphic_sdl.h"
#include "tests/backend/render_fixture.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

namespace {

// The first line that starts with `start`, or an empty text.
std::string lineStartingWith(const LogCapture& log, const std::string& start)
{
    // rfind with position 0 can only match at the very beginning, so this tests for a prefix
    // without searching the rest of the line.
    for (const std::string& line : log.lines())
        if (line.rfind(start, 0) == 0)
            return line;
    // An empty text contains no path, so when the line is missing the callers' find returns npos
    // and their check fails.
    return {};
}

} // namespace

class PictureLoadErrorTest : public PictureTest {
protected:
    void SetUp() override
    {
        PictureTest::SetUp();
        good = writePicture(folder + "good.png", quadrants(16, 16));
        const Bytes png = readFile(good);
        truncated = folder + "truncated.png";
        // Half of a real PNG still has its signature, so the decoder takes it for a PNG and fails
        // later than it does on the garbage.
        writeFile(truncated, Bytes(png.begin(), png.begin() + static_cast<long>(png.size() / 2)));
        garbage = folder + "garbage.png";
        writeFile(garbage, Bytes(300, 'x'));
        // Nothing is written under this name, so here the opening itself fails.
        missing = folder + "missing.png";
    }

    std::string good, truncated, garbage, missing;
};

TEST_F(PictureLoadErrorTest, FailedLoadsNameTheirFile)
{
    for (const std::string* path : {&garbage, &truncated, &missing}) {
        SCOPED_TRACE(*path);
        // A new capture for each path keeps the line of an earlier failure from being found in its
        // place.
        LogCapture log;
        EXPECT_FALSE(newPicture()->loadPicture(path->c_str()));
        const std::string line = lineStartingWith(log, "Loading image failed: ");
        EXPECT_NE(line.find(*path), std::string::npos) << line;
    }
    // The decoder's own reason stays in the line.
    LogCapture log;
    newPicture()->loadPicture(garbage.c_str());
    EXPECT_TRUE(log.contains("Loading image failed: unknown image type: " + garbage));
}

TEST_F(PictureLoadErrorTest, FailedMaskLoadsNameTheFileThatFailed)
{
    struct Case {
        // The references point at the fixture's strings, which outlive the array. Each case pairs
        // one bad file with the good one, so only one side can be to blame.
        const std::string &image, &mask;
        const char* start;
        const std::string& named;
    } cases[] = {
        {garbage, good, "Loading image failed: ", garbage},
        {truncated, good, "Loading image failed: ", truncated},
        {good, garbage, "Loading mask image failed: ", garbage},
        {good, truncated, "Loading mask image failed: ", truncated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start + c.named);
        LogCapture log;
        EXPECT_FALSE(newPicture()->loadPictureWithMask(c.image.c_str(), c.mask.c_str()));
        const std::string line = lineStartingWith(log, c.start);
        EXPECT_NE(line.find(c.named), std::string::npos) << line;
    }
}
