/*
 * Holds each store's content in memory and mirrors it to one AMF file. The constructor either
 * joins the content of a store already open on the same path or loads the file. Reads are then
 * answered from memory, while writeObject and clear change the memory and have flush rewrite the
 * whole file. Objects for the same path share one Data, so a write through one is seen by the
 * others at once.
 */
#include "mobile/sharedObject/SharedObjectStore.h"

#include <stdexcept>
#include <unordered_map>

#include "platform/runtime/Console.h"
#include "platform/runtime/Storage.h"

struct SharedObjectStore::Data {
    std::map<std::string, amf::Value> values;
    /// The file exists but could not be read: the store lives in memory and never writes it.
    bool fileUnreadable = false;
};

namespace {

constexpr std::string_view kLogTag = "SharedObjectStore";

constexpr const char* kFileSuffix = ".store";
/// A store may keep a campaign picture as raw pixels: more room than the game's own records.
constexpr std::size_t kMaxStoreFileBytes = std::size_t{16} << 20;

/// Open stores by file path: a second opening of the same store shares the first one's content.
std::unordered_map<std::string, std::weak_ptr<void>>& openStores() {
    // Weak entries let the content go with its last store object, and the next opening then reads
    // the file again. The pointers are to void because Data is private to the class.
    static std::unordered_map<std::string, std::weak_ptr<void>> stores;
    return stores;
}

}  // namespace

SharedObjectStore::SharedObjectStore(const std::string& storeName)
    : name_(storeName), fileName_(storeName + kFileSuffix) {
    auto& storage = runtime::Storage::instance();
    std::string key = storage.pathOf(fileName_).string();  // refuses unsafe names
    if (auto existing = openStores()[key].lock()) {
        data_ = std::static_pointer_cast<Data>(existing);
        return;
    }
    data_ = std::make_shared<Data>();
    // Registered before loading, so each early return below leaves a usable, empty store that
    // later openings join while it lives.
    openStores()[key] = data_;

    runtime::ReadResult file = storage.load(fileName_, kMaxStoreFileBytes);
    if (file.status == runtime::ReadStatus::Missing) return;
    if (file.status == runtime::ReadStatus::Unreadable) {
        data_->fileUnreadable = true;
        runtime::Console::log(
            kLogTag, "store '" + name_ + "' exists but cannot be read (" + file.error +
                         "); it is kept in memory this run and its file is left untouched");
        return;
    }
    if (file.ok() && file.bytes.empty()) return;
    try {
        // Thrown to share the handler below. fileUnreadable stays false there, so the next write
        // replaces the file.
        if (!file.ok()) throw codec::CodecError("the file is too large: " + file.error);
        amf::Value root = amf::decode(file.bytes);
        const auto& object = *root.asObject();
        for (const auto& [k, v] : object.dynamicMembers) data_->values.insert_or_assign(k, v);
    } catch (const codec::CodecError& e) {
        runtime::Console::log(
            kLogTag, "store '" + name_ + "' cannot be decoded and is read as empty: " + e.what());
        data_->values.clear();
    }
}

amf::Value SharedObjectStore::readObject(const std::string& name) const {
    auto it = data_->values.find(name);
    return it == data_->values.end() ? amf::Value(amf::Null{}) : it->second;
}

void SharedObjectStore::writeObject(const std::string& name, const amf::Value& value) {
    // Memory changes first: if flush throws, the new value is still what later reads return.
    data_->values.insert_or_assign(name, value);
    flush();
}

void SharedObjectStore::clear() {
    data_->values.clear();
    flush();
}

void SharedObjectStore::flush() {
    if (data_->fileUnreadable) return;
    auto root = amf::Object::anonymous();
    for (const auto& [k, v] : data_->values) {
        // In AMF3 an empty name ends the list of dynamic members, so such an entry would cut off
        // those after it; it stays in memory only.
        if (!k.empty()) root->dynamicMembers.emplace_back(k, v);
    }
    auto bytes = amf::encode(amf::Value(root));
    if (!runtime::Storage::instance().writeAtomic(fileName_, bytes)) {
        throw std::runtime_error("SharedObjectStore: cannot flush store '" + name_ + "'");
    }
}

void SharedObjectStore::logUndecodable(const std::string& key, const std::string& why) const {
    runtime::Console::log(kLogTag, "record '" + key + "' of store '" + name_ +
                                       "' cannot be decoded and is read as absent: " + why);
}
