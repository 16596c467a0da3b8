/*
 * Holds the parts of the typed mapping that need no template: the text of read errors and the
 * number conversions. The Codec specialisations get a double from numberOf first, then narrow it
 * with toInt32 or toUint32.
 */
#include "platform/codec/AmfTyped.h"

namespace amf {

// Joins the path into one prefix; a string found in a nested member gives "links[2].value:
// expected a number, got string".
void DecodeContext::fail(const std::string& message) const {
    std::string where;
    for (const auto& part : path) {
        if (part.name != nullptr) {
            if (!where.empty()) where += '.';
            where += part.name;
        } else if (part.isKey) {
            where += "{" + part.key + "}";
        } else {
            where += "[" + std::to_string(part.index) + "]";
        }
    }
    throw DecodeError(where.empty() ? message : where + ": " + message);
}

namespace detail {

double numberOf(const Value& v, DecodeContext& ctx, bool undefinedIsNaN) {
    switch (v.type()) {
        case Value::Type::Integer:
        case Value::Type::Double:
            return v.asNumber();
        case Value::Type::Bool:
            return v.asBool() ? 1 : 0;
        case Value::Type::Null:
            return 0;
        case Value::Type::Undefined:
            return undefinedIsNaN ? std::nan("") : 0;
        default:
            ctx.fail(std::string("expected a number, got ") + Value::typeName(v.type()));
    }
}

std::uint32_t toUint32(double d) {
    if (!std::isfinite(d)) return 0;
    // Truncates, then wraps modulo 2^32: -1.5 becomes -1, then 4294967295, which toInt32 turns
    // back into -1. Casting an out-of-range double directly would be undefined.
    double m = std::fmod(std::trunc(d), 4294967296.0);
    if (m < 0) m += 4294967296.0;
    return static_cast<std::uint32_t>(m);
}

std::int32_t toInt32(double d) {
    return static_cast<std::int32_t>(toUint32(d));
}

}  // namespace detail
}  // namespace amf
