/*
 * Checks what a KWindowSDL does without openWindow ever being called: the log lines of its stubs,
 * its starting settings, its stored values, its pixel shader slot and its view transform. Every
 * window test builds its own window, so no setting carries over from one to the next. LogCapture
 * collects the lines written while it is alive, and the tests compare them word for word. The last
 * test covers Matrix4 alone, whose element order the view tests rely on.
 */
#include "backend/kpixel_shader.h"
#include "backend/kwindow_sdl.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <functional>
#include <string>

TEST(KWindowSDLStubs, EachWritesItsOneLine)
{
    KWindowSDL window;
    const Matrix4 identity;
    const struct {
        std::function<void()> call;
        const char* line;
    } cases[] = {
        {[&] { window.setIdleTimerDisabled(true); }, "!!!KWindowSDL::setIdleTimerDisabled stub."},
        {[&] { window.setFixedAspectRatio(true); }, "!!!KWindowSDL::setFixedAspectRatio stub."},
        {[&] { window.setRequirements(1); }, "!!!KWindowSDL::setRequirements stub."},
        {[&] { window.setTitle("new title"); }, "!!!KWindowSDL::setTitle stub."},
        {[&] { window.minimize(); }, "!!!KWindowSDL::minimize stub."},
        {[&] { window.restore(); }, "!!!KWindowSDL::restore stub."},
        {[&] { window.begin3d(); }, "!!!KGraphicCocos::begin3d stub."},
        {[&] { window.set3dMatrix(identity); }, "!!!KGraphicCocos::set3dMatrix stub."},
        {[&] { window.set3dAmbientLight(1, 1, 1, 1); }, "!!!KGraphicCocos::set3dAmbientLight stub."},
        {[&] { window.set3dLight(0, true); }, "!!!KGraphicCocos::set3dLight stub."},
        {[&] { window.set3dMatColor(1, 1, 1, 1); }, "!!!KGraphicCocos::set3dMatColor stub."},
        {[&] { window.end3d(); }, "!!!KGraphicCocos::end3d stub."},
        {[&] { EXPECT_FALSE(window.saveBackBuffer("shot.png")); }, "!!!KWindowSDL::saveBackBuffer stub."},
        {[&] { window.terminate(); }, "!!!KWindowSDL::terminate stub."},
    };
    // The order of the table matters at its end: terminate comes last because it leaves the window
    // asking to quit, which is checked after the loop.
    for (const auto& c : cases) {
        // A fresh capture for each case, made before the call, so the count of one covers that
        // call alone.
        LogCapture log;
        c.call();
        // ASSERT rather than EXPECT, since the next line indexes the first entry and must not run
        // on an empty log.
        ASSERT_EQ(log.lines().size(), 1u) << c.line;
        EXPECT_EQ(log.lines()[0], c.line);
    }
    EXPECT_TRUE(window.isQuitRequested()); // terminate still quits
}

TEST(KWindowSDLState, MainLoopSettingsBeforeAndAfterSetFixedStep)
{
    KWindowSDL window;
    EXPECT_EQ(window.getWidth(), -1);
    EXPECT_FALSE(window.isFixedStep());
    EXPECT_EQ(window.getFixedStepMs(), -1);
    EXPECT_EQ(window.getMaxUpdatesPerRender(), -1);
    // 1000 / 60: the milliseconds of one frame at 60 frames a second.
    EXPECT_DOUBLE_EQ(window.getFrameDurationMs(), 16.666666666666668);
    EXPECT_FALSE(window.setFullscreen(true)); // nothing open

    window.setFixedStep(true, 16, 1);
    EXPECT_TRUE(window.isFixedStep());
    EXPECT_EQ(window.getFixedStepMs(), 16);
    EXPECT_EQ(window.getMaxUpdatesPerRender(), 1);

    // Starting at 7 shows that the zeros below were written by the call and not left over.
    int a = 7, b = 7;
    EXPECT_TRUE(window.getStoredPair(&a, &b));
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
}

TEST(KWindowSDLState, StoredTextStaysInsideTheCallersBuffer)
{
    KWindowSDL window;
    char buffer[4];
    std::memset(buffer, '#', sizeof buffer);
    // A size of 1 has room for the terminator only, so buffer[1] must keep its '#'.
    window.getStoredText(buffer, 1);
    EXPECT_EQ(buffer[0], 0);
    EXPECT_EQ(buffer[1], '#');
    window.getStoredText(buffer, 0); // nothing to write into
    window.getStoredText(nullptr, 4);
    window.getStoredText(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "");
}

TEST(KWindowSDLState, AccelerationProbeLeavesSdlRunning)
{
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);
    {
        // The inner scope ends the window before the last check: video stays up through both
        // probes and is down once the window is gone, though SDL_Init was called here.
        KWindowSDL window;
        EXPECT_FALSE(window.isHardwareAccelerated());
        EXPECT_FALSE(window.isHardwareAccelerated());
        EXPECT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0u);
        EXPECT_EQ(KWindowSDL::current, nullptr);
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

namespace {
class RecordingShader : public KPixelShader {
public:
    void receiveValues(int a, int b) override { received = std::to_string(a) + "," + std::to_string(b); }
    std::string received;
};
} // namespace

TEST(KWindowSDLState, PixelShaderIsStoredAndFedTheWindowsValues)
{
    KWindowSDL window;
    RecordingShader shader;
    window.forwardToPixelShader(1, 2); // none yet: nothing happens
    // Starts after the first forward, so the two lines expected at the end come from setting and
    // clearing the shader; forwarding values adds none.
    LogCapture log;
    window.setPixelShader(&shader);
    window.forwardToPixelShader(3, 4);
    EXPECT_EQ(shader.received, "3,4");
    // Null detaches the shader and logs the clear line instead; the pair 5, 6 then reaches nobody
    // and the record stays "3,4".
    window.setPixelShader(nullptr);
    window.forwardToPixelShader(5, 6);
    EXPECT_EQ(shader.received, "3,4");
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0], "!!!KPixelShaderSDL::setPixelShader stub.");
    EXPECT_EQ(log.lines()[1], "!!!KPixelShaderSDL::clearPixelShader stub.");
}

TEST(KWindowSDLView, RotatedZoomedViewMapsPoints)
{
    KWindowSDL window;
    // Zoom, then turn, then shift: (1, 0) doubles to (2, 0), turns by 90 degrees to (0, 2) and
    // lands on (100, 52). Likewise (0, 1) becomes (-2, 0) and lands on (98, 50).
    window.setView(100.0f, 50.0f, 90.0f, 2.0f, false);
    float x = 0, y = 0;
    window.worldTransform().apply(1.0f, 0.0f, x, y);
    EXPECT_NEAR(x, 100.0f, 1e-3f);
    EXPECT_NEAR(y, 52.0f, 1e-3f);
    window.worldTransform().apply(0.0f, 1.0f, x, y);
    EXPECT_NEAR(x, 98.0f, 1e-3f);
    EXPECT_NEAR(y, 50.0f, 1e-3f);

    window.resetView();
    window.worldTransform().apply(3.0f, 4.0f, x, y);
    EXPECT_FLOAT_EQ(x, 3.0f);
    EXPECT_FLOAT_EQ(y, 4.0f);
}

TEST(KWindowSDLView, MatrixViewFlipsTheUpwardAxis)
{
    KWindowSDL window;
    Matrix4 m;
    m.setScale(2.0f, 3.0f, 1.0f);
    window.setViewMatrix(m);
    float x = 0, y = 0;
    window.worldTransform().apply(5.0f, 7.0f, x, y);
    EXPECT_FLOAT_EQ(x, 10.0f); // a pure scale stays a plain scale
    EXPECT_FLOAT_EQ(y, 21.0f);

    m.setIdentity();
    m[1] = 0.5f; // y grows with x in the matrix's upward frame
    m[4] = 0.25f;
    m[12] = 30.0f;
    m[13] = 40.0f;
    // With y negated going in and coming out, x' = x - 0.25y + 30 and y' = -0.5x + y - 40. The
    // cross terms and the vertical shift change sign, while d is negated twice and stays 1.
    window.setViewMatrix(m);
    const KWindowSDL::WorldTransform& t = window.worldTransform();
    EXPECT_FLOAT_EQ(t.a, 1.0f);
    EXPECT_FLOAT_EQ(t.b, -0.25f);
    EXPECT_FLOAT_EQ(t.tx, 30.0f);
    EXPECT_FLOAT_EQ(t.c, -0.5f);
    EXPECT_FLOAT_EQ(t.d, 1.0f);
    EXPECT_FLOAT_EQ(t.ty, -40.0f);
}

TEST(Matrix4, IdentityAndScale)
{
    Matrix4 m;
    // The 16 elements lie in one run, so the diagonal of the 4 x 4 matrix is at 0, 5, 10 and 15,
    // the multiples of 5.
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(m[i], (i % 5 == 0) ? 1.0f : 0.0f) << i;
    // A leftover shift that setScale has to clear: element 12 is expected to be 0 again below.
    m[12] = 9.0f;
    m.setScale(2.0f, 3.0f, 4.0f);
    for (int i = 0; i < 16; ++i) {
        const float expected = i == 0 ? 2.0f : i == 5 ? 3.0f : i == 10 ? 4.0f : i == 15 ? 1.0f : 0.0f;
        EXPECT_FLOAT_EQ(m[i], expected) << i;
    }
}
