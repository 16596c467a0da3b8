#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/codec/AmfValue.h"

namespace amf {

/// Reads AMF3 values from bytes that may be hostile: every length and reference is checked
/// against what is left and what was read, nesting is bounded, and the work and memory of one
/// decode are bounded by the limits below, whatever the input. Any fault raises DecodeError,
/// running out of memory included; nothing is read past the end.
class Reader {
public:
    /// Far above what any record of the game holds (tens of thousands of values, kilobytes of
    /// text), far below what would strain memory.
    struct Limits {
        std::size_t maxDepth = 128;
        /// Values made in all (a reference counts as one): bounds the work of reading.
        std::size_t maxValues = std::size_t{1} << 20;
        /// Bytes of text made in all: strings, string references and the member names that
        /// every object copies from its trait. A short reference to a long string, or to a
        /// trait of many long names, must not multiply memory.
        std::size_t maxStringBytes = std::size_t{1} << 24;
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
    std::shared_ptr<const Trait> readTrait(std::uint32_t header);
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
    /// Shared: an object referring back to a trait does not copy it.
    std::vector<std::shared_ptr<const Trait>> traits_;
    std::vector<Value> objects_;
    /// Objects still being read: a reference to one of them would make a cycle.
    std::vector<bool> objectComplete_;
};

/// Decodes the one value at the start of `bytes` (trailing bytes are ignored).
Value decode(std::span<const std::uint8_t> bytes);

}  // namespace amf
