/*
 * Callers work against these pure virtual calls alone: they open the window, set up the main loop,
 * the view and the clip, pump events and present the picture. Input flows back through one
 * registered callback, a plain function pointer with no user data, so its receiver has to find its
 * own state. A quit request is only a flag here, to be polled by whoever runs the loop. Being pure
 * virtual, a new operation must also be implemented in the back-end before a window can be created
 * again.
 */
#pragma once
// The engine's window interface. The SDL back-end (KWindowSDL) is its one
// implementation; operations the back-end does not provide write a log line.
#include "backend/engine_event.h"
#include "backend/kobject_base.h"
#include "backend/matrix4.h"

class KPixelShader;

class KWindow : public KObjectBase {
public:
    using EventCallback = bool (*)(const EngineEvent*);
    using DisplayModeCallback = bool (*)(const DisplayModeInfo*);

    virtual void setIdleTimerDisabled(bool disabled) = 0;
    virtual void setFixedAspectRatio(bool fixed) = 0;
    virtual void setRequirements(int requirements) = 0;

    // Desktop of display 0.
    virtual int getDesktopWidth() = 0;
    virtual int getDesktopHeight() = 0;
    virtual int getDesktopRefreshRate() = 0;
    // The back-end adds 30 pixels to the height: on a 1920x1080 desktop 1920x1050 fits and
    // 1920x1051 does not. If the desktop cannot be read, the answer is true.
    virtual bool fitsDesktop(int width, int height) = 0;

    // False means that a window was already open or that the window or its renderer could not be
    // created. A missing audio device does not make it false. The back-end uses neither depth nor
    // the last argument.
    virtual bool openWindow(int width, int height, int depth, bool windowed, const char* title, int ignored) = 0;

    virtual void setHighResolution(bool on) = 0;
    virtual bool isHighResolution() = 0;
    virtual void setStoredScale(float scale) = 0;
    virtual float getStoredScale() = 0;
    virtual bool setFullscreen(bool on) = 0;
    virtual void setTitle(const char* title) = 0;
    virtual void setStoredFactor(float factor) = 0;
    virtual void ignoreValue(int value) = 0;
    virtual void ignoreValue2(int value) = 0;

    virtual bool isQuitRequested() = 0;
    virtual void setQuitRequested(bool quit) = 0;
    virtual void terminate() = 0;
    virtual bool isActive() = 0;
    virtual bool isHardwareAccelerated() = 0;
    virtual bool getStateFlag() = 0;
    virtual void minimize() = 0;
    virtual void restore() = 0;

    virtual int getWidth() = 0;
    virtual int getHeight() = 0;
    virtual int getStoredValueA() = 0;
    virtual int getStoredValueB() = 0;
    virtual int getStoredIndex() = 0;
    virtual int getInvalidIndex() = 0;
    virtual int getZero() = 0;
    virtual void getStoredText(char* buffer, int size) = 0;
    virtual bool getStoredPair(int* a, int* b) = 0;
    virtual bool getStoredFlagA() = 0;
    virtual void ignoreValue3(int value) = 0;

    // Main-loop settings.
    virtual void setFrameRate(int fps) = 0;
    virtual void setFixedStep(bool on, int stepMs, int maxUpdatesPerRender) = 0;
    virtual bool isFixedStep() = 0;
    virtual int getFixedStepMs() = 0;
    virtual int getMaxUpdatesPerRender() = 0;
    virtual void resetFrameTiming() = 0;
    virtual double getFrameDurationMs() = 0;

    // View and clip.
    virtual void setClearColor(float r, float g, float b, float a) = 0;
    virtual void setView(float x, float y, float degrees, float zoom, bool clear) = 0;
    virtual void resetView() = 0;
    virtual void setViewMatrix(const Matrix4& matrix) = 0;
    // Takes two corners, not a corner and a size: (10, 20) and (110, 70) clip to 100x50 pixels.
    // With on false the corners are not read.
    virtual void setClip(bool on, float x1, float y1, float x2, float y2) = 0;

    virtual void begin3d() = 0;
    virtual void set3dMatrix(const Matrix4& matrix) = 0;
    virtual void set3dAmbientLight(float r, float g, float b, float a) = 0;
    virtual void set3dLight(int index, bool on) = 0;
    virtual void set3dMatColor(float r, float g, float b, float a) = 0;
    virtual void end3d() = 0;

    virtual int pumpEvents() = 0;
    virtual void present(int ignored) = 0;
    // There is one callback at a time: a new one replaces the last, and null stops delivery.
    virtual void setEventCallback(EventCallback callback) = 0;
    virtual void setStoredFlagB(bool flag) = 0;
    virtual bool isActiveAndAllowed() = 0;
    virtual bool saveBackBuffer(const char* path) = 0;
    virtual void setPixelShader(KPixelShader* shader) = 0;
    virtual void forwardToPixelShader(int a, int b) = 0;
    // Visits the modes of display 0. The result is the last callback answer as 1 or 0, the mode
    // count when no callback is given, or SDL's negative value on failure. A false answer does not
    // end the walk.
    virtual int enumerateDisplayModes(DisplayModeCallback callback) = 0;
    virtual bool getStoredFlagC() = 0;
    virtual void setStoredFlagC(bool flag) = 0;
    virtual void leaveFullscreenIfFlagged() = 0;
    virtual float getOne() = 0;
};
