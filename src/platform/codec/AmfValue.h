#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/codec/CodecError.h"

namespace amf {

/// Raised for malformed AMF3 bytes and for values that do not fit the type asked for.
class DecodeError : public codec::CodecError {
public:
    explicit DecodeError(const std::string& what) : codec::CodecError("AMF3: " + what) {}
};

struct Undefined {
    bool operator==(const Undefined&) const = default;
};
struct Null {
    bool operator==(const Null&) const = default;
};

class Value;
struct Array;
struct Object;
struct ByteArray;
struct Date;
struct Xml;
struct IntVector;
struct UintVector;
struct DoubleVector;
struct ObjectVector;
struct Dictionary;

using ArrayPtr = std::shared_ptr<Array>;
using ObjectPtr = std::shared_ptr<Object>;
using ByteArrayPtr = std::shared_ptr<ByteArray>;
using DatePtr = std::shared_ptr<Date>;
using XmlPtr = std::shared_ptr<Xml>;
using IntVectorPtr = std::shared_ptr<IntVector>;
using UintVectorPtr = std::shared_ptr<UintVector>;
using DoubleVectorPtr = std::shared_ptr<DoubleVector>;
using ObjectVectorPtr = std::shared_ptr<ObjectVector>;
using DictionaryPtr = std::shared_ptr<Dictionary>;

/// One AMF3 value. Simple values are held by value; complex ones (everything that AMF3 keeps
/// in its object reference table) by shared pointer, so a graph that shares an object keeps
/// sharing it through a write and a read.
class Value {
public:
    enum class Type {
        Undefined,
        Null,
        Bool,
        Integer,
        Double,
        String,
        Date,
        Xml,
        Array,
        Object,
        ByteArray,
        IntVector,
        UintVector,
        DoubleVector,
        ObjectVector,
        Dictionary,
    };

    Value() = default;
    Value(Undefined) {}
    Value(Null) : v_(Null{}) {}
    Value(std::nullptr_t) : v_(Null{}) {}
    Value(bool b) : v_(b) {}
    Value(int i) : v_(static_cast<std::int32_t>(i)) {}
    /// Unsigned values above the signed 32-bit range are kept as doubles.
    Value(unsigned u);
    Value(double d) : v_(d) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(ArrayPtr p);
    Value(ObjectPtr p);
    Value(ByteArrayPtr p);
    Value(DatePtr p);
    Value(XmlPtr p);
    Value(IntVectorPtr p);
    Value(UintVectorPtr p);
    Value(DoubleVectorPtr p);
    Value(ObjectVectorPtr p);
    Value(DictionaryPtr p);

    /// A whole number: an integer when it fits 32 bits signed, else a double.
    static Value number(std::int64_t n);

    Type type() const;
    bool isUndefined() const { return type() == Type::Undefined; }
    bool isNull() const { return type() == Type::Null; }
    /// Null or undefined.
    bool isNullish() const { return isUndefined() || isNull(); }
    bool isBool() const { return type() == Type::Bool; }
    bool isInteger() const { return type() == Type::Integer; }
    bool isDouble() const { return type() == Type::Double; }
    bool isNumber() const { return isInteger() || isDouble(); }
    bool isString() const { return type() == Type::String; }

    // Checked access: each throws DecodeError when the value is of another type.
    bool asBool() const;
    std::int32_t asInteger() const;
    /// An integer or a double, as a double.
    double asNumber() const;
    const std::string& asString() const;
    const ArrayPtr& asArray() const;
    const ObjectPtr& asObject() const;
    const ByteArrayPtr& asByteArray() const;
    const DatePtr& asDate() const;
    const XmlPtr& asXml() const;
    const IntVectorPtr& asIntVector() const;
    const UintVectorPtr& asUintVector() const;
    const DoubleVectorPtr& asDoubleVector() const;
    const ObjectVectorPtr& asObjectVector() const;
    const DictionaryPtr& asDictionary() const;

    /// The shared object behind a complex value, or nullptr for a simple one: the identity that
    /// the object reference table uses.
    const void* identity() const;

    /// Deep structural equality (numbers compare by value and type; NaN equals NaN; complex
    /// values compare by content, not identity).
    friend bool operator==(const Value& a, const Value& b);

    static const char* typeName(Type t);

private:
    using Storage = std::variant<Undefined, Null, bool, std::int32_t, double, std::string, DatePtr,
                                 XmlPtr, ArrayPtr, ObjectPtr, ByteArrayPtr, IntVectorPtr,
                                 UintVectorPtr, DoubleVectorPtr, ObjectVectorPtr, DictionaryPtr>;
    [[noreturn]] void wrongType(const char* wanted) const;
    Storage v_;
};

using Member = std::pair<std::string, Value>;

/// An AMF3 array: a dense part and an associative part (kept in read order).
struct Array {
    std::vector<Value> dense;
    std::vector<Member> associative;

    static ArrayPtr make(std::vector<Value> dense = {}) {
        auto a = std::make_shared<Array>();
        a->dense = std::move(dense);
        return a;
    }
};

/// An AMF3 object: its class alias ("" for an anonymous object), its sealed members in trait
/// order and, when dynamic, its dynamic members.
struct Object {
    std::string className;
    std::vector<Member> sealed;
    bool dynamic = false;
    std::vector<Member> dynamicMembers;

    /// An anonymous dynamic object, the plain record of the runtime.
    static ObjectPtr anonymous(std::vector<Member> members = {});
    /// A typed object with sealed members.
    static ObjectPtr typed(std::string className, std::vector<Member> sealed);

    /// The member of that name, sealed first, or nullptr.
    const Value* get(std::string_view name) const;
    /// Replaces the member of that name, or adds it as a dynamic member.
    void set(std::string_view name, Value value);
};

struct ByteArray {
    std::vector<std::uint8_t> bytes;
};

struct Date {
    double epochMs = 0;
};

struct Xml {
    std::string text;
    bool legacyDocument = false;  // the XMLDocument marker rather than the E4X one
};

struct IntVector {
    bool fixed = false;
    std::vector<std::int32_t> items;
};

struct UintVector {
    bool fixed = false;
    std::vector<std::uint32_t> items;
};

struct DoubleVector {
    bool fixed = false;
    std::vector<double> items;
};

struct ObjectVector {
    bool fixed = false;
    std::string typeName = "*";
    std::vector<Value> items;
};

/// An AMF3 dictionary: keys are any values (integers and strings compare by value, complex
/// keys by identity). Entries keep their order.
struct Dictionary {
    bool weakKeys = false;
    std::vector<std::pair<Value, Value>> entries;

    const Value* find(const Value& key) const;
    void set(Value key, Value value);
};

/// Key equality as a dictionary sees it.
bool sameKey(const Value& a, const Value& b);

}  // namespace amf
