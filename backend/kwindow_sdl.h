/*
 * Opening picks a window shape, creates the OS window and renderer, tries the audio device and
 * then publishes the object as the current window. From then on drawing code takes the renderer
 * and the world transform from it, while pumpEvents turns SDL events into engine records for the
 * callback. The game's size is kept apart from the OS window's size, so a picture can be scaled to
 * the desktop without the game noticing. Many setters only store a value for their getter, and
 * others only log.
 */
#pragma once
// The engine window on SDL2: the OS window with its accelerated renderer, the audio
// device for SDL_mixer, the world transform pictures are drawn through, the event
// pump, the main loop's fixed-step settings and the desktop queries.
// Exactly one window is open at a time; pictures, input and tools reach it through
// KWindowSDL::current. Deleting a window ends SDL as a whole.
#include "backend/kwindow.h"

#include <SDL.h>

// The object owns the OS window, the renderer and the open audio device, and its destructor
// releases them. Copying is deleted because two owners would release them twice.
class KWindowSDL : public KWindow {
public:
    // Maps a drawn point (px, py) to (a*px + b*py + tx, c*px + d*py + ty) in window pixels.
    struct WorldTransform {
        // The defaults are the identity, so points pass unchanged until a view is set.
        float a = 1.0f, b = 0.0f, tx = 0.0f;
        float c = 0.0f, d = 1.0f, ty = 0.0f;
        // With zoom 2, a turn of 90 degrees and an offset of (100, 50), a is 0, b is -2, c is 2
        // and d is 0, so (10, 0) lands on (100, 70). The inputs are taken by value, so the same
        // variables may receive the result.
        void apply(float px, float py, float& outX, float& outY) const
        {
            outX = a * px + b * py + tx;
            outY = c * px + d * py + ty;
        }
    };

    // Null until openWindow has run and again after this window is deleted. A non-null pointer
    // does not promise a renderer, since it is set after a failed opening too.
    static KWindowSDL* current;
    // Null when it could not be made. It dies with the current window, so no one else may destroy
    // it or keep a copy beyond that.
    static SDL_Texture* whiteTexture; // 1x1 white, for solid fills
    static bool vsyncWanted;          // read when the window opens

    KWindowSDL() = default;
    ~KWindowSDL() override;
    KWindowSDL(const KWindowSDL&) = delete;
    KWindowSDL& operator=(const KWindowSDL&) = delete;

    // Null before opening and after a failed creation, so test it before drawing. The window keeps
    // ownership.
    SDL_Renderer* getRenderer() const { return renderer_; }
    SDL_Window* getSDLWindow() const { return sdlWindow_; }
    // A reference to the live transform: it changes with the next setView or setViewMatrix, so
    // copy it to keep an older view.
    const WorldTransform& worldTransform() const { return world_; }

    void setIdleTimerDisabled(bool disabled) override;
    void setFixedAspectRatio(bool fixed) override;
    void setRequirements(int requirements) override;

    int getDesktopWidth() override;
    int getDesktopHeight() override;
    int getDesktopRefreshRate() override;
    bool fitsDesktop(int width, int height) override;

    bool openWindow(int width, int height, int depth, bool windowed, const char* title, int ignored) override;

    // Only remembered for isHighResolution; openWindow does not consult it.
    void setHighResolution(bool on) override { highResolution_ = on; }
    bool isHighResolution() override { return highResolution_; }
    void setStoredScale(float scale) override { storedScale_ = scale; }
    float getStoredScale() override { return storedScale_; }
    bool setFullscreen(bool on) override;
    void setTitle(const char* title) override;
    void setStoredFactor(float factor) override { storedFactor_ = factor; }
    void ignoreValue(int) override {}
    void ignoreValue2(int) override {}

    bool isQuitRequested() override { return quitRequested_; }
    void setQuitRequested(bool quit) override { quitRequested_ = quit; }
    void terminate() override;
    bool isActive() override { return true; }
    bool isHardwareAccelerated() override;
    bool getStateFlag() override { return stateFlag_; }
    void minimize() override;
    void restore() override;

    // The size the game asked for, not the OS window's: 800 for an 800x600 game scaled to a
    // 1920x1080 desktop.
    int getWidth() override { return width_; }
    int getHeight() override { return height_; }
    int getStoredValueA() override { return storedValueA_; }
    int getStoredValueB() override { return storedValueB_; }
    int getStoredIndex() override { return storedIndex_; }
    int getInvalidIndex() override { return -1; }
    int getZero() override { return 0; }
    void getStoredText(char* buffer, int size) override;
    bool getStoredPair(int* a, int* b) override;
    bool getStoredFlagA() override { return storedFlagA_; }
    void ignoreValue3(int) override {}

    void setFrameRate(int fps) override { frameRate_ = fps; }
    void setFixedStep(bool on, int stepMs, int maxUpdatesPerRender) override;
    bool isFixedStep() override { return fixedStepOn_; }
    int getFixedStepMs() override { return fixedStepMs_; }
    int getMaxUpdatesPerRender() override { return maxUpdatesPerRender_; }
    void resetFrameTiming() override;
    double getFrameDurationMs() override;

    void setClearColor(float r, float g, float b, float a) override;
    void setView(float x, float y, float degrees, float zoom, bool clear) override;
    void resetView() override;
    void setViewMatrix(const Matrix4& matrix) override;
    void setClip(bool on, float x1, float y1, float x2, float y2) override;

    void begin3d() override;
    void set3dMatrix(const Matrix4& matrix) override;
    void set3dAmbientLight(float r, float g, float b, float a) override;
    void set3dLight(int index, bool on) override;
    void set3dMatColor(float r, float g, float b, float a) override;
    void end3d() override;

    int pumpEvents() override;
    void present(int ignored) override;
    void setEventCallback(EventCallback callback) override { eventCallback_ = callback; }
    void setStoredFlagB(bool flag) override { storedFlagB_ = flag; }
    // isActive is constantly true in this class, so suspended_ alone decides.
    bool isActiveAndAllowed() override { return !suspended_ && isActive(); }
    bool saveBackBuffer(const char* path) override;
    void setPixelShader(KPixelShader* shader) override;
    void forwardToPixelShader(int a, int b) override;
    int enumerateDisplayModes(DisplayModeCallback callback) override;
    bool getStoredFlagC() override { return storedFlagC_; }
    void setStoredFlagC(bool flag) override { storedFlagC_ = flag; }
    void leaveFullscreenIfFlagged() override;
    float getOne() override { return 1.0f; }

private:
    // The size and full-screen flag the OS window opens with.
    struct WindowShape {
        int width;
        int height;
        // Either 0 for windowed, SDL_WINDOW_FULLSCREEN for a real mode switch, or
        // SDL_WINDOW_FULLSCREEN_DESKTOP for scaling over the desktop.
        Uint32 fullscreenFlag;
    };

    // Reads display 0. On false the mode is not filled in and must not be used; the callers have
    // fallbacks.
    bool desktopMode(SDL_DisplayMode& mode);
    bool displayListsMode(int width, int height);
    // When the desktop mode cannot be read, the asked size is kept with a real mode switch.
    WindowShape windowShapeFor(int width, int height, bool windowed);
    // False resets the logical size to 0x0, which turns SDL's scaling off.
    void scalePictureToWindow(bool scaled);
    void applyVsyncHint();
    // False can leave an OS window without a renderer; the destructor frees whatever was made.
    bool createWindowAndRenderer(int width, int height, bool windowed, const char* title);
    void openAudio();
    void makeWhiteTexture();
    void deliver(const EngineEvent& event);
    void handleKey(const SDL_KeyboardEvent& key, bool down);
    void handleMouseButton(const SDL_MouseButtonEvent& button, bool down);

    float storedScale_ = 1.0f;
    int storedValueA_ = 0;
    int storedValueB_ = 0;
    int storedIndex_ = -1;
    bool stateFlag_ = false;
    int frameRate_ = 0;
    int frameTimingA_ = -1;
    int frameTimingB_ = 0;
    // Zero stands for no duration yet, which getFrameDurationMs replaces with a default.
    double frameDurationMs_ = 0.0;
    float storedFactor_ = 1.0f;
    // Red, green, blue, alpha from 0 to 1; out-of-range values are kept here and clamped when
    // clearing.
    float clearColour_[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    EventCallback eventCallback_ = nullptr;
    char storedText_[256] = {};
    int storedPairValue_ = 0;
    bool probeDone_ = false;
    bool probeResult_ = false;
    bool storedFlagA_ = false;
    bool storedFlagB_ = false;
    bool storedFlagC_ = false;
    bool suspended_ = false;
    bool fullscreenLeavePending_ = false; // never set in this back-end
    bool leftFullscreen_ = false;
    // Borrowed: the destructor does not delete it, so a shader must outlive its use here or be
    // replaced with null first.
    KPixelShader* pixelShader_ = nullptr;
    bool highResolution_ = false;
    bool fixedStepOn_ = false;
    int fixedStepMs_ = -1;
    int maxUpdatesPerRender_ = -1;
    bool quitRequested_ = false;
    // Set only after Mix_OpenAudio succeeds; tells the destructor whether there is a device to
    // close.
    bool audioOpened_ = false;
    SDL_Window* sdlWindow_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    // Both are -1 until openWindow stores a size; scaling is applied only when both are positive.
    int width_ = -1;
    int height_ = -1;
    WorldTransform world_;
};
