#pragma once

#include <stdexcept>
#include <string>

namespace codec {

/// Raised for bytes that cannot be decoded (AMF3 or DEFLATE). Callers that read stored files
/// catch it and treat the file as absent.
class CodecError : public std::runtime_error {
public:
    explicit CodecError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace codec
