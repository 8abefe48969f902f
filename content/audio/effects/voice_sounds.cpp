// Voices: cartoon screams that squeak rather than suffer, and the cat's meow.
#include "content/audio/effects/recipes.h"

#include "content/audio/effects/formant_voice.h"
#include "content/audio/synth/envelope.h"
#include "content/audio/synth/pitch.h"

namespace sfx {

namespace {

using synth::glide;
using synth::Mono;

// A voice whose pitch leaps up, then sags, as a startled "whoa!" does.
struct Yelp {
    double base;    // Hz at the start
    double leap;    // the top as a multiple of the base
    double sag;     // the end as a multiple of the base
    double rise;    // seconds to the top
    double held;    // seconds the voice is held
    Vowel from, to; // the vowel at the start and the end
    double breath;
    synth::Vibrato vibrato;
};

Mono yelp(const Yelp& shape, synth::Random& random)
{
    const synth::Adsr envelope{0.03, 0.2, 0.85, 0.18};
    FormantVoice voice(random.next());
    const double top = shape.base * shape.leap;
    return synth::generate(envelope.length(shape.held), [&](double t) {
        const double contour = t < shape.rise ? glide(shape.base, top, shape.rise, t)
                                              : glide(top, shape.base * shape.sag, shape.held, t - shape.rise);
        const Vowel vowel = blend(shape.from, shape.to, t / envelope.length(shape.held));
        return envelope.at(t, shape.held) * voice.next(contour * shape.vibrato.factor(t), vowel, shape.breath);
    });
}

} // namespace

Mono scream(synth::Random& random)
{
    const double base = random.range(230.0, 260.0);
    return yelp({base, 1.6, 1.2, 0.12, 0.55, vowels::a, vowels::o, 0.15, {6.5, 0.5, 0.1, 0.1}}, random);
}

Mono womanScream(synth::Random& random)
{
    // Higher and brighter, "eeek!": a smaller mouth moves every resonance up.
    const double base = random.range(480.0, 540.0);
    const double smaller = 1.15;
    return yelp({base,
                 1.7,
                 1.35,
                 0.09,
                 0.5,
                 scaled(vowels::i, smaller),
                 scaled(vowels::e, smaller),
                 0.12,
                 {7.5, 0.6, 0.08, 0.08}},
                random);
}

Mono cat(synth::Random& random)
{
    // "Mi-aa-ow": the mouth opens from a hum through "ee" to "ah" and closes to "oo"
    // while the pitch rises and falls.
    const synth::Adsr envelope{0.04, 0.1, 0.9, 0.12};
    constexpr double held = 0.55;
    const double pitch = random.range(0.92, 1.1);
    const synth::Vibrato vibrato{5.0, 0.3, 0.15, 0.1};
    FormantVoice voice(random.next());
    return synth::generate(envelope.length(held), [&](double t) {
        const double hz = (t < 0.18 ? glide(420.0, 700.0, 0.18, t) : glide(700.0, 430.0, 0.45, t - 0.18)) * pitch;
        Vowel vowel = vowels::u;
        if (t < 0.08)
            vowel = blend(vowels::m, vowels::i, t / 0.08);
        else if (t < 0.25)
            vowel = blend(vowels::i, vowels::a, (t - 0.08) / 0.17);
        else
            vowel = blend(vowels::a, vowels::u, (t - 0.25) / 0.4);
        return envelope.at(t, held) * voice.next(hz * vibrato.factor(t), scaled(vowel, 1.1), 0.1);
    });
}

} // namespace sfx
