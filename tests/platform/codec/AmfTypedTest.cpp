// Typed records through AMF3: aliases, member mapping, sharing, conversions and misfits.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/codec/AmfTyped.h"
#include "platform/codec/Deflate.h"

namespace {

// The initializers matter: a member missing from the input keeps them. Records hold tiles through
// TilePtr, so one tile can be seen from several places.
struct Tile {
    static constexpr const char* kAmfAlias = "test.model::Tile";
    int value = 0;
    int layer = 0;
    template <class V>
    void amfFields(V& v) {
        // The visitor receives each wire name with a reference to the member, so this one list of
        // fields serves both writing and reading.
        v("value", value);
        v("layer", layer);
    }
};
using TilePtr = std::shared_ptr<Tile>;

// Points at tiles rather than holding copies, so a tile that is also in a list can come back as
// the same object.
struct Move {
    static constexpr const char* kAmfAlias = "test.model::Move";
    TilePtr first;
    TilePtr second;
    double points = 0;
    template <class V>
    void amfFields(V& v) {
        v("first", first);
        v("second", second);
        v("points", points);
    }
};

// Gathers the member kinds the mapping handles: scalars, nested lists, shared objects, maps, an
// optional and an untyped value. A new member changes the sealed count that a test below expects.
struct Everything {
    static constexpr const char* kAmfAlias = "test.model::Everything";
    bool flag = false;
    int count = 0;
    unsigned total = 0;
    std::int64_t stamp = 0;
    double ratio = 0;
    std::string label;
    std::vector<std::vector<std::vector<TilePtr>>> grid;
    std::vector<TilePtr> tiles;
    std::vector<TilePtr> freeTiles;
    std::vector<std::shared_ptr<Move>> moves;
    std::map<int, std::vector<double>> scores;
    std::map<int, std::vector<int>> stars;
    std::optional<int> maybe;
    amf::Value extra;
    template <class V>
    void amfFields(V& v) {
        // The order of these calls is the order of the sealed members on the wire, so "flag" comes
        // first.
        v("flag", flag);
        v("count", count);
        v("total", total);
        v("stamp", stamp);
        v("ratio", ratio);
        v("label", label);
        v("grid", grid);
        // ListKind::Vector selects a typed AMF vector; grid above has no kind given and is written
        // as a plain array.
        v("tiles", tiles, amf::ListKind::Vector);
        v("freeTiles", freeTiles, amf::ListKind::Vector);
        v("moves", moves, amf::ListKind::Vector);
        // For a map, the kind applies to the lists stored as values; the map itself becomes a
        // dictionary.
        v("scores", scores, amf::ListKind::Vector);
        v("stars", stars, amf::ListKind::Vector);
        v("maybe", maybe);
        v("extra", extra);
    }
};

/// Registered by one test under two aliases in turn.
struct Realiased {
    int n = 0;
    template <class V>
    void amfFields(V& v) {
        v("n", n);
    }
};

// Has no alias and is not registered, so it is written as an anonymous object with an empty class
// name.
struct Unregistered {
    int n = 0;
    template <class V>
    void amfFields(V& v) {
        v("n", n);
    }
};

class AmfTypedTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry is a single instance shared by the tests, and this runs before each of
        // them, so registering the same class repeatedly has to be harmless.
        auto& r = amf::ClassRegistry::instance();
        r.registerClass<Tile>();
        r.registerClass<Move>();
        r.registerClass<Everything>();
    }

    // Builds a fresh record on each call. Tests on sharing therefore compare pointers within one
    // decoded record, not against a sample.
    static Everything sample() {
        Everything e;
        e.flag = true;
        e.count = -7;
        e.total = 4000000000u;
        e.stamp = 1767139200123;
        e.ratio = 0.25;
        e.label = "Pagoda";
        for (int i = 0; i < 4; ++i) {
            auto t = std::make_shared<Tile>();
            // Gives the four tiles the value and layer pairs (0,0), (0,1), (1,0) and (1,1).
            t->value = i / 2;
            t->layer = i % 2;
            e.tiles.push_back(t);
        }
        // The grid and the free list reuse the pointers from tiles, which sets up the sharing to
        // be checked; the null entries are empty cells.
        e.grid = {{{e.tiles[0], nullptr, e.tiles[1]}}, {{nullptr, e.tiles[2], e.tiles[3]}}};
        e.freeTiles = {e.tiles[1], e.tiles[3]};
        auto m = std::make_shared<Move>();
        m->first = e.tiles[0];
        m->second = std::make_shared<Tile>();  // a removed tile, only in its move
        m->points = 20;
        e.moves = {m};
        // Key 3 maps to an empty list on purpose: the key must survive even though it has no
        // scores.
        e.scores = {{1, {350, 0, 120.5}}, {3, {}}};
        e.stars = {{2, {3, 1}}};
        e.maybe = 5;
        e.extra = amf::Object::anonymous({{"k", amf::Value("v")}});
        return e;
    }
};

TEST_F(AmfTypedTest, RecordRoundTripsWithSharedObjectsStillShared) {
    // Takes the full path: record to AMF3 bytes, through DEFLATE and back, then into a new record.
    Everything back =
        amf::fromBytes<Everything>(codec::inflateRaw(codec::deflateRaw(amf::toBytes(sample()))));
    EXPECT_TRUE(back.flag);
    EXPECT_EQ(back.count, -7);
    EXPECT_EQ(back.total, 4000000000u);
    // No AMF3 integer is this large, but the value is below 2^53, so a double holds it without
    // loss.
    EXPECT_EQ(back.stamp, 1767139200123);
    EXPECT_EQ(back.ratio, 0.25);
    EXPECT_EQ(back.label, "Pagoda");
    ASSERT_EQ(back.tiles.size(), 4u);
    // One object in the grid, in the list and in the free list.
    EXPECT_EQ(back.grid[0][0][0].get(), back.tiles[0].get());
    EXPECT_EQ(back.grid[1][0][2].get(), back.tiles[3].get());
    EXPECT_EQ(back.grid[0][0][1], nullptr);
    EXPECT_EQ(back.freeTiles[0].get(), back.tiles[1].get());
    EXPECT_EQ(back.moves[0]->first.get(), back.tiles[0].get());
    EXPECT_NE(back.moves[0]->second, nullptr);
    EXPECT_EQ(back.tiles[3]->layer, 1);
    EXPECT_EQ(back.scores.at(1), (std::vector<double>{350, 0, 120.5}));
    // at throws if the key was dropped, which keeps a missing key apart from an empty list.
    EXPECT_TRUE(back.scores.at(3).empty());
    EXPECT_EQ(back.stars.at(2), (std::vector<int>{3, 1}));
    EXPECT_EQ(back.maybe, 5);
    EXPECT_EQ(back.extra.asObject()->get("k")->asString(), "v");
}

TEST_F(AmfTypedTest, WritesAliasesSealedMembersAndTheChosenListKinds) {
    // Decoding to an untyped value shows what was really written; reading back into the record
    // type would hide the choice of list kinds and aliases.
    amf::Value v = amf::decode(amf::toBytes(sample()));
    const auto& o = *v.asObject();
    EXPECT_EQ(o.className, "test.model::Everything");
    EXPECT_FALSE(o.dynamic);
    ASSERT_EQ(o.sealed.size(), 14u);
    EXPECT_EQ(o.sealed[0].first, "flag");
    EXPECT_TRUE(o.get("count")->isInteger());
    EXPECT_TRUE(o.get("total")->isDouble());  // beyond the signed range
    EXPECT_EQ(o.get("grid")->type(), amf::Value::Type::Array);
    EXPECT_EQ(o.get("tiles")->type(), amf::Value::Type::ObjectVector);
    EXPECT_EQ(o.get("tiles")->asObjectVector()->typeName, "test.model::Tile");
    EXPECT_EQ(o.get("scores")->type(), amf::Value::Type::Dictionary);
    // The std::map is ordered, so entry 0 is the one with key 1.
    const auto& scoreEntry = o.get("scores")->asDictionary()->entries[0];
    EXPECT_TRUE(scoreEntry.first.isInteger());
    // The vector kind follows the C++ element type, not the numbers: 350 and 0 are whole, yet the
    // list is still a double vector.
    EXPECT_EQ(scoreEntry.second.type(), amf::Value::Type::DoubleVector);
    EXPECT_EQ(o.get("stars")->asDictionary()->entries[0].second.type(),
              amf::Value::Type::IntVector);
    EXPECT_EQ(o.get("tiles")->asObjectVector()->items[0].asObject()->className, "test.model::Tile");

    amf::Value anon = amf::toValue(Unregistered{3});
    EXPECT_EQ(anon.asObject()->className, "");
    EXPECT_EQ(amf::fromValue<Unregistered>(anon).n, 3);
}

TEST_F(AmfTypedTest, RegisteringATypeAgainWritesItUnderTheNewAlias) {
    auto& registry = amf::ClassRegistry::instance();
    // Realiased has no alias constant of its own, so the alias is passed in. The second
    // registration must replace the first for writing as well as for aliasOf.
    registry.registerClass<Realiased>("test.old::Realiased");
    EXPECT_EQ(amf::toValue(Realiased{1}).asObject()->className, "test.old::Realiased");
    registry.registerClass<Realiased>("test.new::Realiased");
    EXPECT_EQ(amf::toValue(Realiased{1}).asObject()->className, "test.new::Realiased");
    ASSERT_NE(registry.aliasOf<Realiased>(), nullptr);
    EXPECT_EQ(*registry.aliasOf<Realiased>(), "test.new::Realiased");
}

TEST_F(AmfTypedTest, ReadsByNameLeavingMissingMembersAtTheirDefaults) {
    // The object has no class name and one member that Tile lacks. Both are accepted: the extra
    // member is ignored and value keeps its initializer.
    auto o = amf::Object::anonymous({{"layer", amf::Value(2)}, {"unknown", amf::Value("x")}});
    Tile t = amf::fromValue<Tile>(amf::Value(o));
    EXPECT_EQ(t.layer, 2);
    EXPECT_EQ(t.value, 0);
}

TEST_F(AmfTypedTest, NumbersConvertWithoutUndefinedBehaviour) {
    struct Case {
        amf::Value in;
        int asInt;
        unsigned asUint;
    };
    // Conversion drops the fraction, then wraps modulo 2^32. So -3.99 becomes -3, which is
    // 4294967293 unsigned, and 2^32 + 5 becomes 5. 1e300 gives 0 because a double that large is a
    // multiple of 2^32. NaN and the infinities give 0 too.
    const Case cases[] = {
        {amf::Value(std::nan("")), 0, 0},
        {amf::Value(INFINITY), 0, 0},
        {amf::Value(-INFINITY), 0, 0},
        {amf::Value(3.99), 3, 3},
        {amf::Value(-3.99), -3, 4294967293u},
        {amf::Value(4294967296.0 + 5), 5, 5},
        {amf::Value(2147483648.0), -2147483647 - 1, 2147483648u},
        {amf::Value(1e300), 0, 0},
        {amf::Value(true), 1, 1},
        {amf::Value(nullptr), 0, 0},
        {amf::Value(), 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(amf::fromValue<int>(c.in), c.asInt);
        EXPECT_EQ(amf::fromValue<unsigned>(c.in), c.asUint);
    }
    // Undefined differs by target: NaN for a double, but 0 for the integers above. Null gives 0
    // for both.
    EXPECT_TRUE(std::isnan(amf::fromValue<double>(amf::Value())));
    EXPECT_EQ(amf::fromValue<double>(amf::Value(nullptr)), 0);
}

TEST_F(AmfTypedTest, MisfitsRaiseDecodeErrorsThatNameThePath) {
    // A move whose points is text is buried inside a list, so the error has to collect the member
    // name, the index and the inner member on its way out.
    auto bad = amf::Object::typed(
        "test.model::Everything",
        {{"moves", amf::Value(amf::Array::make(
                       {amf::Value(amf::Object::anonymous({{"points", amf::Value("many")}}))}))}});
    try {
        amf::fromValue<Everything>(amf::Value(bad));
        FAIL();
    } catch (const amf::DecodeError& e) {
        EXPECT_NE(std::string(e.what()).find("moves[0].points"), std::string::npos) << e.what();
    }
    // An object whose alias belongs to another registered class.
    auto tileAsMove = amf::Object::typed("test.model::Tile", {{"value", amf::Value(1)}});
    // A class name known for another type is refused, whereas an object with no class name is
    // matched by its members alone.
    EXPECT_THROW(amf::fromValue<Move>(amf::Value(tileAsMove)), amf::DecodeError);
    EXPECT_THROW(amf::fromValue<Tile>(amf::Value("text")), amf::DecodeError);
    EXPECT_THROW(amf::fromValue<std::vector<int>>(amf::Value(3)), amf::DecodeError);
}

TEST_F(AmfTypedTest, ListsReadFromArraysOrVectorsAlike) {
    // One row is a uint vector and the other a plain array, and both must land in the same
    // vector<int> type. The reader accepts either list form and converts the elements one by one.
    auto uints = std::make_shared<amf::UintVector>();
    uints->items = {1, 0, 1};
    auto rows = amf::Array::make(
        {amf::Value(uints),
         amf::Value(amf::Array::make({amf::Value(0), amf::Value(1), amf::Value(1)}))});
    auto map = amf::fromValue<std::vector<std::vector<int>>>(amf::Value(rows));
    EXPECT_EQ(map, (std::vector<std::vector<int>>{{1, 0, 1}, {0, 1, 1}}));
}

}  // namespace
