#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/codec/AmfValue.h"

namespace amf {

/// Reads AMF3 values from bytes that may be hostile: every length and reference is checked
/// against what is left and what was read, nesting is bounded, and the work done is bounded by
/// the input's size. Any fault raises DecodeError; nothing is read past the end.
class Reader {
public:
    struct Limits {
        std::size_t maxDepth = 128;
        /// Values made in all (a reference counts as one): bounds the work of reading.
        std::size_t maxValues = std::size_t{1} << 22;
        /// Bytes of string made in all, references included: a short reference to a long
        /// string must not multiply memory.
        std::size_t maxStringBytes = std::size_t{1} << 26;
    };

    explicit Reader(std::span<const std::uint8_t> bytes) : Reader(bytes, Limits{}) {}
    Reader(std::span<const std::uint8_t> bytes, Limits limits);

    /// Reads the next value; the reference tables carry over between calls, as in a stream.
    Value readValue();

    std::size_t position() const { return pos_; }
    bool atEnd() const { return pos_ >= bytes_.size(); }

private:
    struct Trait {
        std::string className;
        std::vector<std::string> sealedNames;
        bool dynamic = false;
        bool externalizable = false;
    };

    Value readMarked(std::uint8_t marker, std::size_t depth);
    std::uint8_t readByte();
    std::uint32_t readU29();
    std::int32_t readInteger();
    double readDouble();
    std::uint32_t readUint32();
    std::string readString();
    std::string readUtf8(std::size_t length);
    const Trait& readTrait(std::uint32_t header);
    Value readReference(std::uint32_t header);
    std::size_t remaining() const { return bytes_.size() - pos_; }
    void requireBytes(std::size_t n, const char* what) const;
    void countValue();
    void countStringBytes(std::size_t n);

    Value readArray(std::size_t depth);
    Value readObject(std::size_t depth);
    Value readByteArray();
    Value readDate();
    Value readXml(bool legacyDocument);
    Value readIntVector();
    Value readUintVector();
    Value readDoubleVector();
    Value readObjectVector(std::size_t depth);
    Value readDictionary(std::size_t depth);

    std::size_t registerObject(const Value& v);

    std::span<const std::uint8_t> bytes_;
    Limits limits_;
    std::size_t pos_ = 0;
    std::size_t values_ = 0;
    std::size_t stringBytes_ = 0;
    std::vector<std::string> strings_;
    std::vector<Trait> traits_;
    std::vector<Value> objects_;
    /// Objects still being read: a reference to one of them would make a cycle.
    std::vector<bool> objectComplete_;
};

/// Decodes the one value at the start of `bytes` (trailing bytes are ignored).
Value decode(std::span<const std::uint8_t> bytes);

}  // namespace amf
