/*
 * Checks the recorder that takes the place of real sound in tests: it hands out sounds by name and
 * writes starts, volume changes and stops as text lines, which a test can compare as one list.
 */
#include <gtest/gtest.h>

#include "support/doubles/RecordingSoundPlayback.h"
#include "support/doubles/SoundRecorder.h"

namespace sound {
namespace {

using Lines = std::vector<std::string>;

TEST(SoundRecorderTest, TheLoaderRegistersEachFileByItsName) {
    SoundRecorder recorder;
    auto loader = recorder.loader();
    auto ice = loader("assets/sounds/ice.wav");
    EXPECT_EQ(recorder.getSound("ice"), ice);
    EXPECT_EQ(recorder.getSound("ice.wav"), nullptr);
    // The folder and the extension are dropped from the key, so another path ending in "ice" gives
    // the same object.
    EXPECT_EQ(loader("elsewhere/ice.ogg"), ice);
}

TEST(SoundRecorderTest, LogsWhatAPlayerWouldHear) {
    SoundRecorder recorder;
    auto lobby = recorder.add("lobby");
    auto game = recorder.add("game");
    auto effect = recorder.add("botao")->play(120, 2);
    auto first = lobby->playMusic();
    first->setVolume(0.15);
    auto second = game->playMusic(0, 5);
    second->stop();
    // The second stop adds no line to the log. Nor does the new music log a stop for the music it
    // ends.
    second->stop();
    EXPECT_EQ(recorder.log, (Lines{"play botao x2 @120", "music lobby x1", "volume lobby 0.15",
                                   "music game x5", "stop game"}));
    EXPECT_DOUBLE_EQ(effect->volume(), 1.0);
    EXPECT_DOUBLE_EQ(second->volume(), 0.0);
    EXPECT_FALSE(first->playing());  // ended by the next music
    EXPECT_TRUE(effect->playing());
}

TEST(SoundRecorderTest, WithoutADeviceNothingPlays) {
    SoundRecorder recorder;
    recorder.deviceAvailable = false;
    EXPECT_EQ(recorder.add("win")->play(), nullptr);
    EXPECT_TRUE(recorder.log.empty());
}

}  // namespace
}  // namespace sound
