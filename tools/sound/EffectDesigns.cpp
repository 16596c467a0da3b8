/*
 * Composes the game's sound effects by mixing instrument voices into a buffer of fixed length.
 * Each effect sets its own notes, start times and relative gains, then goes through finish for
 * room, filtering and final level. button and gameEffects attach the names, and gameEffects
 * renders anew on every call.
 */
#include "EffectDesigns.h"

#include <cmath>

#include "Biquad.h"
#include "Instruments.h"
#include "ModalVoice.h"
#include "NoiseSource.h"
#include "Reverb.h"

namespace soundgen {

namespace {

// Converts a note number to hertz, with 69 at 440 Hz and 12 numbers to the octave, so 81 gives 880
// Hz.
double midi(double note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

}  // namespace

// The order matters: the reverb comes first so its tail is filtered too, and the level is set last
// because the filters and the fade change it. As a result, the gains in the mixes above it matter
// mainly relative to one another. A room of 0 skips the reverb.
SoundBuffer EffectDesigns::finish(SoundBuffer sound, double room, double peak) {
    if (room > 0) Reverb(RATE, 0.55, 0.45, room).process(sound);
    auto lp = Biquad::lowPass(RATE, 9000);
    auto hp = Biquad::highPass(RATE, 60);
    // Both filters remember earlier samples, so the samples must pass through in order.
    for (auto& s : sound.samples()) s = hp.process(lp.process(s));
    sound.fadeOut(0.01);
    sound.normalize(peak);
    return sound;
}

EffectDesigns::Effect EffectDesigns::button() {
    NoiseSource noise(11);
    SoundBuffer out(RATE, 0.12);
    out.mix(ModalVoice::strike(
        RATE, 0.12, {{1850, 1.0, 0.035}, {3020, 0.35, 0.02}, {920, 0.45, 0.05}}, 0.0008));
    out.mix(Instruments::noiseBurst(RATE, 0.02, 3500, 1.5, 0.005, noise), 0, 0.25);
    return {"botao", finish(out, 0.0, 0.5)};
}

SoundBuffer EffectDesigns::hint() {
    SoundBuffer out(RATE, 1.5);
    // The second note enters 0.11 s after the first and ends at 1.41 s, inside the 1.5 s buffer.
    out.mix(Instruments::chime(RATE, midi(81), 1.3, 1.1), 0.0, 0.8);   // A5
    out.mix(Instruments::chime(RATE, midi(88), 1.3, 1.1), 0.11, 0.7);  // E6
    return finish(out, 0.25, 0.55);
}

SoundBuffer EffectDesigns::highlight() {
    NoiseSource noise(23);
    SoundBuffer out(RATE, 0.9);
    const double notes[] = {86, 90, 93};  // D6 F#6 A6
    // Notes start at 0, 0.055 and 0.11 s with gains 0.6, 0.5 and 0.4.
    for (int k = 0; k < 3; ++k) {
        out.mix(Instruments::chime(RATE, midi(notes[k]), 0.7, 0.45), 0.055 * k, 0.6 - 0.1 * k);
    }
    out.mix(Instruments::sweep(RATE, 2500, 9000, 0.35, noise), 0, 0.25);
    return finish(out, 0.2, 0.5);
}

SoundBuffer EffectDesigns::ice() {
    NoiseSource noise(37);
    SoundBuffer out(RATE, 1.5);
    const double pentatonic[] = {0, 2, 4, 7, 9};
    for (int k = 0; k < 14; ++k) {
        // Picks from a five-note scale in one of two octaves, so random notes still fit together.
        double note = 93 + 12 * noise.below(2) + pentatonic[noise.below(5)];
        // Notes are 0.04 s apart plus a random shift, and fade from gain 0.35 to about 0.12 at k =
        // 13.
        double at = 0.04 * k + 0.02 * noise.unit();
        out.mix(Instruments::glass(RATE, midi(note), 0.9), at, 0.35 * (1 - k / 20.0));
    }
    out.mix(Instruments::sweep(RATE, 4000, 11000, 0.5, noise), 0, 0.22);
    out.fadeIn(0.004);
    return finish(out, 0.35, 0.5);
}

SoundBuffer EffectDesigns::matchPiece() {
    NoiseSource noise(41);
    SoundBuffer out(RATE, 0.3);
    // Two tiles of slightly different size meet: two bodies knocked at once.
    out.mix(Instruments::wood(RATE, 690, 0.3, 0.11, noise), 0, 1.0);
    out.mix(Instruments::wood(RATE, 810, 0.3, 0.09, noise), 0.004, 0.7);
    // A lower cut than the one in finish, applied before the reverb.
    auto lp = Biquad::lowPass(RATE, 6000);
    for (auto& s : out.samples()) s = lp.process(s);
    return finish(out, 0.08, 0.7);
}

SoundBuffer EffectDesigns::undo() {
    NoiseSource noise(53);
    SoundBuffer out(RATE, 0.4);
    // Falls one octave. The glide reaches 390 Hz after about 0.19 s, so the knock at 0.16 s lands
    // just before it settles.
    out.mix(Instruments::glide(RATE, 780, 390, 0.3, 0.35), 0, 0.8);
    out.mix(Instruments::wood(RATE, 540, 0.2, 0.06, noise), 0.16, 0.35);
    return finish(out, 0.12, 0.5);
}

SoundBuffer EffectDesigns::star() {
    SoundBuffer out(RATE, 1.9);
    out.mix(Instruments::chime(RATE, midi(88), 1.8, 1.6), 0, 1.0);      // E6
    out.mix(Instruments::chime(RATE, midi(100), 1.2, 0.8), 0.03, 0.3);  // E7 shimmer
    out.mix(Instruments::glass(RATE, midi(95), 0.8), 0.07, 0.2);        // B6
    return finish(out, 0.3, 0.6);
}

SoundBuffer EffectDesigns::closePopup() {
    NoiseSource noise(61);
    SoundBuffer out(RATE, 0.2);
    // Falls in pitch, where openPopup rises over nearly the same range.
    out.mix(Instruments::glide(RATE, 620, 300, 0.16, 0.09), 0, 1.0);
    out.mix(Instruments::noiseBurst(RATE, 0.05, 1500, 0.8, 0.02, noise), 0, 0.15);
    return finish(out, 0.05, 0.5);
}

SoundBuffer EffectDesigns::openPopup() {
    NoiseSource noise(67);
    SoundBuffer out(RATE, 0.2);
    out.mix(Instruments::glide(RATE, 300, 640, 0.16, 0.1), 0, 1.0);
    out.mix(Instruments::noiseBurst(RATE, 0.05, 1800, 0.8, 0.02, noise), 0, 0.15);
    return finish(out, 0.05, 0.5);
}

SoundBuffer EffectDesigns::win() {
    NoiseSource noise(71);
    SoundBuffer out(RATE, 2.6);
    const double notes[] = {74, 78, 81, 83, 86, 90};  // D5 F#5 A5 B5 D6 F#6
    for (int k = 0; k < 6; ++k) {
        // The last of the six notes starts at 0.425 s and ends at 2.225 s, within the 2.6 s
        // buffer. A quiet chime doubles each note an octave higher.
        double at = 0.085 * k;
        out.mix(Instruments::koto(RATE, midi(notes[k]), 1.8, 0.7, noise), at, 0.55);
        out.mix(Instruments::chime(RATE, midi(notes[k] + 12), 1.2, 0.9), at, 0.12);
    }
    out.mix(Instruments::pad(RATE, {midi(62), midi(66), midi(69), midi(74)}, 2.1, 0.35, 1.2), 0.3,
            0.35);
    return finish(out, 0.3, 0.7);
}

std::vector<EffectDesigns::Effect> EffectDesigns::gameEffects() {
    std::vector<Effect> effects;
    effects.push_back({"dica", hint()});
    effects.push_back({"highlight", highlight()});
    effects.push_back({"ice", ice()});
    effects.push_back({"wood_stick_hit_log_soft", matchPiece()});
    effects.push_back({"undo", undo()});
    effects.push_back({"estrela2", star()});
    effects.push_back({"closePopup", closePopup()});
    effects.push_back({"openPopup", openPopup()});
    effects.push_back({"win", win()});
    return effects;
}

}  // namespace soundgen
