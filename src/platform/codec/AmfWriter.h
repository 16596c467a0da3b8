#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/codec/AmfValue.h"

namespace amf {

/// Writes AMF3 values with the three reference tables: a string, a trait or a complex value
/// met again is written as a reference, so shared objects stay shared when read back. Integers
/// outside the 29-bit range are written as doubles; the empty string is never referenced.
class Writer {
public:
    /// Writes the next value; the tables carry over between calls, as in a stream.
    void writeValue(const Value& value);

    const std::vector<std::uint8_t>& bytes() const { return out_; }
    std::vector<std::uint8_t> take() { return std::move(out_); }

private:
    void writeByte(std::uint8_t b) { out_.push_back(b); }
    void writeU29(std::uint32_t v);
    void writeLengthHeader(std::size_t length);
    void writeDouble(double d);
    void writeUint32(std::uint32_t v);
    void writeString(const std::string& s);
    /// Writes the reference when the value was written before; otherwise registers it.
    bool writeReferenceOrRegister(const Value& value);
    void writeObject(const Object& object);

    std::vector<std::uint8_t> out_;
    std::unordered_map<std::string, std::uint32_t> strings_;
    std::unordered_map<std::string, std::uint32_t> traits_;
    std::unordered_map<const void*, std::uint32_t> objects_;
};

/// The bytes of one value.
std::vector<std::uint8_t> encode(const Value& value);

}  // namespace amf
