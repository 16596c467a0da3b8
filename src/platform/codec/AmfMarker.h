#pragma once

#include <cstdint>

namespace amf {

/// The AMF3 type markers.
enum Marker : std::uint8_t {
    kUndefined = 0x00,
    kNull = 0x01,
    kFalse = 0x02,
    kTrue = 0x03,
    kInteger = 0x04,
    kDouble = 0x05,
    kString = 0x06,
    kXmlDocument = 0x07,
    kDate = 0x08,
    kArray = 0x09,
    kObject = 0x0A,
    kXml = 0x0B,
    kByteArray = 0x0C,
    kVectorInt = 0x0D,
    kVectorUint = 0x0E,
    kVectorDouble = 0x0F,
    kVectorObject = 0x10,
    kDictionary = 0x11,
};

/// The 29-bit range of the AMF3 integer.
constexpr std::int32_t kMinInt29 = -(1 << 28);
constexpr std::int32_t kMaxInt29 = (1 << 28) - 1;
constexpr std::uint32_t kMaxU29 = (1u << 29) - 1;

}  // namespace amf
