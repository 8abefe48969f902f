// The recipes of the sound effects. Each makes one sample from its own random
// stream, so the versions of an effect differ a little; levels are set afterwards.
#pragma once

#include "content/audio/synth/random.h"
#include "content/audio/synth/signal.h"

namespace sfx {

// Eating: soft pops, squeaks for small prey, gulps for large.
synth::Mono puff(synth::Random& random);
synth::Mono yumYum(synth::Random& random);
synth::Mono eatSmall(synth::Random& random);
synth::Mono eatSqueak(synth::Random& random);
synth::Mono eatCrunch(synth::Random& random);
synth::Mono eatSquish(synth::Random& random);
synth::Mono eatGulp(synth::Random& random);
synth::Mono bite(synth::Random& random);

// The game telling the player something.
synth::Mono levelComplete(synth::Random& random);
synth::Mono clockTick(synth::Random& random);
synth::Mono buzz(synth::Random& random);
synth::Mono click(synth::Random& random);

// Voices.
synth::Mono scream(synth::Random& random);
synth::Mono womanScream(synth::Random& random);
synth::Mono cat(synth::Random& random);

// Attacks and damage.
synth::Mono explosion(synth::Random& random);
synth::Mono zap(synth::Random& random);
synth::Mono shoot(synth::Random& random);
synth::Mono hurt(synth::Random& random);

// Loops, each exactly one period long: played round and round they have no seam.
synth::Mono humLoop(synth::Random& random);
synth::Mono bubbleLoop(synth::Random& random);
synth::Mono engineLoop(synth::Random& random);
synth::Mono wingsLoop(synth::Random& random);
synth::Mono sirenLoop(synth::Random& random);

} // namespace sfx
