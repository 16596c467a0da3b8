// AMF3 against byte fixtures written by hand from the format.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/codec/AmfReader.h"
#include "platform/codec/AmfWriter.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using amf::Value;

// One row pairs a number with its full encoding, type marker included, so the same bytes serve as
// the expected output of encode and as the input of decode.
struct IntegerCase {
    std::int32_t value;
    Bytes bytes;
};

// googletest finds this overload by argument lookup and prints the number for a failing row
// instead of dumping the struct's raw memory.
void PrintTo(const IntegerCase& c, std::ostream* os) {
    *os << c.value;
}

class AmfIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

// Runs both directions against the same fixture, so an encoder and a decoder that share one
// mistake cannot agree with each other and pass.
TEST_P(AmfIntegerTest, EncodesAndDecodesAtU29Boundaries) {
    const auto& c = GetParam();
    EXPECT_EQ(amf::encode(Value(static_cast<int>(c.value))), c.bytes);
    Value back = amf::decode(c.bytes);
    // Compared as a number because the rows outside the 29-bit range come back as doubles, while
    // the others come back as integers.
    EXPECT_EQ(back.asNumber(), static_cast<double>(c.value));
}

// The rows sit on both sides of each length change. A U29 holds seven bits per byte, with the high
// bit set when more follow, and a fourth byte carries eight full bits. So 128 is 1 * 128 + 0 and
// gives 81 00, while 2097152 needs the four-byte form. Negative numbers are stored as 29-bit two's
// complement: -1 sets all 29 bits and gives FF FF FF FF.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, AmfIntegerTest,
    ::testing::Values(IntegerCase{0, {0x04, 0x00}}, IntegerCase{127, {0x04, 0x7F}},
                      IntegerCase{128, {0x04, 0x81, 0x00}}, IntegerCase{16383, {0x04, 0xFF, 0x7F}},
                      IntegerCase{16384, {0x04, 0x81, 0x80, 0x00}},
                      IntegerCase{2097151, {0x04, 0xFF, 0xFF, 0x7F}},
                      IntegerCase{2097152, {0x04, 0x80, 0xC0, 0x80, 0x00}},
                      IntegerCase{268435455, {0x04, 0xBF, 0xFF, 0xFF, 0xFF}},
                      IntegerCase{-1, {0x04, 0xFF, 0xFF, 0xFF, 0xFF}},
                      IntegerCase{-268435456, {0x04, 0xC0, 0x80, 0x80, 0x00}},
                      // Outside the 29-bit range: doubles.
                      IntegerCase{268435456, {0x05, 0x41, 0xB0, 0, 0, 0, 0, 0, 0}},
                      IntegerCase{-268435457, {0x05, 0xC1, 0xB0, 0, 0, 0x01, 0, 0, 0}}),
    [](const auto& info) {
        const std::int32_t v = info.param.value;
        // Test names may not contain a minus sign, so it is spelled out: -1 becomes Minus1.
        // Widening to 64 bits before negating keeps even the lowest 32-bit value from overflowing.
        return (v < 0 ? "Minus" : "Plus") +
               std::to_string(v < 0 ? -static_cast<std::int64_t>(v) : v);
    });

// The largest integer is 2^28 - 1 = 268435455. One more switches the kind to double, and so does
// an unsigned value above the signed 32-bit range.
TEST(AmfFormatTest, IntegersKeepTheirKindOnlyInside29Bits) {
    EXPECT_TRUE(amf::decode(amf::encode(Value(268435455))).isInteger());
    EXPECT_TRUE(amf::decode(amf::encode(Value(268435456))).isDouble());
    EXPECT_TRUE(amf::decode(amf::encode(Value(4000000000u))).isDouble());
}

TEST(AmfFormatTest, NaNAndSpecialDoublesRoundTrip) {
    Value nan = amf::decode(amf::encode(Value(std::nan(""))));
    // NaN compares unequal to itself, so the check has to use isnan rather than EXPECT_EQ.
    EXPECT_TRUE(std::isnan(nan.asNumber()));
    EXPECT_EQ(amf::decode(amf::encode(Value(-0.0))).asNumber(), 0.0);
    // The equality above holds for 0.0 and -0.0 alike; the sign bit is what shows that the
    // negative zero survived.
    EXPECT_TRUE(std::signbit(amf::decode(amf::encode(Value(-0.0))).asNumber()));
    EXPECT_EQ(amf::decode(amf::encode(Value(INFINITY))).asNumber(), INFINITY);
    // Doubles are stored with the high byte first. The extra parentheses keep the macro from
    // splitting its arguments at the commas inside the braces.
    EXPECT_EQ(amf::encode(Value(0.5)), (Bytes{0x05, 0x3F, 0xE0, 0, 0, 0, 0, 0, 0}));
}

TEST(AmfFormatTest, StringsUseTheReferenceTableButNeverForTheEmptyString) {
    // Inline headers are length * 2 + 1, so four entries give 09 and "ab" gives 05. If the empty
    // string were entered in the table, the last entry would be a reference, 06 02, instead of 06
    // 01.
    auto array = amf::Array::make({Value("ab"), Value(""), Value("ab"), Value("")});
    Bytes expected{0x09, 0x09, 0x01,       // dense 4, no associative part
                   0x06, 0x05, 'a',  'b',  // "ab" inline, string index 0
                   0x06, 0x01,             // "" inline, not in the table
                   0x06, 0x00,             // reference to string 0
                   0x06, 0x01};            // "" again inline
    EXPECT_EQ(amf::encode(Value(array)), expected);
    Value back = amf::decode(expected);
    ASSERT_EQ(back.asArray()->dense.size(), 4u);
    EXPECT_EQ(back.asArray()->dense[2].asString(), "ab");
    EXPECT_EQ(back.asArray()->dense[3].asString(), "");
}

// Header 13 is binary 1 0011: inline object, inline trait, not dynamic, one sealed member. Header
// 01 is an inline object that takes trait 0 from the table, and header 02 is a reference to object
// 1, since the index is the value shifted right by one.
TEST(AmfFormatTest, TraitAndObjectReferencesKeepSharing) {
    // [o1, o2, o1] with o1 = P{a: 1}, o2 = P{a: 2}: the second object reuses the trait, the
    // third entry is a reference to object 1 (the array itself is object 0).
    Bytes bytes{0x09, 0x07, 0x01, 0x0A, 0x13, 0x03, 'P',  0x03, 'a',
                0x04, 0x01, 0x0A, 0x01, 0x04, 0x02, 0x0A, 0x02};
    Value back = amf::decode(bytes);
    // This refers into the array owned by back, so back has to outlive it.
    const auto& dense = back.asArray()->dense;
    ASSERT_EQ(dense.size(), 3u);
    EXPECT_EQ(dense[0].asObject()->className, "P");
    EXPECT_EQ(dense[1].asObject()->get("a")->asInteger(), 2);
    // Pointer identity is what is tested here: entries 0 and 2 must be one object, not two equal
    // ones.
    EXPECT_EQ(dense[0].asObject().get(), dense[2].asObject().get());
    EXPECT_NE(dense[0].asObject().get(), dense[1].asObject().get());
    // Writing it back gives the same bytes.
    EXPECT_EQ(amf::encode(back), bytes);
}

// References count positions in one table shared by arrays, dates and objects. If the date took no
// slot, the closing 0A 04, which means object 2, would point past the end of the table.
TEST(AmfFormatTest, ADateTakesItsPlaceInTheObjectTable) {
    // [d, d, o, o]: the array is object 0, the date object 1, the empty object 2; the second
    // date and the second object are references.
    Bytes bytes{0x09, 0x09, 0x01, 0x08, 0x01, 0x42, 0x79, 0xB6, 0x6A, 0x76, 0x60,
                0x00, 0x00, 0x08, 0x02, 0x0A, 0x0B, 0x01, 0x01, 0x0A, 0x04};
    Value back = amf::decode(bytes);
    const auto& dense = back.asArray()->dense;
    ASSERT_EQ(dense.size(), 4u);
    // The type is asserted first so that a wrong kind stops the test before the date pointer is
    // used.
    ASSERT_EQ(dense[1].type(), Value::Type::Date);
    EXPECT_EQ(dense[0].asDate().get(), dense[1].asDate().get());
    ASSERT_EQ(dense[3].type(), Value::Type::Object);
    EXPECT_EQ(dense[2].asObject().get(), dense[3].asObject().get());
    EXPECT_EQ(amf::encode(back), bytes);
}

// Each 09 03 01 opens an array with one dense entry, and the final 01 is a null inside the
// innermost one. 128 arrays around the null are accepted and 129 are refused.
TEST(AmfFormatTest, TheNestingLimitIsExact) {
    auto nested = [](int depth) {
        Bytes b;
        for (int i = 0; i < depth; ++i) b.insert(b.end(), {0x09, 0x03, 0x01});
        b.push_back(0x01);
        return b;
    };
    EXPECT_NO_THROW(amf::decode(nested(128)));
    EXPECT_THROW(amf::decode(nested(129)), amf::DecodeError);
}

TEST(AmfFormatTest, AnonymousDynamicObjectAndAssociativeArray) {
    // Header 0B is binary 1011: inline object, inline trait, dynamic, no sealed members. The first
    // 01 is the empty class name and the last 01 is the empty name that ends the dynamic members.
    Bytes object{0x0A, 0x0B, 0x01, 0x03, 'x', 0x04, 0x01, 0x01};
    auto o = amf::Object::anonymous({{"x", Value(1)}});
    EXPECT_EQ(amf::encode(Value(o)), object);
    EXPECT_EQ(amf::decode(object).asObject()->get("x")->asInteger(), 1);

    // Named pairs come before the dense entries and end at the empty name 01. The byte 03 has
    // three roles here: the header for one dense entry, the header for a one-byte name, and the
    // marker for true.
    Bytes mixed{0x09, 0x03, 0x03, 'k', 0x04, 0x05, 0x01, 0x03};
    Value array = amf::decode(mixed);
    ASSERT_EQ(array.asArray()->associative.size(), 1u);
    EXPECT_EQ(array.asArray()->associative[0].first, "k");
    EXPECT_TRUE(array.asArray()->dense[0].asBool());
    EXPECT_EQ(amf::encode(array), mixed);
}

TEST(AmfFormatTest, DictionaryWithIntegerKeys) {
    // 05 is the header for two inline entries and the 00 after it is the weak-keys flag; then keys
    // and values alternate, each with its own marker.
    Bytes bytes{0x11, 0x05, 0x00, 0x04, 0x01, 0x06, 0x03, 'a', 0x04, 0x02, 0x06, 0x03, 'b'};
    auto dict = std::make_shared<amf::Dictionary>();
    dict->set(Value(1), Value("a"));
    dict->set(Value(2), Value("b"));
    EXPECT_EQ(amf::encode(Value(dict)), bytes);
    Value back = amf::decode(bytes);
    ASSERT_NE(back.asDictionary()->find(Value(2)), nullptr);
    EXPECT_EQ(back.asDictionary()->find(Value(2))->asString(), "b");
    // Keys are matched by numeric value, so the double 2.0 finds the entry stored under the
    // integer 2.
    EXPECT_EQ(back.asDictionary()->find(Value(2.0))->asString(), "b");
    EXPECT_EQ(back.asDictionary()->find(Value(3)), nullptr);
}

TEST(AmfFormatTest, VectorsAndByteArrays) {
    auto ints = std::make_shared<amf::IntVector>();
    ints->items = {1, -1};
    // Vector items are fixed four-byte integers, not U29, so -1 takes all 32 bits. The 00 after
    // the header is the fixed-length flag.
    EXPECT_EQ(amf::encode(Value(ints)),
              (Bytes{0x0D, 0x05, 0x00, 0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF}));
    auto uints = std::make_shared<amf::UintVector>();
    uints->items = {4000000000u};
    uints->fixed = true;
    auto doubles = std::make_shared<amf::DoubleVector>();
    doubles->items = {1.5, std::nan("")};
    auto objects = std::make_shared<amf::ObjectVector>();
    objects->typeName = "Thing";
    objects->items = {Value(amf::Null{}), Value(amf::Object::typed("Thing", {{"n", Value(3)}}))};
    auto bytes = std::make_shared<amf::ByteArray>();
    bytes->bytes = {1, 2, 3};
    EXPECT_EQ(amf::encode(Value(bytes)), (Bytes{0x0C, 0x07, 1, 2, 3}));

    auto all = amf::Array::make(
        {Value(ints), Value(uints), Value(doubles), Value(objects), Value(bytes), Value(ints)});
    Value back = amf::decode(amf::encode(Value(all)));
    // The doubles vector holds a NaN, so this passes only if the comparison of values treats two
    // NaNs as equal.
    EXPECT_EQ(back, Value(all));
    const auto& dense = back.asArray()->dense;
    EXPECT_EQ(dense[0].identity(), dense[5].identity());  // shared vector came back shared
    EXPECT_TRUE(dense[1].asUintVector()->fixed);
    EXPECT_EQ(dense[3].asObjectVector()->typeName, "Thing");
}

TEST(AmfFormatTest, SimpleMarkers) {
    // These four values are a marker alone with no payload; true and false have separate markers.
    EXPECT_EQ(amf::encode(Value()), Bytes{0x00});
    EXPECT_EQ(amf::encode(Value(nullptr)), Bytes{0x01});
    EXPECT_EQ(amf::encode(Value(false)), Bytes{0x02});
    EXPECT_EQ(amf::encode(Value(true)), Bytes{0x03});
    EXPECT_TRUE(amf::decode(Bytes{0x00}).isUndefined());
    EXPECT_TRUE(amf::decode(Bytes{0x01}).isNull());
    auto date = std::make_shared<amf::Date>();
    // Far beyond 32 bits but below 2^53, so a double carries the milliseconds exactly.
    date->epochMs = 1700000000000.0;
    EXPECT_EQ(amf::decode(amf::encode(Value(date))).asDate()->epochMs, 1700000000000.0);
}

}  // namespace
