// Malformed AMF3 and DEFLATE input must fail with a catchable error: no crash, no hang, no
// unbounded allocation.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <exception>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/codec/AmfReader.h"
#include "platform/codec/AmfTyped.h"
#include "platform/codec/AmfWriter.h"
#include "platform/codec/Deflate.h"
#include "support/AmfFixtures.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The name labels the row and also becomes the test name. messagePart is text the error must
// contain, which ties the row to the intended check rather than to some other failure.
struct MalformedCase {
    const char* name;
    Bytes bytes;
    const char* messagePart;
};

void PrintTo(const MalformedCase& c, std::ostream* os) {
    *os << c.name;
}

// Builds depth arrays, each holding the next, around one null: three bytes per level plus one, so
// 500 levels take 1501 bytes.
Bytes deepArrays(int depth) {
    Bytes b;
    for (int i = 0; i < depth; ++i) b.insert(b.end(), {0x09, 0x03, 0x01});
    b.push_back(0x01);
    return b;
}

class AmfMalformedTest : public ::testing::TestWithParam<MalformedCase> {};

// FAIL covers input that decodes. An exception of another type is not caught here, and googletest
// reports it as a failure of the row.
TEST_P(AmfMalformedTest, FailsCleanly) {
    const auto& c = GetParam();
    try {
        amf::decode(c.bytes);
        FAIL() << c.name << " decoded";
    } catch (const amf::DecodeError& e) {
        EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos)
            << c.name << ": " << e.what();
    }
}

// The low header bits choose the path. For objects, 04 is a reference to object 2, 05 is an inline
// object using trait 1, 07 marks an externalizable trait, and 23 announces two sealed members, of
// which the row supplies one value. The absurd counts must fail against the bytes that remain: the
// string header FF FF FF 7F claims 268435391 bytes with none present. In the cycle row the inner
// 09 00 refers to object 0, the array still being read.
INSTANTIATE_TEST_SUITE_P(
    Table, AmfMalformedTest,
    ::testing::Values(
        MalformedCase{"empty", {}, "truncated"},
        MalformedCase{"unknown marker", {0x12}, "unknown type marker"},
        MalformedCase{"marker 0xFF", {0xFF}, "unknown type marker"},
        MalformedCase{"truncated integer", {0x04, 0x81}, "truncated"},
        MalformedCase{"truncated double", {0x05, 0x00, 0x00}, "truncated"},
        MalformedCase{"absurd string length", {0x06, 0xFF, 0xFF, 0xFF, 0x7F}, "truncated"},
        MalformedCase{"string reference beyond table", {0x06, 0x02}, "string reference"},
        MalformedCase{"object reference beyond table", {0x0A, 0x04}, "object reference"},
        MalformedCase{"trait reference beyond table", {0x0A, 0x05}, "trait reference"},
        MalformedCase{"absurd dense count", {0x09, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}, "truncated"},
        MalformedCase{"absurd sealed count", {0x0A, 0xFF, 0xFF, 0xFF, 0xF3, 0x01}, "truncated"},
        MalformedCase{"absurd vector length", {0x0D, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}, "truncated"},
        MalformedCase{"absurd double vector", {0x0F, 0xBF, 0xFF, 0xFF, 0xFF, 0x00}, "truncated"},
        MalformedCase{
            "absurd object vector", {0x10, 0xBF, 0xFF, 0xFF, 0xFF, 0x00, 0x01}, "truncated"},
        MalformedCase{"absurd dictionary", {0x11, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}, "truncated"},
        MalformedCase{"absurd byte array", {0x0C, 0xFF, 0xFF, 0xFF, 0xFF}, "truncated"},
        MalformedCase{"vector missing its fixed flag", {0x0D, 0x03}, "truncated"},
        MalformedCase{"object cut inside its members",
                      {0x0A, 0x23, 0x01, 0x03, 'a', 0x03, 'b', 0x04, 0x01},
                      "truncated"},
        MalformedCase{
            "dynamic object without end", {0x0A, 0x0B, 0x01, 0x03, 'x', 0x04, 0x01}, "truncated"},
        MalformedCase{"externalizable object", {0x0A, 0x07, 0x03, 'X'}, "externalizable"},
        MalformedCase{"array referring to itself", {0x09, 0x03, 0x01, 0x09, 0x00}, "cycle"},
        MalformedCase{"deep nesting", deepArrays(500), "nesting"}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (auto& ch : n) {
            // Test names allow letters, digits and underscores, so "marker 0xFF" becomes
            // marker_0xFF. The cast is needed because isalnum is undefined for negative char
            // values. Row names must stay distinct after this replacement.
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return n;
    });

TEST(AmfMalformedTest, AnAbsurdCountOfObjectsFailsBeforeAnythingIsReserved) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves its own address space";
#else
    // 2^28 - 1 objects announced, none there. Room for them would be gigabytes, which the
    // address-space limit below refuses, so a reserve made before the check shows as an
    // allocation failure instead of a damaged record.
    const Bytes bytes{0x10, 0xBF, 0xFF, 0xFF, 0xFF, 0x00, 0x01};
    long pages = 0;
    {
        std::ifstream statm("/proc/self/statm");
        // The first number in statm is the size of the process's address space in pages. If the
        // file cannot be opened, pages stays 0 and the test is skipped below.
        statm >> pages;
    }
    if (pages <= 0) GTEST_SKIP() << "no /proc/self/statm";
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &saved), 0);
    rlimit lowered = saved;
    // Leaves 512 MiB above what is already mapped: enough for ordinary allocations during the
    // read, too little for a reservation of gigabytes. The hard limit stays as it was, so the soft
    // limit can be raised again afterwards.
    lowered.rlim_cur = static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE) + (512u << 20);
    // An existing stricter limit is kept, so this step does not raise it.
    if (saved.rlim_cur != RLIM_INFINITY && saved.rlim_cur < lowered.rlim_cur) {
        lowered.rlim_cur = saved.rlim_cur;
    }
    ASSERT_EQ(setrlimit(RLIMIT_AS, &lowered), 0);
    // The result is kept as text and checked after the old limit is back, so reporting a failure
    // does not itself run under the lowered limit.
    std::string outcome;
    try {
        amf::decode(bytes);
        outcome = "decoded";
    } catch (const amf::DecodeError& e) {
        outcome = e.what();
    } catch (const std::exception& e) {
        // A refused reservation arrives here as std::bad_alloc. Its text lacks "truncated", so the
        // expectation at the end fails and shows the cause.
        outcome = std::string("not a damaged record: ") + e.what();
    }
    // The limit applies to the whole process, so leaving it lowered would affect the tests that
    // run later.
    setrlimit(RLIMIT_AS, &saved);
    EXPECT_NE(outcome.find("truncated"), std::string::npos) << outcome;
#endif
}

// About 3 MB of input would become roughly a terabyte if each reference made its own copy of the
// string.
TEST(AmfMalformedTest, ShortReferencesToLongStringsCannotMultiplyMemory) {
    // One 1 MiB string, then a million two-byte references to it.
    Bytes b{0x09};
    const std::size_t count = 1000000;
    // dense count header
    std::uint32_t header = static_cast<std::uint32_t>(count << 1) | 1;
    // The header is 1000000 * 2 + 1 = 2000001, which is below 2^21 and so fits the three-byte
    // form: FA 89 01.
    b.push_back(static_cast<std::uint8_t>((header >> 14) | 0x80));
    b.push_back(static_cast<std::uint8_t>(((header >> 7) & 0x7F) | 0x80));
    b.push_back(static_cast<std::uint8_t>(header & 0x7F));
    b.push_back(0x01);
    const std::uint32_t len = 1u << 20;
    // The string header is 2^20 * 2 + 1 = 2097153, just over the three-byte limit. The four-byte
    // form is needed, whose last byte holds eight bits; hence the shifts by 22, 15 and 8.
    std::uint32_t sh = (len << 1) | 1;
    b.insert(b.end(), {0x06, static_cast<std::uint8_t>((sh >> 22) | 0x80),
                       static_cast<std::uint8_t>(((sh >> 15) & 0x7F) | 0x80),
                       static_cast<std::uint8_t>(((sh >> 8) & 0x7F) | 0x80),
                       static_cast<std::uint8_t>(sh & 0xFF)});
    b.insert(b.end(), len, 'x');
    // Starts at 1 because the inline string above is already the first dense entry.
    for (std::size_t i = 1; i < count; ++i) b.insert(b.end(), {0x06, 0x00});
    EXPECT_THROW(amf::decode(b), amf::DecodeError);
}

TEST(AmfMalformedTest, ObjectsReferringBackToATraitCannotMultiplyMemory) {
    // 1000 objects of a trait of 100 names of 1000 bytes: 100 MB of copied names from 100 KB
    // of input (under 1 KB deflated). Each copy counts as text made, so the read stops early.
    const Bytes bomb = testsupport::traitReferenceBomb(1000, 100, 1000);
    EXPECT_LT(codec::deflateRaw(bomb).size(), 1000u);
    try {
        amf::decode(bomb);
        FAIL() << "decoded";
    } catch (const amf::DecodeError& e) {
        // Checking the message shows that the limit on string data stopped the read, not a flaw in
        // the built record.
        EXPECT_NE(std::string(e.what()).find("too much string data"), std::string::npos)
            << e.what();
    }
    // The same shape at a real record's size reads, its objects sharing the trait's names.
    amf::Value small = amf::decode(testsupport::traitReferenceBomb(50, 6, 10));
    ASSERT_EQ(small.asArray()->dense.size(), 50u);
    const auto& last = *small.asArray()->dense.back().asObject();
    EXPECT_EQ(last.className, "c");
    ASSERT_EQ(last.sealed.size(), 6u);
    EXPECT_EQ(last.sealed[5].first, std::string(10, 'n'));
}

// Holds its children by value, so a list referenced twice is read twice into separate copies. That
// is what turns sharing into exponential growth in the typed read.
struct Nest {
    std::vector<Nest> kids;
    template <class V>
    void amfFields(V& v) {
        v("kids", kids);
    }
};

TEST(AmfMalformedTest, SharedListsCannotExpandWithoutBoundWhenReadIntoTypes) {
    // n0 = {kids: [n1, n1]}, n1 = {kids: [n2, n2]}, ...: a few hundred bytes of AMF3 that
    // would be 2^40 records read into value types. The typed read must stop at its budget.
    amf::Value node = amf::Object::anonymous({{"kids", amf::Value(amf::Array::make())}});
    for (int i = 0; i < 40; ++i) {
        // Both entries are the same node, so each level adds a few bytes to the encoding but
        // doubles the number of records reached when sharing is lost.
        node = amf::Object::anonymous({{"kids", amf::Value(amf::Array::make({node, node}))}});
    }
    auto bytes = amf::encode(node);
    EXPECT_LT(bytes.size(), 1000u);
    // The untyped read succeeds because it keeps references as shared nodes. The 41 objects and 41
    // arrays also stay under the nesting limit of 128, so the failure below comes from the typed
    // read.
    amf::Value back = amf::decode(bytes);
    EXPECT_THROW(amf::fromValue<Nest>(back), amf::DecodeError);
}

TEST(AmfMalformedTest, RandomAndMutatedInputNeverCrashes) {
    // A valid record, then many seeded mutations and random strings of bytes: each read
    // either succeeds or raises DecodeError.
    auto record = amf::Object::typed(
        "R", {{"name", amf::Value("board")},
              {"n", amf::Value(144)},
              {"list", amf::Value(amf::Array::make({amf::Value(1.5), amf::Value("x")}))}});
    auto dict = std::make_shared<amf::Dictionary>();
    dict->set(amf::Value(1), amf::Value(record));
    // The record appears three times, once inside the dictionary, so the bytes to be mutated
    // contain object references as well as inline data.
    Bytes valid = amf::encode(
        amf::Value(amf::Array::make({amf::Value(record), amf::Value(dict), amf::Value(record)})));
    // A fixed seed makes each run produce the same inputs, so a failing round can be repeated.
    std::mt19937 rng(12345);
    int decoded = 0;
    for (int round = 0; round < 20000; ++round) {
        Bytes b = valid;
        // One round in four uses 0 to 63 random bytes; the others apply one to four edits to the
        // valid record, which gets further into the decoder than noise does.
        if (round % 4 == 0) {
            b.resize(rng() % 64);
            for (auto& x : b) x = static_cast<std::uint8_t>(rng());
        } else {
            int edits = 1 + rng() % 4;
            for (int e = 0; e < edits; ++e) {
                std::size_t at = rng() % b.size();
                switch (rng() % 3) {
                    case 0:
                        b[at] = static_cast<std::uint8_t>(rng());
                        break;
                    case 1:
                        b.erase(b.begin() + at);
                        break;
                    default:
                        // Cuts off everything after the chosen position, leaving at least one
                        // byte.
                        b.resize(at + 1);
                        break;
                }
                // Erasing the last remaining byte would leave the next edit with a modulus of
                // zero.
                if (b.empty()) b.push_back(0);
            }
        }
        try {
            amf::decode(b);
            ++decoded;
        } catch (const amf::DecodeError&) {
        }
    }
    // Guards against a loop that proves nothing because every input is rejected at once.
    EXPECT_GT(decoded, 0);
}

TEST(InflateTest, RoundTripsAndRejectsBadStreams) {
    Bytes text(5000);
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<std::uint8_t>(i % 251);
    Bytes packed = codec::deflateRaw(text);
    EXPECT_EQ(codec::inflateRaw(packed), text);
    // A raw stream has no zlib header (0x78 ...).
    EXPECT_NE(packed[0], 0x78);

    // Empty input is an error, not an empty result: a DEFLATE stream needs at least one final
    // block.
    EXPECT_THROW(codec::inflateRaw(Bytes{}), codec::CodecError);
    Bytes truncated(packed.begin(), packed.begin() + packed.size() / 2);
    EXPECT_THROW(codec::inflateRaw(truncated), codec::CodecError);
    // The lowest three bits of FF mark a final block of type 3, which DEFLATE reserves.
    EXPECT_THROW(codec::inflateRaw(Bytes{0xFF, 0xFF, 0xFF, 0xFF}), codec::CodecError);
    // A zlib-wrapped stream is not raw DEFLATE.
    EXPECT_THROW(codec::inflateRaw(Bytes{0x78, 0x9C, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01}),
                 codec::CodecError);
}

TEST(InflateTest, OutputIsCapped) {
    Bytes zeros(8u << 20, 0);
    Bytes bomb = codec::deflateRaw(zeros);
    EXPECT_LT(bomb.size(), 20000u);
    // The same stream fails with a 1 MiB cap and succeeds with a cap of exactly its 8 MiB output,
    // so the limit is inclusive.
    EXPECT_THROW(codec::inflateRaw(bomb, 1u << 20), codec::CodecError);
    EXPECT_EQ(codec::inflateRaw(bomb, 8u << 20).size(), zeros.size());
}

}  // namespace
