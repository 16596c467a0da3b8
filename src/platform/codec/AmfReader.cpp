#include "platform/codec/AmfReader.h"

#include <bit>
#include <cstring>
#include <new>

#include "platform/codec/AmfMarker.h"

namespace amf {

Reader::Reader(std::span<const std::uint8_t> bytes, Limits limits)
    : bytes_(bytes), limits_(limits) {}

Value decode(std::span<const std::uint8_t> bytes) {
    Reader reader(bytes);
    return reader.readValue();
}

Value Reader::readValue() {
    try {
        return readMarked(readByte(), 0);
    } catch (const std::bad_alloc&) {
        // Whatever the limits let through, bytes that exhaust memory are damaged bytes.
        throw DecodeError("out of memory at offset " + std::to_string(pos_));
    }
}

void Reader::requireBytes(std::size_t n, const char* what) const {
    if (n > remaining()) {
        throw DecodeError(std::string("truncated input: ") + what + " needs " + std::to_string(n) +
                          " bytes at offset " + std::to_string(pos_) + ", " +
                          std::to_string(remaining()) + " left");
    }
}

void Reader::countValue() {
    if (++values_ > limits_.maxValues) throw DecodeError("too many values");
}

void Reader::countStringBytes(std::size_t n) {
    stringBytes_ += n;
    if (stringBytes_ > limits_.maxStringBytes) throw DecodeError("too much string data");
}

std::uint8_t Reader::readByte() {
    requireBytes(1, "a byte");
    return bytes_[pos_++];
}

std::uint32_t Reader::readU29() {
    std::uint32_t result = 0;
    for (int i = 0; i < 3; ++i) {
        std::uint8_t b = readByte();
        result = (result << 7) | (b & 0x7F);
        if ((b & 0x80) == 0) return result;
    }
    return (result << 8) | readByte();
}

std::int32_t Reader::readInteger() {
    std::uint32_t u = readU29();
    if (u & 0x10000000u) return static_cast<std::int32_t>(u) - (1 << 29);
    return static_cast<std::int32_t>(u);
}

std::uint32_t Reader::readUint32() {
    requireBytes(4, "a 32-bit number");
    std::uint32_t v = (std::uint32_t{bytes_[pos_]} << 24) |
                      (std::uint32_t{bytes_[pos_ + 1]} << 16) |
                      (std::uint32_t{bytes_[pos_ + 2]} << 8) | std::uint32_t{bytes_[pos_ + 3]};
    pos_ += 4;
    return v;
}

double Reader::readDouble() {
    requireBytes(8, "a double");
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits = (bits << 8) | bytes_[pos_ + i];
    pos_ += 8;
    return std::bit_cast<double>(bits);
}

std::string Reader::readUtf8(std::size_t length) {
    requireBytes(length, "a string");
    countStringBytes(length);
    std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return s;
}

std::string Reader::readString() {
    std::uint32_t header = readU29();
    if ((header & 1) == 0) {
        std::uint32_t index = header >> 1;
        if (index >= strings_.size()) {
            throw DecodeError("string reference " + std::to_string(index) +
                              " beyond the table of " + std::to_string(strings_.size()));
        }
        countStringBytes(strings_[index].size());
        return strings_[index];
    }
    std::size_t length = header >> 1;
    if (length == 0) return {};
    std::string s = readUtf8(length);
    strings_.push_back(s);
    return s;
}

Value Reader::readReference(std::uint32_t header) {
    std::uint32_t index = header >> 1;
    if (index >= objects_.size()) {
        throw DecodeError("object reference " + std::to_string(index) + " beyond the table of " +
                          std::to_string(objects_.size()));
    }
    if (!objectComplete_[index]) {
        throw DecodeError("object reference " + std::to_string(index) +
                          " points into an object still being read (a cycle)");
    }
    return objects_[index];
}

std::size_t Reader::registerObject(const Value& v) {
    objects_.push_back(v);
    objectComplete_.push_back(false);
    return objects_.size() - 1;
}

Value Reader::readMarked(std::uint8_t marker, std::size_t depth) {
    if (depth > limits_.maxDepth)
        throw DecodeError("nesting deeper than " + std::to_string(limits_.maxDepth));
    countValue();
    switch (marker) {
        case kUndefined:
            return Value(Undefined{});
        case kNull:
            return Value(Null{});
        case kFalse:
            return Value(false);
        case kTrue:
            return Value(true);
        case kInteger:
            return Value(static_cast<int>(readInteger()));
        case kDouble:
            return Value(readDouble());
        case kString:
            return Value(readString());
        case kXmlDocument:
            return readXml(true);
        case kDate:
            return readDate();
        case kArray:
            return readArray(depth);
        case kObject:
            return readObject(depth);
        case kXml:
            return readXml(false);
        case kByteArray:
            return readByteArray();
        case kVectorInt:
            return readIntVector();
        case kVectorUint:
            return readUintVector();
        case kVectorDouble:
            return readDoubleVector();
        case kVectorObject:
            return readObjectVector(depth);
        case kDictionary:
            return readDictionary(depth);
        default:
            throw DecodeError("unknown type marker " + std::to_string(marker) + " at offset " +
                              std::to_string(pos_ - 1));
    }
}

Value Reader::readArray(std::size_t depth) {
    std::uint32_t header = readU29();
    if ((header & 1) == 0) return readReference(header);
    std::size_t denseCount = header >> 1;
    auto array = std::make_shared<Array>();
    std::size_t index = registerObject(Value(array));
    for (;;) {
        std::string key = readString();
        if (key.empty()) break;
        Value v = readMarked(readByte(), depth + 1);
        array->associative.emplace_back(std::move(key), std::move(v));
    }
    requireBytes(denseCount, "the dense part of an array");
    array->dense.reserve(denseCount);
    for (std::size_t i = 0; i < denseCount; ++i) {
        array->dense.push_back(readMarked(readByte(), depth + 1));
    }
    objectComplete_[index] = true;
    return Value(array);
}

std::shared_ptr<const Reader::Trait> Reader::readTrait(std::uint32_t header) {
    if ((header & 2) == 0) {
        std::uint32_t index = header >> 2;
        if (index >= traits_.size()) {
            throw DecodeError("trait reference " + std::to_string(index) + " beyond the table of " +
                              std::to_string(traits_.size()));
        }
        return traits_[index];
    }
    auto trait = std::make_shared<Trait>();
    trait->externalizable = (header & 4) != 0;
    trait->dynamic = (header & 8) != 0;
    std::size_t sealedCount = header >> 4;
    trait->className = readString();
    if (trait->externalizable) {
        throw DecodeError("externalizable class '" + trait->className + "' cannot be read");
    }
    requireBytes(sealedCount, "sealed member names");
    trait->sealedNames.reserve(sealedCount);
    for (std::size_t i = 0; i < sealedCount; ++i) trait->sealedNames.push_back(readString());
    traits_.push_back(trait);
    return trait;
}

Value Reader::readObject(std::size_t depth) {
    std::uint32_t header = readU29();
    if ((header & 1) == 0) return readReference(header);
    // Held, not copied: reading members may add traits and move the table.
    const std::shared_ptr<const Trait> trait = readTrait(header);
    requireBytes(trait->sealedNames.size(), "sealed member values");
    // The object copies its class name and member names: they count as text made.
    countStringBytes(trait->className.size());
    for (const auto& name : trait->sealedNames) countStringBytes(name.size());
    auto object = std::make_shared<Object>();
    object->className = trait->className;
    object->dynamic = trait->dynamic;
    std::size_t index = registerObject(Value(object));
    object->sealed.reserve(trait->sealedNames.size());
    for (const auto& name : trait->sealedNames) {
        Value v = readMarked(readByte(), depth + 1);
        object->sealed.emplace_back(name, std::move(v));
    }
    if (trait->dynamic) {
        for (;;) {
            std::string key = readString();
            if (key.empty()) break;
            Value v = readMarked(readByte(), depth + 1);
            object->dynamicMembers.emplace_back(std::move(key), std::move(v));
        }
    }
    objectComplete_[index] = true;
    return Value(object);
}

Value Reader::readByteArray() {
    std::uint32_t header = readU29();
    if ((header & 1) == 0) return readReference(header);
    std::size_t length = header >> 1;
    requireBytes(length, "a byte array");
    auto array = std::make_shared<ByteArray>();
    array->bytes.assign(bytes_.begin() + pos_, bytes_.begin() + pos_ + length);
    pos_ += length;
    objectComplete_[registerObject(Value(array))] = true;
    return Value(array);
}

Value Reader::readDate() {
    std::uint32_t header = readU29();
    if ((header & 1) == 0) return readReference(header);
    auto date = std::make_shared<Date>();
    date->epochMs = readDouble();
    objectComplete_[registerObject(Value(date))] = true;
    return Value(date);
}

Value Reader::readXml(bool legacyDocument) {
    std::uint32_t header = readU29();
    if ((header & 1) == 0) return readReference(header);
    auto xml = std::make_shared<Xml>();
    xml->legacyDocument = legacyDocument;
    xml->text = readUtf8(header >> 1);
    objectComplete_[registerObject(Value(xml))] = true;
    return Value(xml);
}

Value Reader::readIntVector() {
    std::uint32_t header = readU29();
    if ((header & 1) == 0) return readReference(header);
    std::size_t count = header >> 1;
    auto vec = std::make_shared<IntVector>();
    vec->fixed = readByte() != 0;
    requireBytes(count * 4, "a vector of int");
    vec->items.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        vec->items.push_back(static_cast<std::int32_t>(readUint32()));
    }
    objectComplete_[registerObject(Value(vec))] = true;
    return Value(vec);
}

Value Reader::readUintVector() {
    std::uint32_t header = readU29();
    if ((header & 1) == 0) return readReference(header);
    std::size_t count = header >> 1;
    auto vec = std::make_shared<UintVector>();
    vec->fixed = readByte() != 0;
    requireBytes(count * 4, "a vector of uint");
    vec->items.reserve(count);
    for (std::size_t i = 0; i < count; ++i) vec->items.push_back(readUint32());
    objectComplete_[registerObject(Value(vec))] = true;
    return Value(vec);
}

Value Reader::readDoubleVector() {
    std::uint32_t header = readU29();
    if ((header & 1) == 0) return readReference(header);
    std::size_t count = header >> 1;
    auto vec = std::make_shared<DoubleVector>();
    vec->fixed = readByte() != 0;
    requireBytes(count * 8, "a vector of double");
    vec->items.reserve(count);
    for (std::size_t i = 0; i < count; ++i) vec->items.push_back(readDouble());
    objectComplete_[registerObject(Value(vec))] = true;
    return Value(vec);
}

Value Reader::readObjectVector(std::size_t depth) {
    std::uint32_t header = readU29();
    if ((header & 1) == 0) return readReference(header);
    std::size_t count = header >> 1;
    auto vec = std::make_shared<ObjectVector>();
    vec->fixed = readByte() != 0;
    vec->typeName = readString();
    std::size_t index = registerObject(Value(vec));
    requireBytes(count, "a vector of objects");
    vec->items.reserve(count);
    for (std::size_t i = 0; i < count; ++i) vec->items.push_back(readMarked(readByte(), depth + 1));
    objectComplete_[index] = true;
    return Value(vec);
}

Value Reader::readDictionary(std::size_t depth) {
    std::uint32_t header = readU29();
    if ((header & 1) == 0) return readReference(header);
    std::size_t count = header >> 1;
    auto dict = std::make_shared<Dictionary>();
    dict->weakKeys = readByte() != 0;
    std::size_t index = registerObject(Value(dict));
    requireBytes(count * 2, "dictionary entries");
    dict->entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        Value key = readMarked(readByte(), depth + 1);
        Value value = readMarked(readByte(), depth + 1);
        dict->entries.emplace_back(std::move(key), std::move(value));
    }
    objectComplete_[index] = true;
    return Value(dict);
}

}  // namespace amf
