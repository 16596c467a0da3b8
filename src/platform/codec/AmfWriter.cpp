/*
 * Turns a Value tree into AMF3 bytes by recursive descent: writeValue puts out a type marker, then
 * the body, and comes back to itself for nested members, items and keys. The helpers append to one
 * output buffer and share three tables that number strings, traits and complex values in the order
 * they are first written. A reader rebuilds those numbers by counting the same way, so a change in
 * what gets registered, or when, shifts later references. encode uses a fresh Writer, so no
 * reference reaches outside its result.
 */
#include "platform/codec/AmfWriter.h"

#include <bit>

#include "platform/codec/AmfMarker.h"

namespace amf {

std::vector<std::uint8_t> encode(const Value& value) {
    Writer writer;
    writer.writeValue(value);
    return writer.take();
}

void Writer::writeU29(std::uint32_t v) {
    // Keeping the low 29 bits lets a negative integer through in two's complement: -1 becomes
    // 0x1FFFFFFF and goes out as four 0xFF bytes.
    v &= kMaxU29;
    if (v < 0x80) {
        writeByte(static_cast<std::uint8_t>(v));
    } else if (v < 0x4000) {
        // A set high bit says another byte follows; seven value bits go in each, highest group
        // first. 300 gives 0x82 0x2C.
        writeByte(static_cast<std::uint8_t>((v >> 7) | 0x80));
        writeByte(static_cast<std::uint8_t>(v & 0x7F));
    } else if (v < 0x200000) {
        writeByte(static_cast<std::uint8_t>((v >> 14) | 0x80));
        writeByte(static_cast<std::uint8_t>(((v >> 7) & 0x7F) | 0x80));
        writeByte(static_cast<std::uint8_t>(v & 0x7F));
    } else {
        writeByte(static_cast<std::uint8_t>((v >> 22) | 0x80));
        writeByte(static_cast<std::uint8_t>(((v >> 15) & 0x7F) | 0x80));
        writeByte(static_cast<std::uint8_t>(((v >> 8) & 0x7F) | 0x80));
        // The fourth byte needs no continuation bit, so it carries eight value bits: 7 + 7 + 7 + 8
        // = 29.
        writeByte(static_cast<std::uint8_t>(v & 0xFF));
    }
}

void Writer::writeLengthHeader(std::size_t length) {
    // The shift below takes one bit, so a length may use only 28; a larger one would lose its top
    // bit in writeU29's mask.
    if (length > (kMaxU29 >> 1)) {
        throw std::length_error("AMF3: a length of " + std::to_string(length) +
                                " does not fit the format");
    }
    // The low bit 1 means the data follows inline, 0 means a table index: length 5 gives 11, while
    // a reference to entry 5 gives 10.
    writeU29((static_cast<std::uint32_t>(length) << 1) | 1);
}

void Writer::writeDouble(double d) {
    // Shifting the bit pattern puts the highest byte first whatever the host's byte order: 1.0
    // starts 0x3F 0xF0, then six zeros.
    auto bits = std::bit_cast<std::uint64_t>(d);
    for (int shift = 56; shift >= 0; shift -= 8)
        writeByte(static_cast<std::uint8_t>(bits >> shift));
}

void Writer::writeUint32(std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) writeByte(static_cast<std::uint8_t>(v >> shift));
}

void Writer::writeString(const std::string& s) {
    if (s.empty()) {
        // This is an inline length of zero. It takes no table index, and member lists use the same
        // byte as their end mark.
        writeByte(0x01);
        return;
    }
    auto it = strings_.find(s);
    if (it != strings_.end()) {
        writeU29(it->second << 1);
        return;
    }
    auto index = static_cast<std::uint32_t>(strings_.size());
    strings_.emplace(s, index);
    writeLengthHeader(s.size());
    out_.insert(out_.end(), s.begin(), s.end());
}

bool Writer::writeReferenceOrRegister(const Value& value) {
    const void* id = value.identity();
    auto it = objects_.find(id);
    if (it != objects_.end()) {
        writeU29(it->second << 1);
        return true;
    }
    auto index = static_cast<std::uint32_t>(objects_.size());
    // Registration comes before the caller writes the contents, so a value that contains itself
    // meets its own entry and ends as a reference instead of recursing forever.
    objects_.emplace(id, index);
    return false;
}

void Writer::writeObject(const Object& object) {
    // The key joins class name, dynamic flag and sealed names in order, since a trait reference
    // replaces all of these and the values are then matched by position alone.
    std::string traitKey = object.className;
    traitKey.push_back('\0');
    traitKey.push_back(object.dynamic ? 'd' : 's');
    for (const auto& m : object.sealed) {
        traitKey.push_back('\0');
        traitKey += m.first;
    }
    auto it = traits_.find(traitKey);
    if (it != traits_.end()) {
        writeU29((it->second << 2) | 1);
    } else {
        auto index = static_cast<std::uint32_t>(traits_.size());
        traits_.emplace(std::move(traitKey), index);
        if (object.sealed.size() > (kMaxU29 >> 4)) {
            throw std::length_error("AMF3: too many sealed members");
        }
        // Low bits 11 mark an inline trait, bit 3 the dynamic flag and the rest the sealed count:
        // two sealed members on a dynamic object give 0x2B. A later use of trait 1 is written as
        // 5.
        writeU29((static_cast<std::uint32_t>(object.sealed.size()) << 4) |
                 (object.dynamic ? 0x08u : 0u) | 0x03u);
        writeString(object.className);
        for (const auto& m : object.sealed) writeString(m.first);
    }
    for (const auto& m : object.sealed) writeValue(m.second);
    if (object.dynamic) {
        for (const auto& m : object.dynamicMembers) {
            // An empty name would end the member list early.
            if (m.first.empty()) continue;
            writeString(m.first);
            writeValue(m.second);
        }
        writeByte(0x01);
    }
}

void Writer::writeValue(const Value& value) {
    using T = Value::Type;
    switch (value.type()) {
        case T::Undefined:
            writeByte(kUndefined);
            return;
        case T::Null:
            writeByte(kNull);
            return;
        case T::Bool:
            writeByte(value.asBool() ? kTrue : kFalse);
            return;
        case T::Integer: {
            std::int32_t i = value.asInteger();
            // Every 32-bit integer fits a double exactly, so the wider form loses no digits,
            // though it carries the double marker.
            if (i >= kMinInt29 && i <= kMaxInt29) {
                writeByte(kInteger);
                writeU29(static_cast<std::uint32_t>(i));
            } else {
                writeByte(kDouble);
                writeDouble(i);
            }
            return;
        }
        case T::Double:
            writeByte(kDouble);
            writeDouble(value.asNumber());
            return;
        case T::String:
            writeByte(kString);
            writeString(value.asString());
            return;
        case T::Date:
            writeByte(kDate);
            if (writeReferenceOrRegister(value)) return;
            writeU29(1);
            writeDouble(value.asDate()->epochMs);
            return;
        case T::Xml: {
            const auto& xml = *value.asXml();
            writeByte(xml.legacyDocument ? kXmlDocument : kXml);
            if (writeReferenceOrRegister(value)) return;
            writeLengthHeader(xml.text.size());
            out_.insert(out_.end(), xml.text.begin(), xml.text.end());
            return;
        }
        case T::Array: {
            writeByte(kArray);
            if (writeReferenceOrRegister(value)) return;
            const auto& array = *value.asArray();
            // The dense count leads, but the dense items come last, after the named members and
            // their end mark.
            writeLengthHeader(array.dense.size());
            for (const auto& m : array.associative) {
                if (m.first.empty()) continue;
                writeString(m.first);
                writeValue(m.second);
            }
            writeByte(0x01);
            for (const auto& v : array.dense) writeValue(v);
            return;
        }
        case T::Object:
            writeByte(kObject);
            if (writeReferenceOrRegister(value)) return;
            writeObject(*value.asObject());
            return;
        case T::ByteArray: {
            writeByte(kByteArray);
            if (writeReferenceOrRegister(value)) return;
            const auto& bytes = value.asByteArray()->bytes;
            writeLengthHeader(bytes.size());
            out_.insert(out_.end(), bytes.begin(), bytes.end());
            return;
        }
        case T::IntVector: {
            writeByte(kVectorInt);
            if (writeReferenceOrRegister(value)) return;
            const auto& vec = *value.asIntVector();
            writeLengthHeader(vec.items.size());
            writeByte(vec.fixed ? 1 : 0);
            for (auto i : vec.items) writeUint32(static_cast<std::uint32_t>(i));
            return;
        }
        case T::UintVector: {
            writeByte(kVectorUint);
            if (writeReferenceOrRegister(value)) return;
            const auto& vec = *value.asUintVector();
            writeLengthHeader(vec.items.size());
            writeByte(vec.fixed ? 1 : 0);
            for (auto u : vec.items) writeUint32(u);
            return;
        }
        case T::DoubleVector: {
            writeByte(kVectorDouble);
            if (writeReferenceOrRegister(value)) return;
            const auto& vec = *value.asDoubleVector();
            writeLengthHeader(vec.items.size());
            writeByte(vec.fixed ? 1 : 0);
            for (auto d : vec.items) writeDouble(d);
            return;
        }
        case T::ObjectVector: {
            writeByte(kVectorObject);
            if (writeReferenceOrRegister(value)) return;
            const auto& vec = *value.asObjectVector();
            writeLengthHeader(vec.items.size());
            writeByte(vec.fixed ? 1 : 0);
            writeString(vec.typeName);
            for (const auto& v : vec.items) writeValue(v);
            return;
        }
        case T::Dictionary: {
            writeByte(kDictionary);
            if (writeReferenceOrRegister(value)) return;
            const auto& dict = *value.asDictionary();
            writeLengthHeader(dict.entries.size());
            writeByte(dict.weakKeys ? 1 : 0);
            // Keys are full values, so an object used as a key shares the reference table too.
            for (const auto& [k, v] : dict.entries) {
                writeValue(k);
                writeValue(v);
            }
            return;
        }
    }
}

}  // namespace amf
