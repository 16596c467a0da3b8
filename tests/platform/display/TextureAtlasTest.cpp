/*
 * Checks how an atlas turns one picture and an XML descriptor into named textures. Most tests
 * parse the same descriptor over a solid 64 x 64 pixel picture, then look at regions, frames, name
 * lists and failed lookups. Regions and frames are in pixels, texture sizes in units of 2 pixels.
 */
#include <gtest/gtest.h>

#include "platform/display/TextureAtlas.h"

namespace display {
namespace {

// The entries are out of sorted order and mix upper and lower case on purpose of the name test;
// the last has no name and must not turn up in getNames().
const char* kAtlas = R"(<?xml version="1.0" encoding="UTF-8"?>
<TextureAtlas imagePath="Lobby.png">
  <SubTexture name="b_Icon" x="0" y="0" width="40" height="20"/>
  <SubTexture name="A_Icon" x="40" y="0" width="20" height="20" frameX="-2" frameY="-4" frameWidth="24" frameHeight="30"/>
  <SubTexture name="a_Back" x="0" y="20" width="64" height="44"/>
  <SubTexture name="Huge" x="50" y="50" width="500" height="500"/>
  <SubTexture x="1" y="1" width="1" height="1"/>
</TextureAtlas>)";

TEST(TextureAtlasTest, RegionsAndFramesAtTwoPixelsPerUnit) {
    TextureAtlas atlas(Texture::solid(64, 64, 0xFFFFFFFF), kAtlas);
    ASSERT_TRUE(atlas.valid());
    auto plain = atlas.getTexture("b_Icon");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->width(), 20);
    EXPECT_EQ(plain->height(), 10);
    EXPECT_FALSE(plain->hasFrame());
    auto trimmed = atlas.getTexture("A_Icon");
    ASSERT_TRUE(trimmed);
    // 24 x 30 frame pixels give 12 x 15 units; the 20 x 20 region alone would give 10 x 10.
    EXPECT_EQ(trimmed->width(), 12);  // the untrimmed frame
    EXPECT_EQ(trimmed->height(), 15);
    EXPECT_EQ(trimmed->regionPx(), (Rectangle{40, 0, 20, 20}));
    EXPECT_EQ(trimmed->framePx(), (Rectangle{-2, -4, 24, 30}));
    EXPECT_EQ(trimmed->source(), atlas.texture()->source());
    EXPECT_EQ(atlas.getTexture("missing"), nullptr);
}

TEST(TextureAtlasTest, RegionsOutsideThePictureAreCut) {
    TextureAtlas atlas(Texture::solid(64, 64, 0xFFFFFFFF), kAtlas);
    // From 50 only 14 pixels remain to the edge at 64, in both directions.
    EXPECT_EQ(atlas.getTexture("Huge")->regionPx(), (Rectangle{50, 50, 14, 14}));
}

TEST(TextureAtlasTest, NamesByPrefixIgnoreCase) {
    TextureAtlas atlas(Texture::solid(64, 64, 0xFFFFFFFF), kAtlas);
    // Sorting by character code would put A_Icon and Huge first.
    EXPECT_EQ(atlas.getNames(), (std::vector<std::string>{"a_Back", "A_Icon", "b_Icon", "Huge"}));
    // Case is ignored for the order only: a_Back does not match the prefix.
    EXPECT_EQ(atlas.getNames("A_"), std::vector<std::string>{"A_Icon"});
}

TEST(TextureAtlasTest, DescriptorsThatAreNoAtlas) {
    EXPECT_EQ(TextureAtlas::imagePathOf(kAtlas), "Lobby.png");
    EXPECT_EQ(TextureAtlas::imagePathOf("<font/>"), "");
    EXPECT_EQ(TextureAtlas::imagePathOf("not xml <"), "");
    TextureAtlas broken(Texture::solid(4, 4, 0), "<TextureAtlas");
    EXPECT_FALSE(broken.valid());
    EXPECT_EQ(broken.getTexture("b_Icon"), nullptr);
}

}  // namespace
}  // namespace display
