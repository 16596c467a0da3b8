/*
 * Converts C++ values to and from amf::Value trees through Codec specialisations picked at compile
 * time by type. toValue and fromValue make a fresh context and call the Codec of the outermost
 * type, which calls the Codecs of its parts. A record hands a visitor to its own amfFields, and
 * the visitor calls back into Codec for each member. The context carries what the whole walk
 * shares: the registry, the table that keeps shared pointers shared, the nesting depth and, for
 * reading, the step budget and the path. It serves one walk only, since a thrown error leaves the
 * path where it stopped.
 */
#pragma once

// Mapping between C++ records and AMF3 values.
//
// A record type lists its members once:
//     struct Piece {
//         int value = 0;
//         std::vector<std::shared_ptr<Piece>> links;
//         template <class V> void amfFields(V& v) { v("value", value); v("links", links,
//         amf::ListKind::Vector); }
//     };
// Supported member types: bool, int, unsigned, std::int64_t, double, std::string, amf::Value,
// std::vector<T>, std::map<K, V> (written as a dictionary), std::optional<T>,
// std::shared_ptr<T> (shared pointers stay shared: one object in the bytes, one object when read
// back) and nested records. Reading is by member name; a member missing from the bytes keeps its
// default; a member of the wrong kind raises DecodeError naming the path to it. Numbers convert
// as the mobile runtime converts them (a double read into an int is truncated and wrapped; NaN and
// infinities become 0), so nothing undefined ever reaches an integer conversion.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/codec/AmfReader.h"
#include "platform/codec/AmfValue.h"
#include "platform/codec/AmfWriter.h"
#include "platform/codec/ClassRegistry.h"

namespace amf {

class EncodeContext {
public:
    explicit EncodeContext(const ClassRegistry& registry) : registry(registry) {}
    const ClassRegistry& registry;
    // Maps the address of a C++ object to the Value already built for it. The addresses are
    // borrowed, so the source objects must stay alive and in place until the walk ends.
    std::unordered_map<const void*, Value> shared;
    std::size_t depth = 0;
};

class DecodeContext {
public:
    explicit DecodeContext(const ClassRegistry& registry) : registry(registry) {}
    const ClassRegistry& registry;
    // Maps the identity of a source value to the C++ object made from it. Holding a
    // shared_ptr<void> lets one table serve pointers to different types and keeps the objects
    // alive during the read.
    std::unordered_map<const void*, std::shared_ptr<void>> shared;
    /// Bounds the work of a read: a small graph that shares lists many times over must not
    /// expand into an unbounded copy. A real record takes tens of thousands of steps.
    std::size_t budget = std::size_t{1} << 21;
    std::size_t depth = 0;
    /// Where the read stands, for error messages; kept cheap because it changes per element.
    struct PathPart {
        // Only the pointer is kept, so the text must outlive the entry; the string literals passed
        // in amfFields do.
        const char* name = nullptr;  // a member name, or null for an index or a key
        std::size_t index = 0;
        std::string key;  // a dictionary key's text, when name is null and isKey is set
        bool isKey = false;
    };
    // Each push is matched by a plain pop_back after the nested decode returns, not by a guard.
    // When something throws, the entries therefore stay and still tell where the read was.
    std::vector<PathPart> path;

    void pushMember(const char* name) { path.push_back(PathPart{name, 0, {}, false}); }
    void pushIndex(std::size_t i) { path.push_back(PathPart{nullptr, i, {}, false}); }
    void pushKey(std::string key) { path.push_back(PathPart{nullptr, 0, std::move(key), true}); }

    // Called once for each value decoded. Seven levels of lists, each holding the next one ten
    // times, would need over ten million steps to copy, so such a read stops at the 2097152
    // allowed.
    void step() {
        if (budget == 0) fail("the value expands beyond the read budget");
        --budget;
    }
    [[noreturn]] void fail(const std::string& message) const;
};

// Limits recursion so that deep data ends in an error and not in a stack overflow. When writing, a
// shared pointer and the record behind it take one level each, so a record can be followed by a
// chain of 63 linked records (1 + 2 * 63 = 127) but not 64. When reading, records, lists and
// dictionaries take a level and shared pointers take none.
constexpr std::size_t kMaxTypedDepth = 128;

namespace detail {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

/// A number from any numeric-like value; what the runtime gives for null and undefined.
double numberOf(const Value& v, DecodeContext& ctx, bool undefinedIsNaN);
std::int32_t toInt32(double d);
std::uint32_t toUint32(double d);

// Counts one level for as long as it lives. Readers pass their context so that the error names the
// path; writers have no path and get the bare message, also as a DecodeError.
struct DepthGuard {
    std::size_t& depth;
    explicit DepthGuard(std::size_t& d, const DecodeContext* ctx = nullptr) : depth(d) {
        if (++depth > kMaxTypedDepth) {
            if (ctx) ctx->fail("nesting too deep");
            throw DecodeError("nesting too deep");
        }
    }
    ~DepthGuard() { --depth; }
};

}  // namespace detail

// Declared without a body, so a member of an unsupported type is a compile error. The Enable
// parameter is unused by the specialisations here, which select by type or by the AmfRecord
// concept.
template <class T, class Enable = void>
struct Codec;

// Passes a value through unconverted, for members whose type is known only at run time. Complex
// values are held by shared pointer, so the copy refers to the same array or object as the input
// and a change through one is seen through the other.
template <>
struct Codec<Value> {
    static Value encode(const Value& v, EncodeContext&, ListKind) { return v; }
    static void decode(const Value& in, Value& out, DecodeContext& ctx, ListKind) {
        ctx.step();
        out = in;
    }
};

template <>
struct Codec<bool> {
    static Value encode(const bool& v, EncodeContext&, ListKind) { return Value(v); }
    static void decode(const Value& in, bool& out, DecodeContext& ctx, ListKind) {
        ctx.step();
        switch (in.type()) {
            case Value::Type::Bool:
                out = in.asBool();
                return;
            case Value::Type::Undefined:
            case Value::Type::Null:
                out = false;
                return;
            case Value::Type::Integer:
            case Value::Type::Double: {
                double d = in.asNumber();
                // NaN compares unequal to 0, so it has to be excluded by name to read as false.
                out = d != 0 && !std::isnan(d);
                return;
            }
            default:
                ctx.fail(std::string("expected a boolean, got ") + Value::typeName(in.type()));
        }
    }
};

template <>
struct Codec<int> {
    static Value encode(const int& v, EncodeContext&, ListKind) { return Value(v); }
    static void decode(const Value& in, int& out, DecodeContext& ctx, ListKind) {
        ctx.step();
        // An integer is taken as it is. Other numbers go through the wrapping conversion: 3.9
        // gives 3 and 2147483648.0 gives -2147483648.
        out = in.isInteger() ? in.asInteger() : detail::toInt32(detail::numberOf(in, ctx, false));
    }
};

// Writing keeps the full range, because Value stores numbers above 2147483647 as doubles. Reading
// wraps, so an integer -1 comes back as 4294967295.
template <>
struct Codec<unsigned> {
    static Value encode(const unsigned& v, EncodeContext&, ListKind) { return Value(v); }
    static void decode(const Value& in, unsigned& out, DecodeContext& ctx, ListKind) {
        ctx.step();
        out = detail::toUint32(detail::numberOf(in, ctx, false));
    }
};

// AMF3 has no 64-bit integer, so values outside the signed 32-bit range travel as doubles. They
// are exact up to 2^53; 9007199254740993 is written as 9007199254740992.
template <>
struct Codec<std::int64_t> {
    static Value encode(const std::int64_t& v, EncodeContext&, ListKind) {
        return Value::number(v);
    }
    static void decode(const Value& in, std::int64_t& out, DecodeContext& ctx, ListKind) {
        ctx.step();
        double d = detail::numberOf(in, ctx, false);
        // Beyond +-2^63 the conversion would be undefined.
        out = (std::isfinite(d) && std::fabs(d) < 9.2e18) ? static_cast<std::int64_t>(d) : 0;
    }
};

template <>
struct Codec<double> {
    static Value encode(const double& v, EncodeContext&, ListKind) { return Value(v); }
    static void decode(const Value& in, double& out, DecodeContext& ctx, ListKind) {
        ctx.step();
        // The one numeric codec that asks for NaN on undefined; null still reads as 0.
        out = detail::numberOf(in, ctx, true);
    }
};

template <>
struct Codec<std::string> {
    static Value encode(const std::string& v, EncodeContext&, ListKind) { return Value(v); }
    static void decode(const Value& in, std::string& out, DecodeContext& ctx, ListKind) {
        ctx.step();
        if (in.isString()) {
            out = in.asString();
        } else if (in.isNullish()) {
            // Null and the empty string read the same here. A member that must tell them apart can
            // be a std::optional<std::string>.
            out.clear();
        } else {
            ctx.fail(std::string("expected a string, got ") + Value::typeName(in.type()));
        }
    }
};

/// The type name an AMF3 vector of objects carries for elements of type E.
template <class E>
std::string vectorTypeName(const ClassRegistry& registry) {
    // A shared pointer is looked through, so a list of shared_ptr<Piece> carries the same element
    // type as a list of Piece.
    if constexpr (detail::IsSharedPtr<E>::value) {
        return vectorTypeName<typename E::element_type>(registry);
    } else if constexpr (std::is_same_v<E, std::string>) {
        return "String";
    } else if constexpr (std::is_same_v<E, bool>) {
        return "Boolean";
    } else if constexpr (AmfRecord<E>) {
        const std::string* alias = registry.aliasOf<E>();
        // A record type without a registered alias gives an empty name, while element types that
        // match no case above give "*".
        return alias ? *alias : std::string();
    } else {
        return "*";
    }
}

// Writes a list as an AMF3 array or as a vector, as kind asks, but reads either form whatever kind
// says, so a member can change its list kind and still read older bytes.
template <class T>
struct Codec<std::vector<T>> {
    static Value encode(const std::vector<T>& v, EncodeContext& ctx, ListKind kind) {
        if (kind == ListKind::Vector) {
            // int, unsigned and double have vector forms of their own that hold bare numbers, so
            // the items are copied without going through Codec.
            if constexpr (std::is_same_v<T, int>) {
                auto out = std::make_shared<IntVector>();
                out->items.assign(v.begin(), v.end());
                return Value(out);
            } else if constexpr (std::is_same_v<T, unsigned>) {
                auto out = std::make_shared<UintVector>();
                out->items.assign(v.begin(), v.end());
                return Value(out);
            } else if constexpr (std::is_same_v<T, double>) {
                auto out = std::make_shared<DoubleVector>();
                out->items.assign(v.begin(), v.end());
                return Value(out);
            } else {
                auto out = std::make_shared<ObjectVector>();
                out->typeName = vectorTypeName<T>(ctx.registry);
                out->items.reserve(v.size());
                // kind is handed down to the elements: a vector of vectors of int written as
                // ListKind::Vector becomes an ObjectVector of type "*" whose items are IntVectors.
                // A record element ignores it, since its amfFields states the kind for each
                // member.
                for (const auto& item : v) out->items.push_back(Codec<T>::encode(item, ctx, kind));
                return Value(out);
            }
        }
        auto out = std::make_shared<Array>();
        out->dense.reserve(v.size());
        for (const auto& item : v) out->dense.push_back(Codec<T>::encode(item, ctx, kind));
        return Value(out);
    }

    static void decode(const Value& in, std::vector<T>& out, DecodeContext& ctx, ListKind kind) {
        ctx.step();
        detail::DepthGuard guard(ctx.depth, &ctx);
        // Clearing first makes the later resize build new elements. Otherwise a record element
        // with a missing member would keep what the caller's old element held there.
        out.clear();
        switch (in.type()) {
            case Value::Type::Undefined:
            case Value::Type::Null:
                return;
            case Value::Type::Array:
                // Only the dense part is read; associative members of the array have no place in a
                // std::vector and are passed over.
                decodeItems(in.asArray()->dense, out, ctx, kind);
                return;
            case Value::Type::ObjectVector:
                decodeItems(in.asObjectVector()->items, out, ctx, kind);
                return;
            case Value::Type::IntVector:
                decodeNumbers(in.asIntVector()->items, out, ctx, kind);
                return;
            case Value::Type::UintVector:
                decodeNumbers(in.asUintVector()->items, out, ctx, kind);
                return;
            case Value::Type::DoubleVector:
                decodeNumbers(in.asDoubleVector()->items, out, ctx, kind);
                return;
            default:
                ctx.fail(std::string("expected a list, got ") + Value::typeName(in.type()));
        }
    }

private:
    static void decodeItems(const std::vector<Value>& items, std::vector<T>& out,
                            DecodeContext& ctx, ListKind kind) {
        // Sized once before the loop, so the references to out[i] handed to nested decodes stay
        // valid.
        out.resize(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            ctx.pushIndex(i);
            Codec<T>::decode(items[i], out[i], ctx, kind);
            ctx.path.pop_back();
        }
    }
    // Wraps each bare number in a Value and sends it through Codec<T>, so the elements follow the
    // same conversion rules and errors as those of an ordinary array, and an IntVector can fill a
    // vector of doubles.
    template <class N>
    static void decodeNumbers(const std::vector<N>& items, std::vector<T>& out, DecodeContext& ctx,
                              ListKind kind) {
        out.resize(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            ctx.pushIndex(i);
            // Value::number keeps what fits as an integer. An item 3000000000 from a UintVector
            // becomes a double, which an unsigned element reads back unchanged and an int element
            // wraps to -1294967296.
            Value item = std::is_same_v<N, double>
                             ? Value(static_cast<double>(items[i]))
                             : Value::number(static_cast<std::int64_t>(items[i]));
            Codec<T>::decode(item, out[i], ctx, kind);
            ctx.path.pop_back();
        }
    }
};

// An empty optional is written as null, and both null and undefined read back as empty. An
// optional around a null shared pointer therefore comes back empty.
template <class T>
struct Codec<std::optional<T>> {
    static Value encode(const std::optional<T>& v, EncodeContext& ctx, ListKind kind) {
        return v ? Codec<T>::encode(*v, ctx, kind) : Value(Null{});
    }
    static void decode(const Value& in, std::optional<T>& out, DecodeContext& ctx, ListKind kind) {
        if (in.isNullish()) {
            // Counted here because no inner codec runs on this path; otherwise Codec<T> counts the
            // step itself.
            ctx.step();
            out.reset();
            return;
        }
        // Decoded into a fresh T, so no member of an earlier value survives and out changes only
        // once the decode has succeeded.
        T value{};
        Codec<T>::decode(in, value, ctx, kind);
        out = std::move(value);
    }
};

// Entries are written in the key order of the map. Reading takes a dictionary, or an object whose
// member names serve as keys.
template <class K, class V>
struct Codec<std::map<K, V>> {
    static Value encode(const std::map<K, V>& m, EncodeContext& ctx, ListKind kind) {
        auto out = std::make_shared<Dictionary>();
        out->entries.reserve(m.size());
        for (const auto& [k, v] : m) {
            out->entries.emplace_back(Codec<K>::encode(k, ctx, kind),
                                      Codec<V>::encode(v, ctx, kind));
        }
        return Value(out);
    }

    static void decode(const Value& in, std::map<K, V>& out, DecodeContext& ctx, ListKind kind) {
        ctx.step();
        detail::DepthGuard guard(ctx.depth, &ctx);
        out.clear();
        if (in.isNullish()) return;
        if (in.type() == Value::Type::Dictionary) {
            for (const auto& [k, v] : in.asDictionary()->entries) add(k, v, out, ctx, kind);
        } else if (in.type() == Value::Type::Object) {
            const auto& object = *in.asObject();
            // Sealed members go in before dynamic ones, so for a name present in both the dynamic
            // value is the one kept. This differs from Object::get, which prefers the sealed one.
            for (const auto& [name, v] : object.sealed)
                add(keyFromName(name, ctx), v, out, ctx, kind);
            for (const auto& [name, v] : object.dynamicMembers) {
                add(keyFromName(name, ctx), v, out, ctx, kind);
            }
        } else {
            ctx.fail(std::string("expected a dictionary, got ") + Value::typeName(in.type()));
        }
    }

private:
    // Member names are text, so a numeric key type needs them parsed first; the result then passes
    // through Codec<K> like a dictionary key.
    static Value keyFromName(const std::string& name, DecodeContext& ctx) {
        if constexpr (std::is_arithmetic_v<K>) {
            double d = 0;
            auto [ptr, ec] = std::from_chars(name.data(), name.data() + name.size(), d);
            // The whole name has to be consumed: "12" gives 12, while "12px" stops at the p and
            // fails, as does an empty name.
            if (ec != std::errc() || ptr != name.data() + name.size()) {
                ctx.fail("dictionary key '" + name + "' is not a number");
            }
            return Value(d);
        } else {
            return Value(name);
        }
    }
    static void add(const Value& k, const Value& v, std::map<K, V>& out, DecodeContext& ctx,
                    ListKind kind) {
        K key{};
        // A placeholder until the key is decoded: a bad key is reported at {?}, a bad value at the
        // key's own label.
        ctx.pushKey("?");
        Codec<K>::decode(k, key, ctx, kind);
        ctx.path.back().key = keyLabel(key);
        V value{};
        Codec<V>::decode(v, value, ctx, kind);
        ctx.path.pop_back();
        // Different source keys can convert to the same K; the integer 1 and the double 1.5 both
        // give the int key 1. The later entry then replaces the earlier one.
        out.insert_or_assign(std::move(key), std::move(value));
    }
    // Text for error messages only; keys that are neither numbers nor strings keep the
    // placeholder.
    static std::string keyLabel(const K& key) {
        if constexpr (std::is_arithmetic_v<K>) {
            return std::to_string(key);
        } else if constexpr (std::is_same_v<K, std::string>) {
            return key;
        } else {
            return "?";
        }
    }
};

// Carries sharing across the conversion in both directions, by the address of the C++ object when
// writing and by Value::identity when reading.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static Value encode(const std::shared_ptr<T>& p, EncodeContext& ctx, ListKind kind) {
        if (!p) return Value(Null{});
        // A second pointer to the same object gets a copy of the first Value. For a record or a
        // list, that copy holds the same shared object, which is how the byte writer can tell that
        // it is one object.
        auto it = ctx.shared.find(p.get());
        if (it != ctx.shared.end()) return it->second;
        detail::DepthGuard guard(ctx.depth);
        Value v = Codec<T>::encode(*p, ctx, kind);
        ctx.shared.emplace(p.get(), v);
        return v;
    }
    static void decode(const Value& in, std::shared_ptr<T>& out, DecodeContext& ctx,
                       ListKind kind) {
        if (in.isNullish()) {
            ctx.step();
            out.reset();
            return;
        }
        // Simple values such as numbers and strings have no identity, so each one read makes a T
        // of its own even if the pointers were shared when written.
        const void* id = in.identity();
        if (id != nullptr) {
            auto it = ctx.shared.find(id);
            if (it != ctx.shared.end()) {
                ctx.step();
                out = std::static_pointer_cast<T>(it->second);
                return;
            }
        }
        auto made = std::make_shared<T>();
        // Entered before the contents are decoded, so that a value which refers back to itself
        // finds the object being filled. Entering it afterwards would make such a cycle recurse
        // until the depth limit.
        if (id != nullptr) ctx.shared.emplace(id, made);
        Codec<T>::decode(in, *made, ctx, kind);
        out = std::move(made);
    }
};

namespace detail {

// Collects the members in the order in which amfFields names them, and that order becomes the
// member order of the object.
struct EncodeVisitor {
    EncodeContext& ctx;
    std::vector<Member>& members;
    template <class F>
    void operator()(const char* name, F& field, ListKind kind = ListKind::Array) {
        members.emplace_back(name, Codec<std::remove_const_t<F>>::encode(field, ctx, kind));
    }
};

struct DecodeVisitor {
    DecodeContext& ctx;
    const Object& object;
    template <class F>
    void operator()(const char* name, F& field, ListKind kind = ListKind::Array) {
        const Value* member = object.get(name);
        // Leaves the field as it is, so the default is whatever the field held before the read.
        // Lists, dictionaries, optionals and shared pointers start from fresh elements, but a
        // record passed straight to fromValue keeps its current contents.
        if (member == nullptr) return;
        ctx.pushMember(name);
        Codec<F>::decode(*member, field, ctx, kind);
        ctx.path.pop_back();
    }
};

}  // namespace detail

// Covers the types that satisfy AmfRecord. The ListKind argument goes unused, because lists inside
// a record take the kind given at their own line in amfFields, or Array when none is given.
template <AmfRecord T>
struct Codec<T> {
    static Value encode(const T& record, EncodeContext& ctx, ListKind) {
        detail::DepthGuard guard(ctx.depth);
        auto object = std::make_shared<Object>();
        // Without a registered alias className stays empty, and the record is written as an
        // anonymous object.
        if (const std::string* alias = ctx.registry.aliasOf<T>()) object->className = *alias;
        std::vector<Member> members;
        detail::EncodeVisitor visitor{ctx, members};
        // The visitor only reads: amfFields serves both directions, so it is not const.
        const_cast<T&>(record).amfFields(visitor);
        // A record type may declare kAmfDynamic; if it is true, its members are written as dynamic
        // ones. Types without it get sealed members, and the reader accepts either form.
        if constexpr (requires { T::kAmfDynamic; }) {
            object->dynamic = T::kAmfDynamic;
        }
        if (object->dynamic) {
            object->dynamicMembers = std::move(members);
        } else {
            object->sealed = std::move(members);
        }
        return Value(object);
    }

    static void decode(const Value& in, T& out, DecodeContext& ctx, ListKind) {
        ctx.step();
        detail::DepthGuard guard(ctx.depth, &ctx);
        if (in.isNullish()) {
            // Null gives a record with all its defaults and drops what out held, unlike an object
            // with missing members.
            out = T{};
            return;
        }
        if (in.type() != Value::Type::Object) {
            ctx.fail(std::string("expected an object, got ") + Value::typeName(in.type()));
        }
        const Object& object = *in.asObject();
        // Only a class name registered for another C++ type is refused. Anonymous objects and
        // unregistered names are read by member name alone. The match is on the exact type, so an
        // object registered as a derived class does not pass for its base.
        if (!object.className.empty()) {
            auto type = ctx.registry.typeOf(object.className);
            if (type && *type != std::type_index(typeid(T))) {
                ctx.fail("an object of class '" + object.className +
                         "' where another was expected");
            }
        }
        detail::DecodeVisitor visitor{ctx, object};
        out.amfFields(visitor);
    }
};

/// The AMF3 value of a C++ value.
template <class T>
Value toValue(const T& value, ListKind kind = ListKind::Array,
              const ClassRegistry& registry = ClassRegistry::instance()) {
    // Sharing is tracked within one call: an object reached from two toValue calls gives two
    // separate values.
    EncodeContext ctx(registry);
    return Codec<T>::encode(value, ctx, kind);
}

/// Reads a C++ value out of an AMF3 value; raises DecodeError when it does not fit.
template <class T>
void fromValue(const Value& value, T& out, ListKind kind = ListKind::Array,
               const ClassRegistry& registry = ClassRegistry::instance()) {
    DecodeContext ctx(registry);
    try {
        Codec<T>::decode(value, out, ctx, kind);
    } catch (const std::bad_alloc&) {
        // The path has not been popped at this point, so the message also tells which member was
        // being read.
        ctx.fail("out of memory");
    }
}

// Returns a complete value or throws. With the overload above, out may be left partly filled when
// the read fails.
template <class T>
T fromValue(const Value& value, ListKind kind = ListKind::Array,
            const ClassRegistry& registry = ClassRegistry::instance()) {
    T out{};
    fromValue(value, out, kind, registry);
    return out;
}

/// The AMF3 bytes of a C++ value.
template <class T>
std::vector<std::uint8_t> toBytes(const T& value, ListKind kind = ListKind::Array) {
    // Takes no registry argument, so class aliases come from ClassRegistry::instance().
    return encode(toValue(value, kind));
}

/// A C++ value read from AMF3 bytes; raises DecodeError for malformed bytes or a misfit.
template <class T>
T fromBytes(std::span<const std::uint8_t> bytes, ListKind kind = ListKind::Array) {
    return fromValue<T>(decode(bytes), kind);
}

}  // namespace amf
