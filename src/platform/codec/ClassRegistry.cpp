/*
 * Looks up class aliases by type, and types or member names by alias, from two hash maps that
 * registerType fills together.
 */
#include "platform/codec/ClassRegistry.h"

namespace amf {

ClassRegistry& ClassRegistry::instance() {
    static ClassRegistry registry;
    return registry;
}

void ClassRegistry::registerType(std::type_index type, std::string alias,
                                 std::vector<std::string> members) {
    // The alias is copied here because the next line moves it. Both maps overwrite, but an older
    // alias of the same type stays in byAlias_ and still resolves.
    aliasByType_.insert_or_assign(type, alias);
    byAlias_.insert_or_assign(std::move(alias), Entry{type, std::move(members)});
}

const std::string* ClassRegistry::aliasOf(std::type_index type) const {
    auto it = aliasByType_.find(type);
    return it == aliasByType_.end() ? nullptr : &it->second;
}

std::optional<std::type_index> ClassRegistry::typeOf(std::string_view alias) const {
    auto it = byAlias_.find(std::string(alias));
    if (it == byAlias_.end()) return std::nullopt;
    return it->second.type;
}

const std::vector<std::string>* ClassRegistry::membersOf(std::string_view alias) const {
    auto it = byAlias_.find(std::string(alias));
    return it == byAlias_.end() ? nullptr : &it->second.members;
}

}  // namespace amf
