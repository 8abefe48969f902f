#pragma once
// Which file a sample's name stands for. Names come from "soundeffects.xml" without an
// extension and relative to the sounds folder; the first of name + ".wav", name +
// ".ogg" and the folder's "silence.wav" that exists is the one loaded.
#include <string>

struct SampleFile {
    enum Kind { Wav, Ogg, Silence };

    Kind kind = Silence;
    std::string stem; // folder + name, without extension
    std::string wav;
    std::string ogg;
    std::string silence;

    // The file to load: the first candidate that exists, silence when none does.
    const std::string& chosen() const;
};

SampleFile findSampleFile(const std::string& soundsFolder, const std::string& name);

// A name from the data may only reach into the sounds folder: it is neither absolute
// nor holds "..". A refused name is logged, with what holds it.
bool isAcceptableSampleName(const std::string& name, const std::string& holder);
