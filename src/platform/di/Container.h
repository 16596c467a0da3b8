#pragma once

// Component container: every long-lived component of the program is a bean, registered once
// under its exact class or under an id, and kept for the whole run. Creating the container
// wires every bean (shared dispatcher, declared dependencies, event handlers resolved through
// the event packages) and then runs every post-construct operation. Views entering and leaving
// the tree under the root are announced to the beans that serve their class. Nothing is ever
// unregistered while the container lives.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/di/Bean.h"
#include "platform/di/ContainerConfig.h"
#include "platform/di/TypeName.h"
#include "platform/di/ViewWatcher.h"
#include "platform/di/WiringError.h"
#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Lifetime.h"

namespace di {

class BeanList;

class Container : public ViewWatcher {
public:
    /// Registers and wires the beans, then runs their post-construct operations. Throws
    /// WiringError for a dependency nobody provides or an unknown event constant.
    Container(events::EventDispatcher& root, ContainerConfig config, BeanList beans);
    ~Container() override;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    /// The one dispatcher shared by all beans.
    const std::shared_ptr<events::EventDispatcher>& dispatcher() const { return dispatcher_; }

    /// The bean registered under exactly the class T, or null.
    template <class T>
    std::shared_ptr<T> getBean() const {
        const Bean* bean = byType(typeid(T));
        return bean ? bean->as<T>() : nullptr;
    }
    /// The bean registered under `id`, as a T; null when there is none or it is no T.
    template <class T>
    std::shared_ptr<T> getBean(const std::string& id) const {
        const Bean* bean = byId(id);
        return bean ? bean->as<T>() : nullptr;
    }

    /// The dependency of declared class T; throws "Bean not found: " and the class's name.
    template <class T>
    std::shared_ptr<T> require() const {
        if (auto bean = getBean<T>()) return bean;
        throw WiringError("Bean not found: " + TypeName::of<T>());
    }
    /// The dependency of that id; throws "Bean not found: " and the id.
    template <class T>
    std::shared_ptr<T> require(const std::string& id) const {
        const Bean* bean = byId(id);
        if (!bean) throw WiringError("Bean not found: " + id);
        if (auto typed = bean->as<T>()) return typed;
        throw WiringError("Bean " + id + " is not a " + TypeName::of<T>());
    }

    /// The type string of "Class.CONSTANT", looked up in the event packages in order.
    std::string resolveEvent(std::string_view qualified) const;
    /// Adds `listener` for `type` on the root and on the shared dispatcher.
    void addHandler(const std::string& type, const events::Listener& listener);

    void viewAdded(const std::shared_ptr<ViewObject>& view) override;
    void viewRemoved(const std::shared_ptr<ViewObject>& view) override;

private:
    const Bean* byType(std::type_index type) const;
    const Bean* byId(const std::string& id) const;
    void registerBeans();
    void removeRootListeners();
    bool isView(std::type_index type) const;
    template <class Pick>
    void announce(const std::shared_ptr<ViewObject>& view, Pick pick);

    events::EventDispatcher& root_;
    ContainerConfig config_;
    std::shared_ptr<events::EventDispatcher> dispatcher_;
    std::vector<Bean> beans_;
    std::unordered_map<std::type_index, std::size_t> byType_;
    std::map<std::string, std::size_t, std::less<>> byId_;
    runtime::Connections handlerListeners_;  // on the root and on the dispatcher
};

}  // namespace di
