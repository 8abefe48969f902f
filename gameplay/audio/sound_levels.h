#pragma once
// How loud a request counts, and the volumes the engine's sounds are given
// (KSound::setVolume takes 0..100).

// (2 - |pan|) * 0.5 * volume, reckoned in doubles: a centred sound counts at its full
// volume, one panned fully to one side at half. A request that is not a number counts
// as silent.
float soundLoudness(float volume, float pan);

// A sample's mixer volume: base x volume x master x 100, truncated.
int sampleMixerVolume(float baseVolume, float volume, double masterVolume);

// The music's engine volume: factor x volume x 100 to the nearest integer, halves up.
int musicEngineVolume(double fadeFactor, double volume);

// volume kept to 0..1; what is not a number becomes 0.
float unitVolume(float volume);
double unitVolume(double volume);
// pan kept to -1..1; what is not a number becomes 0 (centred).
float clampedPan(float pan);
