// The built data folder holds every sound the game and its creatures name, each a
// real recording rather than the silent fall-back, and the music.
#include "framework/data/paths.h"
#include "framework/data/xml_document.h"
#include "framework/data/xml_element.h"
#include "gameplay/audio/loop_sound.h"
#include "gameplay/audio/loop_sound_sample.h"
#include "gameplay/audio/sound_bank.h"
#include "gameplay/audio/sound_effect.h"
#include "gameplay/audio/sound_sample.h"
#include "tests/gameplay/audio/audio_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

// The effects the game itself looks up by name.
const char* const kGameEffects[] = {"puff",  "yumyum", "levelcomplete", "clock", "buzz",
                                    "click", "scream", "womanscream",   "cat",   "explosion"};
const char* const kSongs[] = {"a.ogg", "b.ogg", "c.ogg", "alwaysloop.ogg"};
const char* const kEffectAttributes[] = {"eatensound", "attacksound", "damagesound"};
const char* const kLoopAttributes[] = {"loopsound", "firstloopsound"};

// The bank replaces a missing sample file with a silent one, so a sound that was found proves
// little. These tests therefore look at the path each sample was loaded from.
class ShippedSounds : public AudioTest {
protected:
    std::string soundsFolder() const { return Paths::instance()->soundsFolder(); }

    // Every value of the given attributes over the entity definitions that ship.
    static std::set<std::string> namedByDefinitions(const char* const* attributes, size_t count)
    {
        // A set, so a sound named by several creatures is checked once.
        std::set<std::string> names;
        XmlDocument document(Paths::instance()->graphicsFolder() + "entitydefs.xml");
        XmlElement root = document.rootElement();
        EXPECT_TRUE(root.isValid());
        // Each call on the root moves on to the next entitydef, and the first invalid element ends
        // the walk.
        for (XmlElement def = root.nextChild("entitydef"); def.isValid(); def = root.nextChild("entitydef"))
            for (size_t i = 0; i < count; ++i) {
                std::string name;
                // A false result counts as a value that was read, so only then does the name go
                // into the set.
                if (!def.getString(attributes[i], name))
                    names.insert(name);
            }
        return names;
    }

    // Relies on sample files carrying the effect's name: "puff" must load from a path containing
    // "puff", which the fall-back "silence.wav" does not.
    void expectRecorded(SoundEffect* effect, const std::string& name)
    {
        // A failed ASSERT leaves only this helper, so the caller's loop still goes on to the next
        // name.
        ASSERT_NE(effect, nullptr) << name << " is not in soundeffects.xml";
        // Without this an effect with no samples would pass, because the loop below would check
        // nothing.
        ASSERT_GT(effect->getSampleCount(), 0) << name;
        for (int i = 0; i < effect->getSampleCount(); ++i)
            EXPECT_NE(effect->getSample(i).getLoadedPath().find(name), std::string::npos)
                << name << " plays " << effect->getSample(i).getLoadedPath();
    }
};

TEST_F(ShippedSounds, EveryEffectTheGameNamesIsARealRecording)
{
    SoundBank bank(soundsFolder());
    for (const char* name : kGameEffects)
        expectRecorded(bank.findSound(name), name);
}

TEST_F(ShippedSounds, EverySoundTheCreaturesNameIsARealRecording)
{
    SoundBank bank(soundsFolder());
    const auto effects = namedByDefinitions(kEffectAttributes, std::size(kEffectAttributes));
    // An empty set would let the loop below pass without a single check.
    EXPECT_FALSE(effects.empty());
    for (const std::string& name : effects)
        expectRecorded(bank.findSound(name), name);
    for (const std::string& name : namedByDefinitions(kLoopAttributes, std::size(kLoopAttributes))) {
        LoopSound* loop = bank.findLoopSound(name);
        ASSERT_NE(loop, nullptr) << name << " is not in soundeffects.xml";
        ASSERT_GT(loop->getSlotCount(), 0) << name;
        // A loop sound has one filename however many slots it has, so the first slot is enough to
        // look at.
        EXPECT_NE(loop->getSlot(0).getLoadedPath().find(name), std::string::npos) << name;
    }
}

TEST_F(ShippedSounds, TheMusicIsThere)
{
    // For a missing song file_size throws, which fails the test at that song. The size limit
    // catches files that are there but almost empty.
    for (const char* song : kSongs)
        EXPECT_GT(std::filesystem::file_size(soundsFolder() + song), 10000u) << song;
}

} // namespace
