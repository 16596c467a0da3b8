/*
 * Implements the tagged value on which the codec is built, together with its equality rules and
 * its object and dictionary lookups. A Value holds one alternative of a variant; type() turns the
 * active index into a Type, and the checked getters throw when the wrong alternative is asked for.
 * Complex alternatives are shared pointers, and identity() exposes their address. Two notions of
 * sameness rest on these: operator== compares content deeply, while sameKey, used by the
 * dictionary methods, compares complex values by address. Members and entries sit in plain
 * vectors, so lookups are linear and order is kept.
 */
#include "platform/codec/AmfValue.h"

#include <cmath>
#include <limits>

namespace amf {

Value::Value(unsigned u) {
    // 2147483647 is stored as an integer and 2147483648 as a double. A plain cast to int32 would
    // make the second one negative.
    if (u <= static_cast<unsigned>(std::numeric_limits<std::int32_t>::max())) {
        v_ = static_cast<std::int32_t>(u);
    } else {
        v_ = static_cast<double>(u);
    }
}

// This and the pointer constructors below turn an empty pointer into Null. Code that has checked
// the type, operator== for one, can then dereference the getter's result without a null test of
// its own.
Value::Value(ArrayPtr p) {
    p ? v_ = std::move(p) : v_ = Null{};
}
Value::Value(ObjectPtr p) {
    p ? v_ = std::move(p) : v_ = Null{};
}
Value::Value(ByteArrayPtr p) {
    p ? v_ = std::move(p) : v_ = Null{};
}
Value::Value(DatePtr p) {
    p ? v_ = std::move(p) : v_ = Null{};
}
Value::Value(XmlPtr p) {
    p ? v_ = std::move(p) : v_ = Null{};
}
Value::Value(IntVectorPtr p) {
    p ? v_ = std::move(p) : v_ = Null{};
}
Value::Value(UintVectorPtr p) {
    p ? v_ = std::move(p) : v_ = Null{};
}
Value::Value(DoubleVectorPtr p) {
    p ? v_ = std::move(p) : v_ = Null{};
}
Value::Value(ObjectVectorPtr p) {
    p ? v_ = std::move(p) : v_ = Null{};
}
Value::Value(DictionaryPtr p) {
    p ? v_ = std::move(p) : v_ = Null{};
}

// The bounds are inclusive: -2147483648 stays an integer and -2147483649 becomes a double. Beyond
// 2^53 the double may be rounded.
Value Value::number(std::int64_t n) {
    if (n >= std::numeric_limits<std::int32_t>::min() &&
        n <= std::numeric_limits<std::int32_t>::max()) {
        return Value(static_cast<int>(n));
    }
    return Value(static_cast<double>(n));
}

// The case numbers are positions in the Storage variant. Adding or moving an alternative there
// means changing this switch too, or values will report the wrong type. The default branch stands
// for the last position, Dictionary.
Value::Type Value::type() const {
    switch (v_.index()) {
        case 0:
            return Type::Undefined;
        case 1:
            return Type::Null;
        case 2:
            return Type::Bool;
        case 3:
            return Type::Integer;
        case 4:
            return Type::Double;
        case 5:
            return Type::String;
        case 6:
            return Type::Date;
        case 7:
            return Type::Xml;
        case 8:
            return Type::Array;
        case 9:
            return Type::Object;
        case 10:
            return Type::ByteArray;
        case 11:
            return Type::IntVector;
        case 12:
            return Type::UintVector;
        case 13:
            return Type::DoubleVector;
        case 14:
            return Type::ObjectVector;
        default:
            return Type::Dictionary;
    }
}

const char* Value::typeName(Type t) {
    switch (t) {
        case Type::Undefined:
            return "undefined";
        case Type::Null:
            return "null";
        case Type::Bool:
            return "boolean";
        case Type::Integer:
            return "integer";
        case Type::Double:
            return "double";
        case Type::String:
            return "string";
        case Type::Date:
            return "date";
        case Type::Xml:
            return "xml";
        case Type::Array:
            return "array";
        case Type::Object:
            return "object";
        case Type::ByteArray:
            return "byte array";
        case Type::IntVector:
            return "vector of int";
        case Type::UintVector:
            return "vector of uint";
        case Type::DoubleVector:
            return "vector of double";
        case Type::ObjectVector:
            return "vector of objects";
        case Type::Dictionary:
            return "dictionary";
    }
    return "?";
}

// Declared noreturn, which is why the getters below can end with this call and have no return
// after it.
void Value::wrongType(const char* wanted) const {
    throw DecodeError(std::string("expected ") + wanted + ", got " + typeName(type()));
}

bool Value::asBool() const {
    if (auto* b = std::get_if<bool>(&v_)) return *b;
    wrongType("boolean");
}

// Strict: a double is refused even when it holds a whole number such as 5.0. Use asNumber to
// accept both.
std::int32_t Value::asInteger() const {
    if (auto* i = std::get_if<std::int32_t>(&v_)) return *i;
    wrongType("integer");
}

double Value::asNumber() const {
    if (auto* i = std::get_if<std::int32_t>(&v_)) return *i;
    if (auto* d = std::get_if<double>(&v_)) return *d;
    wrongType("number");
}

const std::string& Value::asString() const {
    if (auto* s = std::get_if<std::string>(&v_)) return *s;
    wrongType("string");
}

// Generates the getters for the pointer types. Each returns a reference to the pointer inside this
// Value, so it must not be used after the Value is reassigned or destroyed; copy the pointer to
// keep the object longer.
#define AMF_CHECKED_GETTER(Name, PtrType, Label)            \
    const PtrType& Value::Name() const {                    \
        if (auto* p = std::get_if<PtrType>(&v_)) return *p; \
        wrongType(Label);                                   \
    }

AMF_CHECKED_GETTER(asArray, ArrayPtr, "array")
AMF_CHECKED_GETTER(asObject, ObjectPtr, "object")
AMF_CHECKED_GETTER(asByteArray, ByteArrayPtr, "byte array")
AMF_CHECKED_GETTER(asDate, DatePtr, "date")
AMF_CHECKED_GETTER(asXml, XmlPtr, "xml")
AMF_CHECKED_GETTER(asIntVector, IntVectorPtr, "vector of int")
AMF_CHECKED_GETTER(asUintVector, UintVectorPtr, "vector of uint")
AMF_CHECKED_GETTER(asDoubleVector, DoubleVectorPtr, "vector of double")
AMF_CHECKED_GETTER(asObjectVector, ObjectVectorPtr, "vector of objects")
AMF_CHECKED_GETTER(asDictionary, DictionaryPtr, "dictionary")
#undef AMF_CHECKED_GETTER

const void* Value::identity() const {
    return std::visit(
        [](const auto& x) -> const void* {
            using T = std::decay_t<decltype(x)>;
            // Picks out the shared pointers by their get() member; the other alternatives,
            // std::string among them, have none and yield nullptr.
            if constexpr (requires { x.get(); }) {
                return static_cast<const void*>(x.get());
            } else {
                (void)sizeof(T);
                return nullptr;
            }
        },
        v_);
}

namespace {

// Plain == would make a value holding NaN differ from its own copy. Positive and negative zero
// still count as equal.
bool sameDouble(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

// Compares position by position, so the same members in another order are not equal.
bool sameMembers(const std::vector<Member>& a, const std::vector<Member>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].first != b[i].first || !(a[i].second == b[i].second)) return false;
    }
    return true;
}

template <class T>
bool sameItems(const std::vector<T>& a, const std::vector<T>& b) {
    return a == b;
}

}  // namespace

bool operator==(const Value& a, const Value& b) {
    // Types must match first, so the integer 1 and the double 1.0 are different here, although
    // sameKey treats them as one key.
    if (a.type() != b.type()) return false;
    // Two values that share an object are equal without a look at its contents, which saves
    // walking large shared graphs.
    if (a.identity() != nullptr && a.identity() == b.identity()) return true;
    switch (a.type()) {
        case Value::Type::Undefined:
        case Value::Type::Null:
            return true;
        case Value::Type::Bool:
            return a.asBool() == b.asBool();
        case Value::Type::Integer:
            return a.asInteger() == b.asInteger();
        case Value::Type::Double:
            return sameDouble(a.asNumber(), b.asNumber());
        case Value::Type::String:
            return a.asString() == b.asString();
        case Value::Type::Date:
            return sameDouble(a.asDate()->epochMs, b.asDate()->epochMs);
        case Value::Type::Xml:
            return a.asXml()->text == b.asXml()->text &&
                   a.asXml()->legacyDocument == b.asXml()->legacyDocument;
        case Value::Type::Array:
            return a.asArray()->dense == b.asArray()->dense &&
                   sameMembers(a.asArray()->associative, b.asArray()->associative);
        case Value::Type::Object: {
            const auto& x = *a.asObject();
            const auto& y = *b.asObject();
            return x.className == y.className && x.dynamic == y.dynamic &&
                   sameMembers(x.sealed, y.sealed) &&
                   sameMembers(x.dynamicMembers, y.dynamicMembers);
        }
        case Value::Type::ByteArray:
            return a.asByteArray()->bytes == b.asByteArray()->bytes;
        case Value::Type::IntVector:
            return a.asIntVector()->fixed == b.asIntVector()->fixed &&
                   sameItems(a.asIntVector()->items, b.asIntVector()->items);
        case Value::Type::UintVector:
            return a.asUintVector()->fixed == b.asUintVector()->fixed &&
                   sameItems(a.asUintVector()->items, b.asUintVector()->items);
        case Value::Type::DoubleVector: {
            const auto& x = *a.asDoubleVector();
            const auto& y = *b.asDoubleVector();
            // Compared item by item and not with the vector's own ==, which would find two vectors
            // with NaN at the same place unequal.
            if (x.fixed != y.fixed || x.items.size() != y.items.size()) return false;
            for (size_t i = 0; i < x.items.size(); ++i) {
                if (!sameDouble(x.items[i], y.items[i])) return false;
            }
            return true;
        }
        case Value::Type::ObjectVector: {
            const auto& x = *a.asObjectVector();
            const auto& y = *b.asObjectVector();
            return x.fixed == y.fixed && x.typeName == y.typeName && x.items == y.items;
        }
        case Value::Type::Dictionary: {
            const auto& x = *a.asDictionary();
            const auto& y = *b.asDictionary();
            if (x.weakKeys != y.weakKeys || x.entries.size() != y.entries.size()) return false;
            // Entries are compared in order, and complex keys by content here. Two dictionaries
            // keyed by separate but equal objects are therefore equal, though a lookup in one with
            // the other's key finds nothing.
            for (size_t i = 0; i < x.entries.size(); ++i) {
                if (!(x.entries[i].first == y.entries[i].first) ||
                    !(x.entries[i].second == y.entries[i].second)) {
                    return false;
                }
            }
            return true;
        }
    }
    return false;
}

// Marks the object dynamic and puts its members on the dynamic side, with className left empty.
ObjectPtr Object::anonymous(std::vector<Member> members) {
    auto o = std::make_shared<Object>();
    o->dynamic = true;
    o->dynamicMembers = std::move(members);
    return o;
}

ObjectPtr Object::typed(std::string className, std::vector<Member> sealed) {
    auto o = std::make_shared<Object>();
    o->className = std::move(className);
    o->sealed = std::move(sealed);
    return o;
}

// The pointer refers into the member vectors. Adding a member through set can move them, so do not
// hold the result across such a call.
const Value* Object::get(std::string_view name) const {
    for (const auto& m : sealed) {
        if (m.first == name) return &m.second;
    }
    for (const auto& m : dynamicMembers) {
        if (m.first == name) return &m.second;
    }
    return nullptr;
}

void Object::set(std::string_view name, Value value) {
    for (auto& m : sealed) {
        if (m.first == name) {
            m.second = std::move(value);
            return;
        }
    }
    for (auto& m : dynamicMembers) {
        if (m.first == name) {
            m.second = std::move(value);
            return;
        }
    }
    // A new name has no place among the sealed members, so it goes to the dynamic ones and the
    // object is marked dynamic, even one made by typed().
    dynamic = true;
    dynamicMembers.emplace_back(std::string(name), std::move(value));
}

bool sameKey(const Value& a, const Value& b) {
    // If either side is complex, only the same shared object matches: two arrays with equal
    // contents are two keys. A complex key never matches a simple one, since one identity is null.
    if (a.identity() != nullptr || b.identity() != nullptr) return a.identity() == b.identity();
    // Numbers match across integer and double, so an entry stored under the integer 1 is found
    // with 1.0. NaN matches NaN and can be found again.
    if (a.isNumber() && b.isNumber()) return sameDouble(a.asNumber(), b.asNumber());
    return a == b;
}

// Returns a pointer into entries, or nullptr if no key matches; adding an entry may invalidate it.
const Value* Dictionary::find(const Value& key) const {
    for (const auto& e : entries) {
        if (sameKey(e.first, key)) return &e.second;
    }
    return nullptr;
}

void Dictionary::set(Value key, Value value) {
    for (auto& e : entries) {
        if (sameKey(e.first, key)) {
            // Only the value is replaced. The entry keeps its place and its first key, so setting
            // 1.0 over the integer key 1 leaves the key an integer.
            e.second = std::move(value);
            return;
        }
    }
    entries.emplace_back(std::move(key), std::move(value));
}

}  // namespace amf
