/*
 * Decodes the level records packaged with the app and hands them out in two forms. Building the
 * single provider registers the AMF classes first, then decodes the records of the three
 * difficulties into lists, keeping each level without its map. getLevels returns those lists
 * themselves, so a lock flag that a caller sets on an entry is seen by later readers. getLevel
 * decodes the asset again to get the map back and copies the kept lock flag onto the new object.
 * Level numbers start at 1, list indexes at 0.
 */
#include "mahjong/model/game/impl/EmbeddedLevelProvider.h"

#include <stdexcept>
#include <vector>

#include "mahjong/assets/EmbeddedLevels.h"
#include "mahjong/model/game/MahjongDifficulty.h"
#include "platform/codec/AmfTyped.h"
#include "platform/codec/Deflate.h"
#include "platform/runtime/Console.h"

namespace {

void registerLevelAliases() {
    auto& registry = amf::ClassRegistry::instance();
    registry.registerClass<MahjongLevel>();
    // Lists inside a map may be arrays or vectors of unsigned integers; both read the same.
    registry.registerClass<std::vector<int>>("Array");
    registry.registerClass<std::vector<unsigned>>("VectorUint");
}

}  // namespace

EmbeddedLevelProvider& EmbeddedLevelProvider::instance() {
    static EmbeddedLevelProvider provider{Token{}};
    return provider;
}

EmbeddedLevelProvider::EmbeddedLevelProvider() {
    throw std::logic_error(
        "EmbeddedLevelProvider is a singleton; use EmbeddedLevelProvider.instance instead of "
        "creating it manually");
}

EmbeddedLevelProvider::EmbeddedLevelProvider(Token) {
    load();
}

std::string EmbeddedLevelProvider::assetName(int difficulty, int level) {
    switch (difficulty) {
        case MahjongDifficulty::EASY:
            return "LevelEasy" + std::to_string(level);
        case MahjongDifficulty::MEDIUM:
            return "LevelMedium" + std::to_string(level);
        case MahjongDifficulty::HARD:
            return "LevelHard" + std::to_string(level);
        default:
            return "Level?" + std::to_string(level);
    }
}

MahjongLevelPtr EmbeddedLevelProvider::decodeAsset(const std::string& name) {
    auto bytes = EmbeddedLevels::find(name);
    if (bytes.empty()) throw std::runtime_error("level asset " + name + " is missing");
    try {
        // The second argument bounds the inflated size at 1 MiB. Only codec errors are reworded
        // with the asset name; other exceptions pass through unchanged.
        return std::make_shared<MahjongLevel>(
            amf::fromBytes<MahjongLevel>(codec::inflateRaw(bytes, 1u << 20)));
    } catch (const codec::CodecError& e) {
        throw std::runtime_error("level asset " + name + " cannot be decoded: " + e.what());
    }
}

void EmbeddedLevelProvider::load() {
    registerLevelAliases();
    struct Batch {
        int difficulty;
        int count;
        LevelList& list;
        const char* label;
    };
    // Each batch refers to the list behind the member's shared pointer, so filling a batch fills
    // what getLevels later returns.
    Batch batches[] = {{MahjongDifficulty::EASY, EASY_COUNT, *easyLevels_, "easy levels: "},
                       {MahjongDifficulty::MEDIUM, MEDIUM_COUNT, *mediumLevels_, "medium levels: "},
                       {MahjongDifficulty::HARD, HARD_COUNT, *hardLevels_, "hard levels: "}};
    for (auto& batch : batches) {
        batch.list.reserve(static_cast<std::size_t>(batch.count));
        for (int n = 1; n <= batch.count; ++n) {
            MahjongLevelPtr level = decodeAsset(assetName(batch.difficulty, n));
            // Difficulty and number come from the place in this loop, not from the decoded record.
            // getLevel relies on them to build the asset name again.
            level->difficulty = batch.difficulty;
            level->identifier = n;
            level->map.clear();
            // clear() alone keeps the vector's capacity; this asks for that memory to be given
            // back.
            level->map.shrink_to_fit();
            batch.list.push_back(level);
        }
    }
    for (auto& batch : batches) {
        runtime::Console::log(batch.label + std::to_string(batch.list.size()));
    }
}

std::shared_ptr<LevelList> EmbeddedLevelProvider::getLevels(unsigned difficulty) {
    switch (difficulty) {
        case MahjongDifficulty::EASY:
            return easyLevels_;
        case MahjongDifficulty::MEDIUM:
            return mediumLevels_;
        case MahjongDifficulty::HARD:
            return hardLevels_;
        default:
            return nullptr;
    }
}

MahjongLevelPtr EmbeddedLevelProvider::getLevel(unsigned difficulty, unsigned level) {
    if (level == 0) throw std::invalid_argument("Level must be an integer greater than 0");
    std::shared_ptr<LevelList> list = getLevels(difficulty);
    if (!list || level > list->size()) return nullptr;
    // Level 60 of easy sits at index 59 and decodes "LevelEasy60"; level 61 has already returned
    // null, because the list holds 60.
    const MahjongLevelPtr& kept = (*list)[level - 1];
    MahjongLevelPtr fresh = decodeAsset(assetName(kept->difficulty, kept->identifier));
    fresh->difficulty = kept->difficulty;
    fresh->identifier = kept->identifier;
    // The new object knows nothing of the player's progress, so the lock flag has to be carried
    // over from the kept one.
    fresh->locked = kept->locked;
    return fresh;
}
