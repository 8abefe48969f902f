/*
 * Walks the children of the XML root once and turns each known element into a finished object that
 * is handed to the bank. The helpers read single attributes: numbers are clamped and logged, while
 * a missing name or an unusable file name makes the caller skip the element. The XML getters for
 * strings return true on failure, so their checks read the opposite way to readFileName, which
 * returns true on success.
 */
#include "gameplay/audio/sound_effects_file.h"

#include "backend/kptk.h"
#include "framework/data/xml_document.h"
#include "gameplay/audio/loop_sound.h"
#include "gameplay/audio/sample_file.h"
#include "gameplay/audio/sound_bank.h"
#include "gameplay/audio/sound_effect.h"
#include "gameplay/audio/sound_sample.h"
#include "gameplay/audio/sound_trace.h"

#include <algorithm>
#include <memory>

namespace {

const char* const fileName = "soundeffects.xml";
constexpr float defaultVolume = 1.0f;
constexpr int defaultSlotCount = 1;

// A number that does not parse is logged by the XML reader and keeps the default.
float readVolume(const XmlElement& element, const std::string& holder)
{
    // Set before the read, because a failed read leaves the variable as it is.
    float volume = defaultVolume;
    element.getFloat("volume", volume);
    const float kept = std::clamp(volume, 0.0f, 1.0f);
    // Logged only when clamping changed something: 1.5 is kept to 1 with a line, 0.7 passes
    // silently.
    if (kept != volume)
        KPTK::logText("%s: %s has volume %g; kept to %g", fileName, holder.c_str(), volume, kept);
    return kept;
}

int readSlotCount(const XmlElement& element, const std::string& holder)
{
    int count = defaultSlotCount;
    element.getInt("num", count);
    // A num of -2 becomes 0 and gives two log lines, this one and the one about having no slots.
    // The loop sound is still defined.
    const int kept = std::clamp(count, 0, LoopSound::maxSlots);
    if (kept != count)
        KPTK::logText("%s: %s has num %d; kept to %d", fileName, holder.c_str(), count, kept);
    if (kept == 0)
        KPTK::logText("%s: %s has no slots and will never play", fileName, holder.c_str());
    return kept;
}

// The sample's file name, or false when it has none the game may use.
bool readFileName(const XmlElement& element, const std::string& holder, std::string& name)
{
    if (element.getString("filename", name)) {
        KPTK::logText("%s: %s has no filename; skipped", fileName, holder.c_str());
        return false;
    }
    return isAcceptableSampleName(name, holder);
}

void readSound(SoundBank& bank, XmlElement& element, const std::string& soundsFolder)
{
    std::string name;
    if (element.getString("name", name)) {
        KPTK::logText("%s: a <sound> without a name; skipped", fileName);
        return;
    }
    auto sound = std::make_unique<SoundEffect>(name);
    const std::string holder = "sound \"" + name + "\"";
    // nextChild moves a position kept in the element, so the same call yields the next sample each
    // time until an invalid element ends the loop.
    for (XmlElement sample = element.nextChild("sample"); sample.isValid(); sample = element.nextChild("sample")) {
        std::string sampleName;
        // Only this sample is dropped. The sound is defined even if no sample is left, and then
        // its play returns without doing anything.
        if (!readFileName(sample, "a sample of " + holder, sampleName))
            continue;
        soundTrace("addSample: " + sampleName);
        const float volume = readVolume(sample, "sample \"" + sampleName + "\" of " + holder);
        // The sample gets a reference to the bank's master volume, not a copy, so a later change
        // of the setting reaches it without a reload.
        sound->addSample(std::make_unique<SoundSample>(soundsFolder, sampleName, volume, bank.masterVolumeSource()));
    }
    bank.defineSound(name, std::move(sound));
}

void readLoopSound(SoundBank& bank, const XmlElement& element, const std::string& soundsFolder)
{
    std::string name;
    if (element.getString("name", name)) {
        KPTK::logText("%s: a <loopsound> without a name; skipped", fileName);
        return;
    }
    const std::string holder = "loopsound \"" + name + "\"";
    std::string sampleName;
    // Unlike a sound, a loop sound has just this one file, so without it nothing is defined. An
    // earlier definition of the same name then stays in place.
    if (!readFileName(element, holder, sampleName))
        return;
    const int slots = readSlotCount(element, holder);
    const float volume = readVolume(element, holder);
    bank.defineLoopSound(
        name, std::make_unique<LoopSound>(soundsFolder, sampleName, slots, volume, bank.masterVolumeSource()));
}

} // namespace

void readSoundEffects(SoundBank& bank, const std::string& soundsFolder)
{
    const std::string path = soundsFolder + fileName;
    XmlDocument document(path);
    XmlElement root = document.rootElement();
    // The bank is left empty here, so every lookup finds nothing and the game runs on without
    // effects.
    if (!document.isLoaded() || !root.isValid()) {
        KPTK::logText("%s: %s is missing or unreadable; the game plays no sound effects", fileName, path.c_str());
        return;
    }
    for (XmlElement element = root.nextChild(); element.isValid(); element = root.nextChild()) {
        const std::string kind = element.getName();
        if (kind == "sound")
            readSound(bank, element, soundsFolder);
        else if (kind == "loopsound")
            readLoopSound(bank, element, soundsFolder);
        else
            KPTK::logText("%s: unknown element <%s>; ignored", fileName, kind.c_str());
    }
}
