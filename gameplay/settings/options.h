#pragma once
// The game's settings, kept in "options.xml" in the user's folder: the display mode,
// the controls, the two volumes, three flags and a count of program starts.
//
// The display values exist twice. The running set is what the window was opened with
// in this run, and all layout reads it. The saved set is what the file receives and
// the next start opens with: a new resolution, depth or vertical sync waits for the
// next start; only the windowed flag can also change in the running set.
#include "framework/core/singleton.h"

#include <string>

class XmlElement;

class Options : public Singleton<Options> {
public:
    enum ControlMethod { MouseKeyboard = 0, Touch = 1, NoControl = 2 };

    // Resolutions the game accepts at all, bounds included.
    static constexpr int minWidth = 800;
    static constexpr int maxWidth = 4096;
    static constexpr int minHeight = 600;
    static constexpr int maxHeight = 2160;
    // The run count stops here rather than ever overflowing.
    static constexpr int maxRuns = 1000000000;

    // Defaults and the default display, then the file over them, checked against the
    // desktop's modes, one more start counted and saved at once.
    Options();

    // Reads the file over the current values; false when neither it nor its backup
    // could be read, with every value unchanged.
    bool load();
    // A failed write is logged by the writer; the values stay in memory.
    void save();
    // Replaces the running display by the default mode and copies it into the saved set.
    void chooseDefaultDisplay();
    // Needs no settings object, so the display-mode list can ask while it is being built
    // for the settings.
    static bool isAllowedResolution(int width, int height, bool windowed);

    int getScreenWidth() const { return running_.width; }
    int getScreenHeight() const { return running_.height; }
    // -1 when windowed: what the engine window is opened with.
    int getWindowDepth() const { return running_.windowed ? -1 : running_.depth; }
    bool isVsync() const { return running_.vsync; }
    bool isWindowed() const { return running_.windowed; }
    void setWindowed(bool windowed) { running_.windowed = windowed; }
    // For tests: the display this run uses, as if read from the file.
    void setRunningDisplay(int width, int height, bool windowed);

    bool isSmallScreen() const;
    int getLayoutWidth() const;
    int getLayoutHeight() const;
    int getWideLayoutWidth() const;
    std::string getWindowTitle() const;

    int getSavedWidth() const { return saved_.width; }
    void setSavedWidth(int width) { saved_.width = width; }
    int getSavedHeight() const { return saved_.height; }
    void setSavedHeight(int height) { saved_.height = height; }
    int getSavedDepth() const { return saved_.depth; }
    void setSavedDepth(int depth) { saved_.depth = depth; }
    bool getSavedVsync() const { return saved_.vsync; }
    void setSavedVsync(bool vsync) { saved_.vsync = vsync; }
    bool getSavedWindowed() const { return saved_.windowed; }
    void setSavedWindowed(bool windowed) { saved_.windowed = windowed; }

    double getMouseSensitivity() const { return sensitivity_; }
    void setMouseSensitivity(double sensitivity) { sensitivity_ = sensitivity; }
    bool isJoystickOn() const { return joystickOn_; }
    int getControlMethod() const { return controlMethod_; }
    void setControlMethod(int method) { controlMethod_ = method; }
    // The name in the file; any value but Touch and NoControl is mouse and keyboard.
    static std::string controlMethodName(int method);

    // Whoever changes a volume also applies it to the audio.
    double getMusicVolume() const { return musicVolume_; }
    void setMusicVolume(double volume) { musicVolume_ = volume; }
    double getEffectVolume() const { return effectVolume_; }
    void setEffectVolume(double volume) { effectVolume_ = volume; }

    bool isCustomCursor() const { return customCursor_; }
    // The system cursor hides while the game draws its own.
    void setCustomCursor(bool on);
    bool isUsingNewGraphics() const { return usingNewGraphics_; }
    // A change reloads every image map's picture from the other art folder.
    void setUsingNewGraphics(bool on);
    // This desktop build never runs on a tablet; the file's flag is only carried over.
    bool isProbablyTablet() const { return false; }
    int getNumRuns() const { return numRuns_; }

private:
    struct Display {
        int width = 0;
        int height = 0;
        int depth = 32;
        bool vsync = false;
        bool windowed = false;
    };

    std::string filePath() const;
    bool tryDefaultMode(int width, int height);
    void readDisplay(const XmlElement& display);
    void readControls(const XmlElement& root);
    void readSound(const XmlElement& sound);
    void writeDisplay(XmlElement& root) const;
    void writeControls(XmlElement& root) const;
    void writeSound(XmlElement& root) const;

    std::string fileName_ = "options.xml";
    Display running_;
    Display saved_;
    int desktopWidth_ = 0;
    int desktopHeight_ = 0;
    int numRuns_ = 0;
    double sensitivity_ = 0.5;
    double musicVolume_ = 0.65;
    double effectVolume_ = 0.95;
    bool joystickOn_ = true;
    int controlMethod_ = MouseKeyboard;
    bool customCursor_ = true;
    bool probablyTablet_ = false;
    // False while a damaged options.xml could not be set aside.
    bool safeToSave_ = true;
    bool usingNewGraphics_ = true;
};
