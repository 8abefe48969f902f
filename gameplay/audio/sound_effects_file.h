#pragma once
// "soundeffects.xml": the root's "sound" children are one-shot effects made of
// "sample" children, its "loopsound" children loop sounds. Whatever the file holds, the
// bank gets what could be read; every fault is logged and gets its default.
#include <string>

class SoundBank;

void readSoundEffects(SoundBank& bank, const std::string& soundsFolder);
