/*
 * Exercises sound loading and playback through a real SDL_mixer device, normally opened on SDL's
 * dummy driver so that no hardware is needed. The fixture opens the mixer, writes a half-second
 * tone into a temporary folder and closes the mixer after each test. The tests load that tone,
 * start it as an effect or as music, and keep the handles they get back. Results are read both
 * from the handles and from SDL_mixer's own channel volumes, which shows whether a stale handle
 * still reaches a channel that has passed to another sound.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound/Mixer.h"
#include "platform/sound/MixerSoundLoader.h"
#include "platform/sound/MixerSoundPlayback.h"
#include "support/TestSupport.h"

namespace sound {
namespace {

constexpr int kLoopsForEver = 100000;  // keeps a sound busy however slow the test runs

/// Writes a mono 16-bit sine tone as a WAV file.
void writeTone(const std::string& path, double seconds, int rate = 22050) {
    // Half a second at 22050 Hz gives 11025 frames. A mono 16-bit frame takes two bytes, so the
    // samples fill 22050 bytes.
    auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::vector<char> bytes;
    // Puts the low byte first, as WAV needs, whatever the byte order of the machine: put(0x1234,
    // 2) appends 0x34, then 0x12.
    auto put = [&bytes](std::uint32_t v, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto tag = [&bytes](const char* t) { bytes.insert(bytes.end(), t, t + 4); };
    tag("RIFF");
    // This size counts what follows the field: 36 bytes of headers plus the samples, 22086 for the
    // half-second tone.
    put(36 + frames * 2, 4);
    tag("WAVE");
    tag("fmt ");
    // The format chunk is 16 bytes long: PCM, one channel, the rate, bytes per second, bytes per
    // frame and bits per sample.
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        // A step of 0.1 radian per frame is about 351 Hz at 22050 Hz, and the peak of 8000 fits
        // easily in 16 bits.
        auto s = static_cast<std::int16_t>(8000 * std::sin(i * 0.1));
        put(static_cast<std::uint16_t>(s), 2);
    }
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // test loads it.
    std::ofstream(path, std::ios::binary).write(bytes.data(), bytes.size());
}

int channelVolume(int channel) {
    // For Mix_Volume, -1 is a query: it returns the current volume and changes nothing.
    return Mix_Volume(channel, -1);
}

class MixerSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument, 0, keeps a driver that the environment already names. This has to
        // come before the mixer opens, because SDL reads the variable when it starts audio.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_TRUE(Mixer::open());
        writeTone(tonePath, 0.5);
    }
    // A test may have closed the mixer itself, so close must also accept a second call.
    void TearDown() override { Mixer::close(); }

    std::shared_ptr<SoundAsset> tone() { return MixerSoundLoader::load(tonePath); }

    // Must stay above tonePath: members are built in order of declaration, and tonePath's
    // initialiser uses this folder.
    testsupport::TempStorage dir;
    std::string tonePath = (dir.dir() / "tone.wav").string();
};

TEST_F(MixerSoundTest, LoadsAWavWithItsLength) {
    auto sound = tone();
    ASSERT_NE(sound, nullptr);
    EXPECT_NEAR(sound->lengthMs(), 500, 1);
}

TEST_F(MixerSoundTest, UnreadableFilesGiveNoSoundAndALogLine) {
    std::ofstream(dir.dir() / "junk.wav") << "not a sound at all";
    for (const char* name : {"missing.wav", "junk.wav"}) {
        SCOPED_TRACE(name);
        // A new capture for each file, so the line logged for the first cannot satisfy the check
        // for the second.
        testsupport::ConsoleCapture console;
        EXPECT_EQ(MixerSoundLoader::load((dir.dir() / name).string()), nullptr);
        EXPECT_TRUE(console.contains("[Sound] cannot read"));
    }
}

TEST_F(MixerSoundTest, EffectsNeverTakeTheMusicChannel) {
    auto musicSound = tone();
    auto music = musicSound->playMusic(0, kLoopsForEver);
    ASSERT_NE(music, nullptr);
    // A volume unlike the effects' full one, so the last check can tell whether an effect touched
    // the music channel.
    music->setVolume(0.15);
    auto effect = tone();
    std::vector<std::shared_ptr<SoundPlayback>> effects;
    // Asks for more effects than there are channels. One channel is kept for music, so CHANNELS -
    // 1 calls succeed and the other five give null.
    for (int i = 0; i < Mixer::CHANNELS + 4; ++i) {
        if (auto p = effect->play(0, kLoopsForEver)) effects.push_back(p);
    }
    EXPECT_EQ(effects.size(), static_cast<std::size_t>(Mixer::CHANNELS - 1));
    for (const auto& e : effects) {
        EXPECT_NE(std::static_pointer_cast<MixerSoundPlayback>(e)->channel(), Mixer::MUSIC_CHANNEL);
        EXPECT_EQ(channelVolume(std::static_pointer_cast<MixerSoundPlayback>(e)->channel()),
                  MIX_MAX_VOLUME);
    }
    EXPECT_TRUE(music->playing());
    // 0.15 of SDL_mixer's maximum of 128 is 19.2, which rounds to 19.
    EXPECT_EQ(channelVolume(Mixer::MUSIC_CHANNEL), std::lround(0.15 * MIX_MAX_VOLUME));
}

TEST_F(MixerSoundTest, MusicStartsSilentAndANewMusicEndsTheOld) {
    auto sound = tone();
    auto first = sound->playMusic(0, kLoopsForEver);
    ASSERT_NE(first, nullptr);
    // Music is started at volume 0, so it stays inaudible until the caller sets a volume.
    EXPECT_DOUBLE_EQ(first->volume(), 0);
    EXPECT_EQ(channelVolume(Mixer::MUSIC_CHANNEL), 0);
    first->setVolume(0.5);
    auto second = sound->playMusic(0, kLoopsForEver);
    ASSERT_NE(second, nullptr);
    second->setVolume(0.25);
    EXPECT_FALSE(first->playing());
    EXPECT_TRUE(second->playing());
    // The old handle no longer reaches the channel.
    first->setVolume(1.0);
    first->stop();
    EXPECT_TRUE(second->playing());
    EXPECT_EQ(channelVolume(Mixer::MUSIC_CHANNEL), std::lround(0.25 * MIX_MAX_VOLUME));
}

TEST_F(MixerSoundTest, AStoppedEffectDoesNotReachTheSoundThatReusedItsChannel) {
    auto sound = tone();
    auto old = std::static_pointer_cast<MixerSoundPlayback>(sound->play(0, kLoopsForEver));
    ASSERT_NE(old, nullptr);
    old->setVolume(0.1);
    old->stop();
    EXPECT_FALSE(old->playing());
    auto reused = std::static_pointer_cast<MixerSoundPlayback>(sound->play(0, kLoopsForEver));
    ASSERT_NE(reused, nullptr);
    // The stopped handle still reports its channel number. Both handles must name the same channel
    // here, or the checks below would prove nothing about reuse.
    EXPECT_EQ(reused->channel(), old->channel());
    EXPECT_EQ(channelVolume(reused->channel()), MIX_MAX_VOLUME);
    old->setVolume(0);
    old->stop();
    EXPECT_TRUE(reused->playing());
    EXPECT_EQ(channelVolume(reused->channel()), MIX_MAX_VOLUME);
}

TEST_F(MixerSoundTest, VolumeIsClampedAndStopIsIdempotent) {
    auto sound = tone();
    auto p = sound->play(0, kLoopsForEver);
    ASSERT_NE(p, nullptr);
    // Each pair is the volume written and the volume read back. NaN compares false with
    // everything, so a plain range check can let it through; it has to end as silence.
    const double cases[][2] = {{1.5, 1.0}, {-0.5, 0.0}, {NAN, 0.0}, {0.5, 0.5}};
    for (const auto& c : cases) {
        p->setVolume(c[0]);
        EXPECT_DOUBLE_EQ(p->volume(), c[1]) << c[0];
    }
    p->stop();
    p->stop();
    EXPECT_FALSE(p->playing());
}

TEST_F(MixerSoundTest, StartsLaterOrNotAtAllPastTheEnd) {
    auto sound = tone();
    EXPECT_NE(sound->play(250, 1), nullptr);
    // Starting exactly at the length, 500 ms, already counts as past the end and gives null, not a
    // playback with nothing left.
    EXPECT_EQ(sound->play(500, 1), nullptr);
    EXPECT_EQ(sound->play(10000, 1), nullptr);
}

TEST_F(MixerSoundTest, WithoutADeviceSoundsLoadButNeverPlay) {
    auto playing = tone();
    auto held = playing->playMusic(0, kLoopsForEver);
    Mixer::close();
    // Closing the device ends the playback, and the handle that outlives it must still accept
    // calls.
    EXPECT_FALSE(held->playing());
    held->setVolume(0.3);
    held->stop();

    auto sound = tone();
    ASSERT_NE(sound, nullptr);
    EXPECT_NEAR(sound->lengthMs(), 500, 1);
    EXPECT_EQ(sound->play(0, 1), nullptr);
    EXPECT_EQ(sound->playMusic(0, 1), nullptr);
    EXPECT_EQ(MixerSoundLoader::load((dir.dir() / "missing.wav").string()), nullptr);
}

TEST_F(MixerSoundTest, DroppingASoundEndsItsPlaybacks) {
    auto sound = tone();
    auto p = sound->play(0, kLoopsForEver);
    ASSERT_TRUE(p->playing());
    // The playback handle does not keep the sound going: once the asset is released, it reports
    // that it has stopped.
    sound.reset();
    EXPECT_FALSE(p->playing());
}

TEST_F(MixerSoundTest, ASoundLoadedBeforeTheDeviceClosedStaysSafe) {
    auto sound = tone();
    Mixer::close();
    EXPECT_EQ(sound->play(0, 1), nullptr);
    // Here the sound is freed after its device has closed, the reverse of the usual order. Opening
    // again shows that the mixer still works afterwards.
    sound.reset();
    EXPECT_TRUE(Mixer::open());
}

TEST(MixerDriversTest, TheSoundServersComeBeforeTheRawDeviceUnlessTheUserChose) {
    const std::string drivers = Mixer::audioDrivers(nullptr);
    // rfind with position 0 can match at the start alone, so this is a prefix test.
    EXPECT_EQ(drivers.rfind("pipewire,pulseaudio,", 0), 0u) << drivers;
    EXPECT_NE(drivers.find("alsa"), std::string::npos) << "the raw device stays a choice";
    EXPECT_EQ(Mixer::audioDrivers(""), drivers);
    // A driver the user names is passed on unchanged, and so is a list of several.
    EXPECT_EQ(Mixer::audioDrivers("dummy"), "dummy");
    EXPECT_EQ(Mixer::audioDrivers("alsa,disk"), "alsa,disk");
}

}  // namespace
}  // namespace sound
