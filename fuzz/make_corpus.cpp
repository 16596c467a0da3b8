// Writes the seed corpus of every fuzz target: small, valid examples of what each reader meets,
// made with the program's own writers. Run from the fuzz build:
//     build-fuzz/fuzz/fuzz_make_corpus fuzz/corpus
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/codec/AmfTyped.h"
#include "platform/codec/AmfWriter.h"
#include "platform/codec/Deflate.h"

namespace fs = std::filesystem;

namespace {

fs::path root;

// The other two overloads end here. The target's folder is made when needed, and a seed already
// there under the same name is overwritten.
void write(const std::string& target, const std::string& name, const void* data, std::size_t n) {
    fs::create_directories(root / target);
    std::ofstream(root / target / name, std::ios::binary)
        .write(static_cast<const char*>(data), static_cast<std::streamsize>(n));
}
void write(const std::string& target, const std::string& name, const std::vector<std::uint8_t>& b) {
    write(target, name, b.data(), b.size());
}
void write(const std::string& target, const std::string& name, const std::string& s) {
    write(target, name, s.data(), s.size());
}

// Paints a w by h test image and returns it as encoded by save, which receives the surface and an
// in-memory stream. save must leave the stream open, because its position is read afterwards to
// learn the encoded length.
template <class Save>
std::string picture(int w, int h, Save save) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y) {
        // pitch counts bytes and may exceed w * 4, so the row offset is added to a byte pointer
        // before the cast to pixels.
        auto* row =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
        // Opaque, with red growing along x and green along y: pixel (3, 2) is 0xFF785080.
        for (int x = 0; x < w; ++x) row[x] = 0xFF000000u | (x * 40u) << 16 | (y * 40u) << 8 | 0x80;
    }
    // The memory stream cannot grow, so the buffer is sized up front: the raw pixels plus 4096
    // bytes for format overhead, 4144 for a 4 by 3 picture.
    std::string bytes(static_cast<std::size_t>(w) * h * 4 + 4096, '\0');
    SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    save(s, rw);
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return bytes;
}

/// Four tiles side by side on one layer: the smallest level a board is dealt from.
MahjongLevelPtr smallLevel() {
    auto level = std::make_shared<MahjongLevel>();
    level->name = "LevelEasy1";
    level->totalTiles = 4;
    level->uniqueTiles = 2;
    level->width = 8;
    level->height = 2;
    level->layers = 1;
    level->difficulty = 1;
    level->identifier = 1;
    // Indexed by layer, row and column; the sizes must agree with layers, height and width above.
    level->map = {{std::vector<int>(8, 0), std::vector<int>(8, 0)}};
    for (int x = 0; x < 8; x += 2) level->map[0][0][x] = 1;
    return level;
}

// Builds one encoded example per record type. main names them by position, so a record added,
// removed or moved here needs the same change in its names array.
std::vector<std::vector<std::uint8_t>> records() {
    std::vector<std::vector<std::uint8_t>> out;
    out.push_back(amf::toBytes(*smallLevel()));

    SavedGameStoredData saved;
    saved.level = 1;
    saved.difficulty = 1;
    saved.timeLeft = 0.5;
    saved.gameState = std::make_shared<GameState>();
    saved.gameState->currentLevel = smallLevel();
    saved.gameState->board = std::make_shared<MahjongBoard>();
    // A failure to deal is only reported: the record is still encoded and pushed, which keeps the
    // later ones lined up with their names.
    try {
        saved.gameState->board->setLevelAndGenerateBoard(saved.gameState->currentLevel);
    } catch (const std::exception& e) {
        std::cerr << "no board in the saved match seed: " << e.what() << "\n";
    }
    out.push_back(amf::toBytes(saved));

    PlayerInfoStoredData player;
    player.unlockedLevels = {{1, 3}, {2, 1}};
    player.levelScore = {{1, {1200, 900}}};
    player.levelStars = {{1, {3, 2}}};
    out.push_back(amf::toBytes(player));

    Campain campain;
    campain.id = "7";
    campain.crossPromotionEnum = "DIRECT_LINK";
    campain.imageURL = "https://img.test/a.png";
    campain.maxVisualization = 3;
    campain.updateDateToShow = 1.7e12;
    out.push_back(amf::toBytes(campain));

    runtime::BitmapData bitmap;
    bitmap.width = 2;
    bitmap.height = 2;
    bitmap.argb = {0xFF112233, 0x80FFFFFF, 0x00000000, 0xFFFF0000};
    out.push_back(amf::toBytes(ImageCache::fromBitmapData(bitmap)));

    SmartAdModel model;
    model.bannerTagsInGameSP = {"ad-unit-1"};
    model.parameters.bannerAttributeConfig =
        std::vector<BannerAttributeConfig>{{"1", "fullscreen_fat_finger", "d"}};
    out.push_back(amf::toBytes(model));
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz_make_corpus <corpus folder>\n";
        return 2;
    }
    root = argv[1];
    // Done before anything is encoded, as the record-reading targets do before they decode.
    fuzzsupport::registerRecordAliases();

    // AMF3: plain values, references and each record.
    auto list = std::make_shared<amf::Array>();
    // AMF3 can write the second "text" as a reference to the first.
    list->dense = {amf::Value(1),
                   amf::Value(2.5),
                   amf::Value(std::string("text")),
                   amf::Value(std::string("text")),
                   amf::Value(true),
                   amf::Value()};
    write("amf3", "list", amf::encode(amf::Value(list)));
    write("amf3", "object",
          amf::encode(amf::Value(amf::Object::anonymous(
              {{"installationDate", 1.7e12}, {"installDataSent", false}, {"attemptNumber", 3}}))));
    // 2^28 - 1, the largest value that AMF3's 29-bit signed integer holds.
    write("amf3", "integer", amf::encode(amf::Value(268435455)));

    const auto typed = records();
    const char* names[] = {"level", "saved-match", "player", "campaign", "picture", "ad-model"};
    for (std::size_t i = 0; i < typed.size(); ++i) {
        write("typed_records", names[i], typed[i]);
        write("inflate", names[i], codec::deflateRaw(typed[i]));
    }
    write("amf3", "saved-match", typed[1]);

    // Holds a comment line, a byte order mark that is not at the start of the text, a backslash
    // followed by n rather than a real line break, an empty value and a line with no key.
    const std::string locale =
        "#EN\n\xEF\xBB\xBFgame.title = Mahjong\n"
        "game.ratebox.title = Rate {0}\\nnow\nempty =\n= no key\n";
    write("locale", "en", locale);
    write("locale", "crlf", std::string("a = b\r\nc=d=e\r\n\tkey\t=\ttext\t\r\n"));
    write("locale", "utf8", std::string("ja = \xE3\x81\x93\xE3\x82\x93\xE3\x81\xAB\xE3\x81\xA1\n"));

    // active appears both as true and as 1, and some numbers are quoted text such as "35.9", so
    // the reader meets loosely typed values too.
    write(
        "json", "ad-configuration",
        std::string(
            R"({"environment":"QA","s3MobileBannerConfiguration":{"configurationVersion":3,)"
            R"("parameters":[{"countryISO2":"BR","bannerAttributeConfig":[{"attribute":"fullscreen_fat_finger","value":1}]}],)"
            R"("banners":[{"bannerType":"STANDARD","tagsGroup":[{"groupName":"INGAME_SP","active":true,)"
            R"("tags":[{"criteriaValue":"30","tagValueList":[{"network":"ADX","value":"a"},{"network":"FACEBOOK","value":"f"}]}]}]},)"
            R"({"bannerType":"MEDIUM_RECTANGLE","tagsGroup":[{"active":1,"tags":[{"displayProbability":"35.9"}]}]}]}})"));
    // lastUpdate is 2^32 + 12, beyond 32 bits, so it gives the JSON target's clampToInt call a
    // value to clamp.
    write(
        "json", "campaign",
        std::string(
            R"({"campaignId":7,"crossPromotionTypeEnum":"DIRECT_LINK","displayInterval":2,)"
            R"("crossPromotionValue":"market://details?id=x","imageURL":"https://img.test/a.png",)"
            R"("maxVisualization":3,"lastUpdate":4294967308})"));
    write(
        "json", "rateprompt",
        std::string(
            R"({"launches":2,"events":0,"firstUse":1.7e12,"lastAsked":0,"rated":false,"never":false})"));
    write("json", "settings",
          std::string(R"({"crosspromotionHost":"https://promo.test","admobBannerTag":["a","b"]})"));

    // The final 0 tells SDL_image not to close the stream, which picture still needs.
    write("picture", "png",
          picture(4, 3, [](SDL_Surface* s, SDL_RWops* rw) { IMG_SavePNG_RW(s, rw, 0); }));
    write("picture", "jpeg",
          picture(8, 8, [](SDL_Surface* s, SDL_RWops* rw) { IMG_SaveJPG_RW(s, rw, 0, 70); }));
    // The length is passed because the data holds zero bytes; without it the string would end
    // after the first 7 of the 43.
    write("picture", "gif",
          std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff"
                      "\x21\xf9\x04\x00\x00\x00\x00\x00\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00"
                      "\x02\x02\x44\x01\x00\x3b",
                      43));
    std::cout << "corpus written to " << root << "\n";
    return 0;
}
