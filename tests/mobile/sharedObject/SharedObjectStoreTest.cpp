/*
 * Checks SharedObjectStore, a named key-value store that is kept in memory and saved as a file
 * called after the name with ".store" added. Values are written either plain or as class records,
 * which are stored as a byte array and turned back into an object by a typed read. Stores opened
 * under one name see the same content. Undecodable content reads as absent, a file that cannot be
 * read is left alone, and a bad name throws.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "mobile/sharedObject/SharedObjectStore.h"
#include "platform/runtime/Storage.h"
#include "support/TestSupport.h"

namespace {

// A sample class record. The alias is the name its stored form carries, and amfFields lists its
// content.
struct Campaign {
    static constexpr const char* kAmfAlias = "test.promo::Campaign";
    std::string id;
    int shown = 0;
    std::vector<std::string> images;
    // The visitor receives each field's stored name with a reference to the member, so a member
    // missing from this list would not survive a write and a read.
    template <class V>
    void amfFields(V& v) {
        v("id", id);
        v("shown", shown);
        v("images", images, amf::ListKind::Vector);
    }
};

class SharedObjectStoreTest : public ::testing::Test {
protected:
    // Gives each test an empty directory, so files saved by one test are not found by the next,
    // although several use the same store name.
    testsupport::TempStorage storage;
};

TEST_F(SharedObjectStoreTest, MissingKeysReadAsNull) {
    SharedObjectStore store("audit");
    EXPECT_TRUE(store.readObject("installInfo").isNull());
    EXPECT_EQ(store.readObject<Campaign>("installInfo"), nullptr);
}

TEST_F(SharedObjectStoreTest, PlainAndClassRecordsSurviveAReopenFromDisk) {
    {
        // The inner block ends this store before the name is opened again, so the values below do
        // not come from an instance that is still open.
        SharedObjectStore store("com.nuvaro.crosspromotion");
        store.writeObject("installInfo",
                          amf::Value(amf::Object::anonymous(
                              {{"sent", amf::Value(true)}, {"at", amf::Value(12)}})));
        store.writeObject("campain", Campaign{"c-1", 3, {"a.png", "b.png"}});
        store.writeObject("count", amf::Value(7));
    }
    SharedObjectStore reopened("com.nuvaro.crosspromotion");
    amf::Value info = reopened.readObject("installInfo");
    EXPECT_TRUE(info.asObject()->get("sent")->asBool());
    EXPECT_EQ(info.asObject()->get("at")->asInteger(), 12);
    EXPECT_EQ(reopened.readObject("count").asInteger(), 7);

    auto campaign = reopened.readObject<Campaign>("campain");
    ASSERT_NE(campaign, nullptr);
    EXPECT_EQ(campaign->id, "c-1");
    EXPECT_EQ(campaign->shown, 3);
    EXPECT_EQ(campaign->images, (std::vector<std::string>{"a.png", "b.png"}));
    // Without a class: the stored byte array, whose AMF3 object carries the qualified name.
    amf::Value raw = reopened.readObject("campain");
    ASSERT_EQ(raw.type(), amf::Value::Type::ByteArray);
    EXPECT_EQ(amf::decode(raw.asByteArray()->bytes).asObject()->className, "test.promo::Campaign");
    // A plain value read with a class gives null.
    EXPECT_EQ(reopened.readObject<Campaign>("installInfo"), nullptr);
}

TEST_F(SharedObjectStoreTest, OpeningsOfOneNameShareContent) {
    SharedObjectStore a("ruderArIOStore");
    SharedObjectStore b("ruderArIOStore");
    a.writeObject("k", amf::Value("v"));
    EXPECT_EQ(b.readObject("k").asString(), "v");
    // Clearing works on the shared content too, so the other instance loses its key at once.
    b.clear();
    EXPECT_TRUE(a.readObject("k").isNull());
}

TEST_F(SharedObjectStoreTest, CorruptFilesAndRecordsReadAsAbsent) {
    {
        // The file has to be in place before the store is opened, since the decoding error is
        // reported on opening or first read.
        std::ofstream out(storage.dir() / "audit.store", std::ios::binary);
        out << "\x0A\x13garbage";
    }
    testsupport::ConsoleCapture console;
    SharedObjectStore store("audit");
    EXPECT_TRUE(store.readObject("installInfo").isNull());
    EXPECT_TRUE(console.contains("cannot be decoded"));

    auto junk = std::make_shared<amf::ByteArray>();
    // A byte array that does not decode to a Campaign: the typed read has to answer null and not
    // let an error out.
    junk->bytes = {0x0A, 0x05};
    store.writeObject("campain", amf::Value(junk));
    EXPECT_EQ(store.readObject<Campaign>("campain"), nullptr);
    // The store itself still works and persists.
    store.writeObject("installInfo", amf::Value(1));
    EXPECT_EQ(SharedObjectStore("audit").readObject("installInfo").asInteger(), 1);
}

TEST_F(SharedObjectStoreTest, AStoreFileThatCannotBeReadIsNeverWritten) {
    // A named pipe in its place: it cannot be read, yet a rename would replace it.
    ASSERT_EQ(::mkfifo((storage.dir() / "audit.store").c_str(), 0600), 0);
    testsupport::ConsoleCapture console;
    SharedObjectStore store("audit");
    EXPECT_TRUE(console.contains("store 'audit' exists but cannot be read"));
    EXPECT_TRUE(store.readObject("installInfo").isNull());
    store.writeObject("installInfo", amf::Value(3));
    EXPECT_EQ(store.readObject("installInfo").asInteger(), 3) << "kept in memory";
    // Still a pipe, so the write above neither replaced nor renamed over it. That protects content
    // which exists but could not be loaded.
    EXPECT_TRUE(std::filesystem::is_fifo(storage.dir() / "audit.store"));
}

TEST_F(SharedObjectStoreTest, RefusesNamesThatLeaveTheStorageDirectory) {
    // The name becomes part of a file name, so separators of both kinds, a leading dot and an
    // empty name are refused. The constructor throws, so no store object exists for such a name.
    for (const char* bad : {"../escape", "a/b", "/etc/passwd", "", "..", ".hidden", "a\\b"}) {
        EXPECT_THROW(SharedObjectStore{bad}, runtime::StorageNameError) << bad;
    }
}

}  // namespace
