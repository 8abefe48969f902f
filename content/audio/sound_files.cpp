/*
 * Renders effects, loops and music in memory, then brings the sounds folder up to date from the
 * results. writeSounds starts one task per song, builds the effect files on its own thread,
 * collects the songs and only then touches the files. A song that fails or a file that cannot be
 * written clears the report's ok flag, but the remaining files are still handled.
 */
#include "content/audio/sound_files.h"

#include "content/audio/effects/effect_catalogue.h"
#include "content/audio/files/file_update.h"
#include "content/audio/files/ogg_file.h"
#include "content/audio/files/sound_list_xml.h"
#include "content/audio/music/songs.h"

#include <cstdio>
#include <filesystem>
#include <future>
#include <system_error>

namespace sounds {

namespace {

constexpr float musicQuality = 0.4f;
// Keeps the low 31 bits, so the serial fits a non-negative int: 0x80000005 becomes 5.
constexpr std::uint64_t serialMask = 0x7FFFFFFF;
const char* const listName = "soundeffects.xml";

MadeFile wavFile(const std::string& stem, const synth::Mono& samples)
{
    return {stem + ".wav", synth::encodeWav(samples)};
}

// A failed update is not listed by name; it only clears ok, which nothing here sets back to true.
void record(SoundReport& report, const std::string& name, synth::FileUpdate update)
{
    switch (update) {
    case synth::FileUpdate::Unchanged:
        report.unchanged.push_back(name);
        break;
    case synth::FileUpdate::Written:
        report.written.push_back(name);
        break;
    case synth::FileUpdate::Failed:
        report.ok = false;
        break;
    }
}

} // namespace

std::vector<MadeFile> effectFiles()
{
    std::vector<MadeFile> out;
    // Versions count from 0, so an effect with three versions gives three files, for v = 0, 1 and
    // 2.
    for (const sfx::OneShot& effect : sfx::oneShots())
        for (int v = 0; v < effect.versions; ++v)
            out.push_back(wavFile(sfx::sampleName(effect.name, v), sfx::renderOneShot(effect, v)));
    for (const sfx::LoopSound& loop : sfx::loopSounds())
        out.push_back(wavFile(loop.name, sfx::renderLoop(loop)));
    out.push_back(wavFile(sfx::silenceName, sfx::silence()));
    const std::string list = synth::soundEffectsXml(sfx::effectListings(), sfx::loopListings());
    // The list is stored as plain bytes so that it takes the same compare-and-write path as the
    // audio.
    out.push_back({listName, synth::Bytes(list.begin(), list.end())});
    return out;
}

std::optional<MadeFile> musicFile(const music::SongPlan& plan)
{
    synth::OggSettings settings;
    settings.quality = musicQuality;
    // Deriving the serial from the file name gives the same value on each run; a random one would
    // make the bytes differ and the file be rewritten every time.
    settings.serial = static_cast<int>(synth::seedFor(plan.file) & serialMask);
    settings.title = plan.file;
    std::optional<synth::Bytes> bytes = synth::encodeOggVorbis(music::renderSong(plan), settings);
    if (!bytes)
        return std::nullopt;
    return MadeFile{plan.file, std::move(*bytes)};
}

SoundReport writeSounds(const std::string& assetsFolder)
{
    SoundReport report;
    const std::filesystem::path folder = std::filesystem::path(assetsFolder) / "sounds";
    std::error_code error;
    // A folder that already exists is not an error here.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "glom_sounds: cannot make %s: %s\n", folder.c_str(), error.message().c_str());
        report.ok = false;
        return report;
    }
    // Each piece of music takes far longer than all the effects together, so each
    // gets a thread of its own while this one makes the effects.
    std::vector<std::future<std::optional<MadeFile>>> pieces;
    // Each task keeps a reference to its plan, so the list behind songPlans() must outlive the
    // tasks. The async policy starts a thread at once, where the default could put the work off
    // until get().
    for (const music::SongPlan& plan : music::songPlans())
        pieces.push_back(std::async(std::launch::async, [&plan] { return musicFile(plan); }));
    std::vector<MadeFile> files = effectFiles();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // Waits for this piece if it is still rendering. Results are taken in plan order, which
        // lets the index name the song that failed.
        std::optional<MadeFile> piece = pieces[i].get();
        if (piece) {
            files.push_back(std::move(*piece));
        } else {
            std::fprintf(stderr, "glom_sounds: could not make %s\n", music::songPlans()[i].file.c_str());
            report.ok = false;
        }
    }
    // Runs on this thread alone, so the report needs no lock.
    for (const MadeFile& file : files)
        record(report, file.name, synth::updateFile((folder / file.name).string(), file.bytes));
    return report;
}

} // namespace sounds
