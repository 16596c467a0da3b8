/*
 * Composes both pieces note by note and renders them straight into one sample buffer. A `Score`
 * holds that buffer and a seeded random source; `game` and `lobby` first lay down chords, bass,
 * arpeggios and percussion, then draw random motifs and play them as phrases that end on a tone of
 * the current harmony. Mastering comes last, because reverb and filters change the peak that
 * normalising relies on. The seeds are fixed, so the order of random draws is part of the result:
 * moving a call can change the melody.
 */
#include "MusicComposer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "Biquad.h"
#include "Instruments.h"
#include "NoiseSource.h"
#include "Reverb.h"

namespace soundgen {

namespace {

constexpr double kEighth = MusicComposer::BAR_SECONDS / 8;
constexpr std::array<int, 5> kPentatonic = {0, 2, 4, 7, 9};  // D E F# A B
constexpr int kTonic = 62;                                   // D4

double hz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

int degreeToMidi(int degree) {
    // Rounds towards minus infinity, so the index below stays in 0..4 for negative degrees too.
    // Degree -1 gives octave -1 and index 4: 62 - 12 + 9 = 59. Degree 7 gives octave 1 and index
    // 2: 78.
    int octave = degree >= 0 ? degree / 5 : -((4 - degree) / 5);
    return kTonic + 12 * octave + kPentatonic[degree - 5 * octave];
}

// Notes are MIDI numbers. `pad` also decides which tones a phrase may end on, and `arpeggio` must
// not be empty, because its size is used as a divisor.
struct Chord {
    int bass;
    std::vector<int> pad;
    std::vector<int> arpeggio;
};

const Chord kOne{50, {50, 57, 62, 64, 66}, {62, 66, 69, 74}};
const Chord kSix{47, {47, 54, 57, 62}, {59, 62, 66, 71}};
const Chord kFour{43, {55, 59, 62, 66}, {55, 59, 62, 66}};
const Chord kFive{45, {52, 57, 59, 64}, {57, 64, 69, 71}};

bool isChordTone(int midi, const Chord& chord) {
    // Compares pitch classes, so a chord tone counts in any octave.
    int pc = midi % 12;
    return std::any_of(chord.pad.begin(), chord.pad.end(), [pc](int n) { return n % 12 == pc; });
}

/// A melodic idea: where its notes fall (eighths of a two-bar phrase) and how it moves.
struct Motif {
    // Both lists have the same length: `steps[i]` is the move in scale degrees made just before
    // the note at `onsets[i]`.
    std::vector<int> onsets;
    std::vector<int> steps;
};

// Each rhythm ends on eighth 8 or later, that is in the second bar, so the chord passed to
// `phrase` for the ending is the one of that bar.
const std::vector<std::vector<int>> kRhythms = {
    {0, 3, 6, 8}, {0, 2, 4, 8, 11}, {2, 4, 6, 8, 12}, {0, 4, 6, 7, 8}, {0, 3, 4, 8, 10, 12},
};

Motif makeMotif(NoiseSource& noise) {
    static const int kSteps[] = {-2, -1, -1, 1, 1, 2, 0, -1, 1};
    Motif m;
    m.onsets = kRhythms[noise.below(static_cast<int>(kRhythms.size()))];
    // The bound 9 is the length of `kSteps` and has to change with it.
    for (std::size_t i = 0; i < m.onsets.size(); ++i) m.steps.push_back(kSteps[noise.below(9)]);
    return m;
}

/// Writes notes into a buffer; times in seconds.
class Score {
public:
    Score(double seconds, std::uint32_t seed) : out(MusicComposer::RATE, seconds), noise(seed) {}

    void koto(double at, int midi, double seconds, double gain, double brightness) {
        out.mix(Instruments::koto(out.rate(), hz(midi), seconds, brightness, noise), at, gain);
    }
    void pad(double at, const Chord& chord, double seconds, double gain) {
        std::vector<double> freqs;
        for (int n : chord.pad) freqs.push_back(hz(n));
        out.mix(Instruments::pad(out.rate(), freqs, seconds, 1.0, 1.6), at, gain);
    }
    void bass(double at, int midi, double gain) {
        out.mix(Instruments::bass(out.rate(), hz(midi), 3.4), at, gain);
    }
    void shaker(double at, double gain) {
        out.mix(Instruments::noiseBurst(out.rate(), 0.09, 7000, 1.2, 0.045, noise), at, gain);
    }
    void tok(double at, double gain) {
        out.mix(Instruments::wood(out.rate(), 330, 0.25, 0.09, noise), at, gain);
    }

    /// Plays a motif over the two bars from `bar`, from `startDegree`, ending on a tone of
    /// `endChord`. Notes before `fromOnset` are left out (a fragment).
    void phrase(int bar, const Motif& m, int startDegree, const Chord& endChord, double gain,
                std::size_t fromOnset = 0) {
        int degree = startDegree;
        for (std::size_t i = 0; i < m.onsets.size(); ++i) {
            // The step comes before the note, so `startDegree` is where the walk begins and not
            // necessarily the first pitch heard. Skipped notes still move the degree, so a
            // fragment keeps the pitches of the full phrase.
            degree = std::clamp(degree + m.steps[i], 2, 11);
            if (i + 1 == m.onsets.size()) degree = landOn(degree, endChord);
            if (i < fromOnset) continue;
            double next = i + 1 < m.onsets.size() ? m.onsets[i + 1] : 16;
            // Each note rings 1.4 s past the next onset, up to 3 s: onsets 0 and 3 give 3 * 0.375
            // + 1.4 = 2.525 s. The last note counts up to eighth 16, the end of the phrase.
            double length = std::min(3.0, (next - m.onsets[i]) * kEighth + 1.4);
            double accent = m.onsets[i] % 4 == 0 ? 1.0 : 0.82;
            koto(bar * MusicComposer::BAR_SECONDS + m.onsets[i] * kEighth, degreeToMidi(degree),
                 length, gain * accent, 0.74);
        }
    }

    SoundBuffer out;
    NoiseSource noise;

private:
    static int landOn(int degree, const Chord& chord) {
        // Searches outwards and prefers the lower tone on a tie. Four steps either way reach every
        // tone of the five-note scale. Degree 6 (MIDI 76) over `kSix` is no chord tone, so it
        // lands on degree 5 (74).
        for (int d = 0; d < 5; ++d) {
            if (isChordTone(degreeToMidi(degree - d), chord)) return degree - d;
            if (isChordTone(degreeToMidi(degree + d), chord)) return degree + d;
        }
        return degree;
    }
};

/// Chord tones in eighths; `dense` plays all eight, otherwise beats one and three only.
void arpeggiate(Score& s, int bar, const Chord& chord, bool dense, double gain) {
    static const int kPattern[] = {0, 1, 2, 3, 2, 1, 3, 2};
    for (int e = 0; e < 8; ++e) {
        if (!dense && e % 4 != 0) continue;
        double accent = e % 4 == 0 ? 1.0 : 0.7;
        s.koto(bar * MusicComposer::BAR_SECONDS + e * kEighth,
               chord.arpeggio[kPattern[e] % chord.arpeggio.size()], 1.6, gain * accent, 0.5);
    }
}

void percussion(Score& s, int bar, bool full) {
    double start = bar * MusicComposer::BAR_SECONDS;
    // Shakers fall on the off-beat eighths; the sparse form keeps just 3 and 7, which are also the
    // louder ones.
    for (int e = 1; e < 8; e += 2) {
        if (!full && e != 3 && e != 7) continue;
        s.shaker(start + e * kEighth, e == 3 || e == 7 ? 0.07 : 0.045);
    }
    if (full) {
        s.tok(start, 0.16);
        s.tok(start + 4 * kEighth, 0.1);
    }
}

void master(SoundBuffer& out, bool looped) {
    Reverb room(out.rate(), 0.75, 0.4, 0.9);
    auto dc = Biquad::highPass(out.rate(), 30);
    auto top = Biquad::lowPass(out.rate(), 7500);
    if (looped) {
        // The loop must already have its final length here, since the end of the buffer is what
        // primes the room for the start.
        room.processLooped(out);
        // Settle both filters on one pass so the loop's start continues its end.
        for (double s : out.samples()) top.process(dc.process(s));
    } else {
        room.process(out);
    }
    for (auto& s : out.samples()) s = top.process(dc.process(s));
    out.normalize(0.6);
}

}  // namespace

SoundBuffer MusicComposer::game() {
    const Chord* progression[] = {&kOne, &kSix, &kFour, &kFive};
    // Rendered with room for the last notes to ring out, then folded onto the start.
    Score s(GAME_BARS * BAR_SECONDS + 5.0, 0x51ab1e);
    for (int bar = 0; bar < GAME_BARS; ++bar) {
        const Chord& chord = *progression[bar % 4];
        double at = bar * BAR_SECONDS;
        bool full = bar >= 4 && bar < 16;
        // The pad outlasts its bar by 1.6 s, the length of its release, so each chord fades under
        // the swell of the next.
        s.pad(at, chord, BAR_SECONDS + 1.6, 0.38);
        s.bass(at, chord.bass, 0.26);
        if (full) s.bass(at + 4 * kEighth, chord.bass + 12, 0.12);
        arpeggiate(s, bar, chord, full, 0.2);
        percussion(s, bar, full);
    }
    std::vector<Motif> motifs;
    // The instruments above were handed this same random source, so any draws they make also
    // decide which motifs come out.
    for (int i = 0; i < 4; ++i) motifs.push_back(makeMotif(s.noise));
    struct Slot {
        int motif, startDegree;
        std::size_t fromOnset;
    };
    // One slot for each two-bar phrase, so the table needs `GAME_BARS / 2` = 10 entries. A motif
    // of -1 is a rest, and `fromOnset` counts notes, not eighths.
    const Slot slots[] = {{0, 6, 0}, {1, 7, 0}, {0, 6, 0}, {2, 8, 0}, {3, 9, 0},
                          {1, 9, 0}, {2, 8, 0}, {3, 7, 0}, {0, 6, 2}, {-1, 0, 0}};
    for (int p = 0; p < GAME_BARS / 2; ++p) {
        if (slots[p].motif < 0) continue;
        s.phrase(2 * p, motifs[slots[p].motif], slots[p].startDegree, *progression[(2 * p + 1) % 4],
                 0.6, slots[p].fromOnset);
    }
    // Folds the 5 s tail onto the opening and leaves exactly 60 s. It has to precede `master`,
    // which treats the buffer as a closed loop.
    s.out.wrapTail(GAME_SAMPLES);
    master(s.out, true);
    return s.out;
}

SoundBuffer MusicComposer::lobby() {
    const Chord* progression[] = {&kOne, &kFour, &kSix, &kFive, &kOne,  &kFour,
                                  &kSix, &kFive, &kOne, &kFour, &kFive, &kOne};
    constexpr int kBars = 12;
    constexpr double kRing = 4.5;
    Score s((kBars - 1) * BAR_SECONDS + kRing, 0x10bb1e);
    for (int bar = 0; bar < kBars - 1; ++bar) {
        const Chord& chord = *progression[bar];
        double at = bar * BAR_SECONDS;
        s.pad(at, chord, BAR_SECONDS + 1.6, 0.4);
        s.bass(at, chord.bass, 0.26);
        arpeggiate(s, bar, chord, bar >= 2 && bar < 10, 0.2);
        if (bar >= 2 && bar < 10) percussion(s, bar, bar >= 4 && bar < 8);
    }
    std::vector<Motif> motifs;
    for (int i = 0; i < 3; ++i) motifs.push_back(makeMotif(s.noise));
    const int starts[] = {6, 8, 6, 9};
    const int motifOf[] = {0, 1, 0, 2};
    for (int p = 0; p < 4; ++p) {
        int bar = 2 + 2 * p;
        // `bar + 1` is the phrase's second bar, where its last note falls.
        s.phrase(bar, motifs[motifOf[p]], starts[p], *progression[bar + 1], 0.6);
    }
    // The close: a slow strum of the tonic chord under a long high D.
    double end = (kBars - 1) * BAR_SECONDS;
    s.pad(end, kOne, kRing, 0.4);
    s.bass(end, kOne.bass, 0.26);
    for (std::size_t k = 0; k < kOne.arpeggio.size(); ++k) {
        s.koto(end + 0.07 * k, kOne.arpeggio[k], kRing - 0.5, 0.25, 0.55);
    }
    // Enters after the strum, whose last note starts at 0.21 s, and ends at 4.35 s, inside the 4.5
    // s ring.
    s.koto(end + 0.35, 74, kRing - 0.5, 0.45, 0.7);
    master(s.out, false);
    // The fades follow `master` because reverb added afterwards would sound again over the faded
    // end.
    s.out.fadeIn(0.05);
    s.out.fadeOut(2.0);
    return s.out;
}

}  // namespace soundgen
