#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace testsupport {

/// AMF3 U29 of a value below 2^28.
inline void appendU29(std::vector<std::uint8_t>& out, std::uint32_t v) {
    if (v < 0x80) {
        out.push_back(static_cast<std::uint8_t>(v));
    } else if (v < 0x4000) {
        out.push_back(static_cast<std::uint8_t>((v >> 7) | 0x80));
        out.push_back(static_cast<std::uint8_t>(v & 0x7F));
    } else if (v < 0x200000) {
        out.push_back(static_cast<std::uint8_t>((v >> 14) | 0x80));
        out.push_back(static_cast<std::uint8_t>(((v >> 7) & 0x7F) | 0x80));
        out.push_back(static_cast<std::uint8_t>(v & 0x7F));
    } else {
        out.push_back(static_cast<std::uint8_t>((v >> 22) | 0x80));
        out.push_back(static_cast<std::uint8_t>(((v >> 15) & 0x7F) | 0x80));
        out.push_back(static_cast<std::uint8_t>(((v >> 8) & 0x7F) | 0x80));
        out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    }
}

/// An array of `objects` objects of one trait with `names` members, every member name a
/// reference to one string of `nameLength` bytes, every member null. After the first object
/// each costs 2 + `names` bytes, yet a reader that copied the trait's names per object would
/// make objects x names x nameLength bytes of text: a few kilobytes (well under one deflated)
/// asking for hundreds of megabytes.
inline std::vector<std::uint8_t> traitReferenceBomb(std::size_t objects, std::size_t names,
                                                    std::size_t nameLength) {
    std::vector<std::uint8_t> b{0x09};
    appendU29(b, static_cast<std::uint32_t>(objects << 1 | 1));
    b.push_back(0x01);  // no associative members
    // The first object brings the trait: class "c", then the long name and references to it.
    b.push_back(0x0A);
    appendU29(b, static_cast<std::uint32_t>(names << 4 | 0x03));
    b.insert(b.end(), {0x03, 'c'});
    appendU29(b, static_cast<std::uint32_t>(nameLength << 1 | 1));
    b.insert(b.end(), nameLength, 'n');
    for (std::size_t i = 1; i < names; ++i) b.push_back(0x02);  // string 1: the long name
    b.insert(b.end(), names, 0x01);
    for (std::size_t o = 1; o < objects; ++o) {
        b.insert(b.end(), {0x0A, 0x01});  // an object of trait 0
        b.insert(b.end(), names, 0x01);
    }
    return b;
}

}  // namespace testsupport
