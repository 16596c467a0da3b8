/*
 * Checks the game's sound files on disk and then plays each listed one through the real mixer. One
 * table of expected sounds drives three of the tests, while the looping music has a test of its
 * own. Samples come through a small WAV reader that keeps one channel scaled to [-1, 1], so the
 * levels compared here are fractions of full scale. Apart from the mixer test, which opens and
 * closes the audio output, the tests only read files.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sound/Mixer.h"
#include "platform/sound/MixerSoundLoader.h"

namespace {

/// Every sound the game asks for, by the folder that must hold it.
struct Expected {
    const char* folder;
    const char* name;
    double minSeconds, maxSeconds;
};

// A row added here is picked up by the three table-driven tests; the one on resting ends leaves
// out the name "game".
const Expected kSounds[] = {
    {"lobby-sound", "lobby", 30, 40},  {"lobby-sound", "botao", 0.03, 0.5},
    {"sounds", "dica", 0.2, 3},        {"sounds", "highlight", 0.2, 3},
    {"sounds", "ice", 0.3, 3},         {"sounds", "wood_stick_hit_log_soft", 0.05, 1},
    {"sounds", "undo", 0.1, 2},        {"sounds", "estrela2", 0.3, 3},
    {"sounds", "closePopup", 0.05, 1}, {"sounds", "openPopup", 0.05, 1},
    {"sounds", "win", 0.8, 4},         {"sounds", "game", 55, 65},
};

struct Wav {
    int rate = 0;
    int channels = 0;
    int bits = 0;
    std::vector<double> samples;  // first channel, in [-1, 1]
    // One sample is kept per frame, whatever the channel count, so 44100 samples at rate 22050
    // last 2 s. Rate 0, as in an empty result, gives 0 instead of a division by zero.
    double seconds() const { return rate ? samples.size() / static_cast<double>(rate) : 0; }
};

// Reads a little-endian number by starting at its highest byte: bytes 0x10 0x27 give 0x2710, or
// 10000.
std::uint32_t le(const std::vector<unsigned char>& b, std::size_t at, int size) {
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = (v << 8) | b[at + i];
    return v;
}

/// Reads a PCM WAV file; an empty result when it is not one.
Wav readWav(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
    Wav wav;
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF") return wav;
    // Chunks begin after the 12-byte RIFF header, each with a 4-byte id and a 4-byte size before
    // its body.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        std::string id(b.begin() + at, b.begin() + at + 4);
        std::size_t size = le(b, at + 4, 4);
        std::size_t body = at + 8;
        // A chunk that claims more bytes than remain ends the walk; what was read before it is
        // kept.
        if (body + size > b.size()) break;
        // Format tag 1 is PCM. With another tag, bits and channels stay 0, so the data branch is
        // passed over and samples stays empty.
        if (id == "fmt " && le(b, body, 2) == 1) {
            wav.channels = le(b, body + 2, 2);
            wav.rate = le(b, body + 4, 4);
            wav.bits = le(b, body + 14, 2);
        } else if (id == "data" && wav.bits == 16 && wav.channels > 0) {
            // One frame per turn: 16-bit stereo steps 4 bytes and reads the first 2.
            for (std::size_t i = body; i + 2 <= body + size; i += 2 * wav.channels) {
                // The cast restores the sign: 0xFFFF becomes -1, not 65535, and 0x8000 ends as
                // -1.0.
                wav.samples.push_back(static_cast<std::int16_t>(le(b, i, 2)) / 32768.0);
            }
        }
        // RIFF pads chunks of odd size to an even length, so a body of 5 bytes moves on by 6.
        at = body + size + (size & 1);
    }
    return wav;
}

std::filesystem::path soundPath(const Expected& e) {
    return std::filesystem::path(MAHJONG_DEFAULT_ASSET_DIR) / e.folder /
           (std::string(e.name) + ".wav");
}

// count must not be 0, and from + count must not pass the end of s.
double rms(const std::vector<double>& s, std::size_t from, std::size_t count) {
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i) sum += s[i] * s[i];
    return std::sqrt(sum / count);
}

TEST(GeneratedSoundsTest, EverySoundIsThereAudibleAndUnclipped) {
    for (const auto& e : kSounds) {
        SCOPED_TRACE(e.name);
        Wav wav = readWav(soundPath(e));
        ASSERT_FALSE(wav.samples.empty()) << soundPath(e);
        EXPECT_EQ(wav.bits, 16);
        EXPECT_TRUE(wav.rate == 22050 || wav.rate == 44100) << wav.rate;
        EXPECT_GE(wav.seconds(), e.minSeconds);
        EXPECT_LE(wav.seconds(), e.maxSeconds);
        double peak = 0;
        for (double s : wav.samples) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.2) << "too quiet";
        EXPECT_LT(peak, 0.98) << "clipped or at the edge of clipping";
        // A single loud click would satisfy the peak limit, so the level over the whole file is
        // checked too.
        EXPECT_GT(rms(wav.samples, 0, wav.samples.size()), 0.01) << "nearly silent";
    }
}

TEST(GeneratedSoundsTest, SoundsPlayedOnceStartAndEndAtRest) {
    for (const auto& e : kSounds) {
        if (std::string(e.name) == "game") continue;
        SCOPED_TRACE(e.name);
        Wav wav = readWav(soundPath(e));
        ASSERT_FALSE(wav.samples.empty());
        // A jump between silence and a distant value is heard as a click; 0.01 allows about 327 of
        // 32768.
        EXPECT_LT(std::abs(wav.samples.front()), 0.01);
        EXPECT_LT(std::abs(wav.samples.back()), 0.01);
    }
}

TEST(GeneratedSoundsTest, TheGameMusicLoopsWithoutASeam) {
    Wav wav = readWav(std::filesystem::path(MAHJONG_DEFAULT_ASSET_DIR) / "sounds" / "game.wav");
    const auto& s = wav.samples;
    ASSERT_GT(s.size(), 44100u);
    std::vector<double> steps;
    for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    std::sort(steps.begin(), steps.end());
    // The 95th percentile: only about one step in twenty inside the piece is larger.
    double typical = steps[steps.size() * 95 / 100];
    // On a repeat the first sample follows the last, so this is the step heard at the seam.
    double seam = std::abs(s.front() - s.back());
    EXPECT_LE(seam, typical);

    // Nor does the level fade out before the seam or burst in after it: the half seconds on
    // either side stay near the piece's usual level.
    std::size_t window = wav.rate / 2;
    std::vector<double> levels;
    // A remainder shorter than a window is left out, which is why the end is measured separately
    // below.
    for (std::size_t at = 0; at + window <= s.size(); at += window) {
        levels.push_back(rms(s, at, window));
    }
    std::vector<double> sorted = levels;
    std::sort(sorted.begin(), sorted.end());
    // The median, so a few very loud or quiet passages do not move it.
    double usual = sorted[sorted.size() / 2];
    for (double edge : {levels.front(), rms(s, s.size() - window, window)}) {
        EXPECT_GT(edge, usual * 0.5);
        EXPECT_LT(edge, usual * 2.5);
    }
}

TEST(GeneratedSoundsTest, EverySoundPlaysThroughTheMixer) {
    // Must come before the mixer opens. The final 0 keeps a driver already set in the environment.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_TRUE(sound::Mixer::open());
    for (const auto& e : kSounds) {
        SCOPED_TRACE(e.name);
        auto asset = sound::MixerSoundLoader::load(soundPath(e).string());
        ASSERT_NE(asset, nullptr);
        EXPECT_NEAR(asset->lengthMs() / 1000, readWav(soundPath(e)).seconds(), 0.01);
        auto playback = asset->play(0, 1000);
        ASSERT_NE(playback, nullptr);
        EXPECT_TRUE(playback->playing());
    }
    sound::Mixer::close();
}

}  // namespace
