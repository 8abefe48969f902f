// Reading and writing "options.xml".
#include "gameplay/settings/options.h"

#include "backend/kptk.h"
#include "framework/data/xml_document.h"
#include "framework/data/xml_element.h"
#include "gameplay/settings/display_mode_list.h"
#include "gameplay/settings/settings_file.h"
#include "gameplay/settings/settings_values.h"

#include <memory>

namespace {

// A file whose root lacks this marker set to true holds display values of an older rule.
const char* const versionMarker = "ver13";
constexpr double lowestLevel = 0.0;
constexpr double highestLevel = 1.0;
// Between the two depths a file may hold, the nearer one; 24 bits is shown as 32.
constexpr int lowestDeepDepth = 24;

// Compares the name with what controlMethodName() gives for each method, so reading and writing
// share one set of words. The match is exact, case included.
int controlMethodByName(const std::string& name)
{
    for (int method : {Options::MouseKeyboard, Options::Touch, Options::NoControl}) {
        if (Options::controlMethodName(method) == name)
            return method;
    }
    // The precision cuts the logged name to 64 bytes, as text from the file can have any length.
    KPTK::logText("Settings: unknown control method \"%.64s\"; mouse and keyboard used", name.c_str());
    return Options::MouseKeyboard;
}

void readDepth(const XmlElement& display, int& depth)
{
    int value = depth;
    // A true result means that no usable number was read, and the current depth stays.
    if (display.getInt("depth", value))
        return;
    // 8 becomes 16 and 24 becomes 32; a negative number also ends up as 16.
    depth = value < lowestDeepDepth ? DisplayModeList::depth16 : DisplayModeList::depth32;
    if (depth != value)
        KPTK::logText("Settings: <display> depth=%d is not 16 or 32; %d used", value, depth);
}

} // namespace

bool Options::load()
{
    UserFile file = openUserFile(filePath(), UserFileRules());
    // Kept before the document is tested, because the constructor saves after load() even when
    // nothing could be read, and save() depends on this flag.
    safeToSave_ = file.safeToSave;
    const std::unique_ptr<XmlDocument> document = std::move(file.document);
    if (!document)
        return false;
    const XmlElement root = document->rootElement();
    // A document without a root changes no value but still counts as read, and the version check
    // below is skipped.
    if (!root.isValid())
        return true;

    bool current = false;
    root.getBool(versionMarker, current);
    readDisplay(root.firstChild("display"));
    readControls(root);
    root.getBool("probablytablet", probablyTablet_);
    root.getBool("customcursor", customCursor_);
    root.getBool("usingnewgraphics", usingNewGraphics_);
    readSound(root.firstChild("sound"));

    // Has to follow the reads, so that the default replaces the file's display in both sets. The
    // joystick is switched on again too, while the sensitivity, volumes, control method and run
    // count from the file are kept.
    if (!current) {
        KPTK::logText("Settings: %s is from an older version; its display settings give way to the default",
                      fileName_.c_str());
        joystickOn_ = true;
        chooseDefaultDisplay();
    }
    return true;
}

void Options::readDisplay(const XmlElement& display)
{
    // A width of 640 becomes 800 and one of 5000 becomes 4096. Each side is limited on its own, so
    // the pair need not be a real mode; the constructor checks that afterwards.
    readClamped(display, "width", running_.width, minWidth, maxWidth);
    readClamped(display, "height", running_.height, minHeight, maxHeight);
    readDepth(display, running_.depth);
    display.getBool("vsync", running_.vsync);
    display.getBool("windowed", running_.windowed);
    // Copied after the limits were applied, so the next save writes the corrected values and not
    // the ones found in the file.
    saved_ = running_;
    // The run count is stored with the display in the file but belongs to neither set; the
    // constructor adds the present start to it later.
    readClamped(display, "numruns", numRuns_, 0, maxRuns);
}

void Options::readControls(const XmlElement& root)
{
    const XmlElement control = root.firstChild("control");
    readClamped(control, "sensitivity", sensitivity_, lowestLevel, highestLevel);
    control.getBool("joystickon", joystickOn_);

    const XmlElement method = root.firstChild("controlmethod");
    // Without the element the current method stays. With it the name decides, so even an unknown
    // name replaces the method by mouse and keyboard.
    if (!method.isValid())
        return;
    std::string type;
    method.getString("type", type);
    controlMethod_ = controlMethodByName(type);
}

void Options::readSound(const XmlElement& sound)
{
    readClamped(sound, "musicvolume", musicVolume_, lowestLevel, highestLevel);
    readClamped(sound, "effectvolume", effectVolume_, lowestLevel, highestLevel);
}

void Options::save()
{
    if (!safeToSave_) {
        KPTK::logText("Settings: %s not saved: the damaged file could not be set aside, and saving would make it "
                      "the backup",
                      filePath().c_str());
        return;
    }
    // The tree is built afresh from the members, so entries of the old file that are not written
    // here disappear with the save.
    XmlElement root("options");
    // Without this marker the next load() would discard the display values written below.
    root.setBool(versionMarker, true);
    root.setBool("probablytablet", probablyTablet_);
    root.setBool("customcursor", customCursor_);
    root.setBool("usingnewgraphics", usingNewGraphics_);
    writeDisplay(root);
    writeControls(root);
    writeSound(root);

    XmlDocument document;
    document.setRoot(root);
    document.save(filePath());
}

void Options::writeDisplay(XmlElement& root) const
{
    // Takes the saved set, so a choice made for the next start reaches the file while the window
    // keeps its present mode.
    XmlElement display("display");
    display.setInt("width", saved_.width);
    display.setInt("height", saved_.height);
    display.setInt("depth", saved_.depth);
    display.setBool("vsync", saved_.vsync);
    display.setBool("windowed", saved_.windowed);
    display.setInt("numruns", numRuns_);
    root.addChild(display);
}

void Options::writeControls(XmlElement& root) const
{
    XmlElement control("control");
    control.setDouble("sensitivity", sensitivity_);
    control.setBool("joystickon", joystickOn_);
    root.addChild(control);

    XmlElement method("controlmethod");
    // Written as a word, not a number. A value outside the enumeration becomes "mousekeyboard",
    // which the reader knows.
    method.setString("type", controlMethodName(controlMethod_));
    root.addChild(method);
}

void Options::writeSound(XmlElement& root) const
{
    // Levels are written as they are in memory; the limits apply on reading, so a volume of 1.2
    // would come back as 1.
    XmlElement sound("sound");
    sound.setDouble("musicvolume", musicVolume_);
    sound.setDouble("effectvolume", effectVolume_);
    root.addChild(sound);
}
