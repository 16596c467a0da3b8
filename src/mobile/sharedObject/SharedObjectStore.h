#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/codec/AmfTyped.h"

/// A named persistent key-value store in the application's private storage (file
/// "<name>.store"). Plain values (texts, numbers, Booleans, byte arrays, lists, vectors, plain
/// records) are kept as they are; a record of a C++ class is kept as a byte array holding its
/// AMF3 form, with the class's qualified name as alias. Every write is flushed at once,
/// atomically. Stores opened under the same name share their content.
///
/// A store file or a class record that cannot be decoded is logged and read as absent: a
/// damaged file must not stop the app from starting. A store file that exists but cannot be
/// read is never written: the store then lives in memory for the run.
class SharedObjectStore {
public:
    /// Opens (or creates) the store. A name that is not a plain file name (a path, "..", an
    /// empty name) is refused with runtime::StorageNameError.
    explicit SharedObjectStore(const std::string& storeName);

    /// Registers each class for serialisation under its qualified name (its kAmfAlias).
    template <class... T>
    void registerTypes() {
        (amf::ClassRegistry::instance().registerClass<T>(), ...);
    }

    /// The stored value itself (for a class record, its byte array); null when missing.
    amf::Value readObject(const std::string& name) const;

    /// The class record read back as a new T; nullptr when the key is missing, holds null, holds
    /// something other than a byte array, or holds bytes that do not decode as a T.
    template <class T>
    std::shared_ptr<T> readObject(const std::string& name) {
        amf::ClassRegistry::instance().registerClass<T>();
        amf::Value stored = readObject(name);
        if (stored.type() != amf::Value::Type::ByteArray) return nullptr;
        try {
            return std::make_shared<T>(amf::fromBytes<T>(stored.asByteArray()->bytes));
        } catch (const codec::CodecError& e) {
            logUndecodable(name, e.what());
            return nullptr;
        }
    }

    /// Stores a plain value unchanged, then flushes.
    void writeObject(const std::string& name, const amf::Value& value);

    /// Stores a class record as its AMF3 bytes, then flushes.
    template <class T>
    requires amf::AmfRecord<T>
    void writeObject(const std::string& name, const T& record) {
        amf::ClassRegistry::instance().registerClass<T>();
        auto bytes = std::make_shared<amf::ByteArray>();
        bytes->bytes = amf::toBytes(record);
        writeObject(name, amf::Value(bytes));
    }

    /// Empties the store and flushes.
    void clear();

    const std::string& name() const { return name_; }

private:
    struct Data;
    void flush();
    void logUndecodable(const std::string& key, const std::string& why) const;

    std::string name_;
    std::string fileName_;
    std::shared_ptr<Data> data_;
};
