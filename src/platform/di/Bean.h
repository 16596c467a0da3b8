#pragma once

// Component container layer: beans, their wiring, view announcements and listener maps; it
// knows nothing of the game (see Container.h).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/di/ViewWatcher.h"

namespace di {

class Container;

/// One entry of a bean list: the instance, the class or id it is registered under, and what it
/// declared (wiring steps, a post-construct operation, view operations).
class Bean {
public:
    using Step = std::function<void(Container&)>;
    using ViewCall = std::function<void(const std::shared_ptr<ViewObject>&)>;
    struct ViewOperation {
        std::type_index view;
        ViewCall added;
        ViewCall removed;
    };

    /// A bean registered under the exact class of `instance`, or under `id` only.
    template <class T>
    Bean(std::shared_ptr<T> instance, std::optional<std::string> id)
        : type_(exactType(*instance)), id_(std::move(id)), object_(mostDerived(instance)) {
        addBase<T>(instance.get());
    }

    std::type_index type() const { return type_; }
    const std::optional<std::string>& id() const { return id_; }
    /// Lets callbacks find out whether the bean still lives, without keeping it alive.
    std::weak_ptr<void> lifetime() const { return object_; }

    /// The bean as an M: its exact class, the class it was listed with, or a base its
    /// declaration names (BeanDeclaration::reachableAs). Null when it is none of them.
    template <class M>
    std::shared_ptr<M> as() const {
        if (type_ == typeid(M)) return std::static_pointer_cast<M>(object_);
        for (const auto& base : bases_) {
            if (base.type == typeid(M))
                return std::shared_ptr<M>(object_, static_cast<M*>(base.pointer));
        }
        return nullptr;
    }

    /// Records the bean's address as a B, worked out now by the compiler.
    template <class B>
    void addBase(B* pointer) {
        bases_.push_back({typeid(B), pointer});
    }

    void addStep(Step step) { steps_.push_back(std::move(step)); }
    void setPostConstruct(std::function<void()> operation) {
        postConstruct_ = std::move(operation);
    }
    void addViewOperation(ViewOperation operation) { views_.push_back(std::move(operation)); }

    /// Runs the declared steps: dispatcher, injections and handlers.
    void wire(Container& container) const {
        for (const auto& step : steps_) step(container);
    }
    void runPostConstruct() const {
        if (postConstruct_) postConstruct_();
    }
    const std::vector<ViewOperation>& viewOperations() const { return views_; }

private:
    template <class T>
    static std::type_index exactType(const T& object) {
        return typeid(object);  // the dynamic class for a polymorphic T
    }
    template <class T>
    static std::shared_ptr<void> mostDerived(const std::shared_ptr<T>& instance) {
        if constexpr (std::is_polymorphic_v<T>) {
            return std::shared_ptr<void>(instance, dynamic_cast<void*>(instance.get()));
        } else {
            return std::shared_ptr<void>(instance);
        }
    }

    std::type_index type_;
    std::optional<std::string> id_;
    std::shared_ptr<void> object_;
    struct Base {
        std::type_index type;
        void* pointer;  // the object as that class, kept alive by object_
    };
    std::vector<Base> bases_;
    std::vector<Step> steps_;
    std::function<void()> postConstruct_;
    std::vector<ViewOperation> views_;
};

}  // namespace di
