/*
 * Turns a sample name into the path to load. findSampleFile builds the candidate paths, probes the
 * disk and records the outcome in kind, which chosen later maps back to a path.
 * isAcceptableSampleName looks at the text of the name alone, so it has to run before the name is
 * joined to the folder.
 */
#include "gameplay/audio/sample_file.h"

#include "backend/kptk.h"
#include "framework/core/misc_helpers.h"

#include <cctype>

namespace {

const char* const silenceName = "silence.wav";

bool isAbsolute(const std::string& name)
{
    const bool rooted = !name.empty() && (name[0] == '/' || name[0] == '\\');
    // std::isalpha is undefined for a negative char, hence the cast.
    const bool driveLetter = name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':';
    return rooted || driveLetter;
}

} // namespace

const std::string& SampleFile::chosen() const
{
    switch (kind) {
    case Wav:
        return wav;
    case Ogg:
        return ogg;
    case Silence:
        break;
    }
    return silence;
}

SampleFile findSampleFile(const std::string& soundsFolder, const std::string& name)
{
    SampleFile file;
    // Plain joining: the folder must already end in a separator, as "sounds/" + "pop" gives
    // "sounds/pop".
    file.stem = soundsFolder + name;
    file.wav = file.stem + ".wav";
    file.ogg = file.stem + ".ogg";
    // Not probed: kind becomes Silence even when this file is missing too.
    file.silence = soundsFolder + silenceName;
    if (fileExists(file.wav))
        file.kind = SampleFile::Wav;
    else if (fileExists(file.ogg))
        file.kind = SampleFile::Ogg;
    else
        file.kind = SampleFile::Silence;
    return file;
}

bool isAcceptableSampleName(const std::string& name, const std::string& holder)
{
    if (isAbsolute(name)) {
        KPTK::logText("soundeffects.xml: %s names the absolute file \"%s\"; refused", holder.c_str(), name.c_str());
        return false;
    }
    if (name.find("..") != std::string::npos) {
        KPTK::logText("soundeffects.xml: %s names \"%s\", which may leave the sounds folder; refused", holder.c_str(),
                      name.c_str());
        return false;
    }
    return true;
}
