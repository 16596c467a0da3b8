#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace amf {

/// How std::vector fields are written: as AMF3 arrays or as AMF3 vectors (vector of int, of
/// uint, of double, or of objects by element type). Nested lists of a field follow the same kind.
enum class ListKind { Array, Vector };

/// Collects the member names of a record type (see AmfTyped.h).
struct MemberNameCollector {
    std::vector<std::string> names;
    template <class F>
    void operator()(const char* name, F&, ListKind = ListKind::Array) {
        names.emplace_back(name);
    }
};

/// A record type: it lists its members for the AMF3 mapping with
///     template <class V> void amfFields(V& v) { v("name", name); v("items", items,
///     ListKind::Vector); }
/// Members are written as sealed members in that order and read back by name.
template <class T>
concept AmfRecord = requires(T& t, MemberNameCollector& c) {
    t.amfFields(c);
};

/// The class-alias registry: maps AMF3 class aliases to C++ types and back, with each record
/// type's member names. A registered record type is written with its alias; an unregistered one
/// as an anonymous object. Reading a typed object into a C++ type refuses an object whose alias
/// belongs to another registered type. Registrations are process-wide and permanent; registering
/// a type again under another alias makes that alias the one it is written with, as the mobile
/// runtime's alias registration does.
class ClassRegistry {
public:
    static ClassRegistry& instance();

    template <class T>
    void registerClass(std::string alias) {
        std::vector<std::string> members;
        if constexpr (AmfRecord<T>) {
            MemberNameCollector collector;
            T probe{};
            probe.amfFields(collector);
            members = std::move(collector.names);
        }
        registerType(std::type_index(typeid(T)), std::move(alias), std::move(members));
    }

    /// Registers a record type under its own `kAmfAlias`.
    template <class T>
    requires requires { T::kAmfAlias; }
    void registerClass() { registerClass<T>(std::string(T::kAmfAlias)); }

    void registerType(std::type_index type, std::string alias, std::vector<std::string> members);

    /// The alias a type is written with, or nullptr when it is not registered.
    const std::string* aliasOf(std::type_index type) const;
    template <class T>
    const std::string* aliasOf() const {
        return aliasOf(std::type_index(typeid(T)));
    }
    std::optional<std::type_index> typeOf(std::string_view alias) const;
    const std::vector<std::string>* membersOf(std::string_view alias) const;
    bool isRegistered(std::string_view alias) const { return typeOf(alias).has_value(); }

private:
    struct Entry {
        std::type_index type;
        std::vector<std::string> members;
    };
    std::unordered_map<std::string, Entry> byAlias_;
    std::unordered_map<std::type_index, std::string> aliasByType_;
};

}  // namespace amf
