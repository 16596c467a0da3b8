#pragma once

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/codec/AmfTyped.h"

/// Deep copy of an object graph by writing it as AMF3 and reading it back: objects shared in
/// the source come back shared once in the copy.
class Cloner {
public:
    Cloner() { throw std::logic_error("No direct instances"); }

    template <class T>
    static T cloneObject(const T& obj) {
        registerFirstLevel<T>();
        auto bytes = amf::toBytes(obj);
        return amf::fromBytes<T>(bytes);
    }

    static amf::Value cloneObject(const amf::Value& obj) { return amf::decode(amf::encode(obj)); }

    /// Registers T under its qualified name (kAmfAlias), once per name.
    template <class T>
    static void registerObjectType() {
        if constexpr (requires { T::kAmfAlias; }) {
            if (registered().insert(std::string(T::kAmfAlias)).second) {
                amf::ClassRegistry::instance().registerClass<T>();
            }
        }
    }

private:
    template <class T>
    struct Inner {
        using type = T;
    };
    template <class T>
    struct Inner<std::shared_ptr<T>> {
        using type = T;
    };

    /// The element classes that the copy meets first: of a list's elements, of a map's keys
    /// and values.
    template <class T>
    static void registerFirstLevel() {
        using U = typename Inner<T>::type;
        registerObjectType<U>();
        if constexpr (requires {
                          typename U::value_type;
                          typename U::allocator_type;
                      }) {
            if constexpr (requires {
                              typename U::key_type;
                              typename U::mapped_type;
                          }) {
                registerObjectType<typename Inner<typename U::key_type>::type>();
                registerObjectType<typename Inner<typename U::mapped_type>::type>();
            } else {
                registerObjectType<typename Inner<typename U::value_type>::type>();
            }
        }
    }

    static std::set<std::string>& registered() {
        static std::set<std::string> names;
        return names;
    }
};
