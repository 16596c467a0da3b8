#pragma once

// Component container layer: beans, their wiring, view announcements and listener maps; it
// knows nothing of the game (see Container.h).

#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "platform/di/Bean.h"
#include "platform/di/BeanDeclaration.h"

namespace di {

/// The ordered beans handed to the container. A bean provider is a plain object with a field
/// `beans` of this type, filled in its constructor; `append` adds a provider's list in order.
class BeanList {
public:
    /// Lists a bean registered under the exact class of the instance.
    template <class T>
    BeanDeclaration<T> add(std::shared_ptr<T> instance) {
        return declare(std::move(instance), std::nullopt);
    }
    /// Lists a bean registered under `id` only; it is not found by its class.
    template <class T>
    BeanDeclaration<T> add(std::shared_ptr<T> instance, std::string id) {
        return declare(std::move(instance), std::move(id));
    }
    /// Lists a process-wide single instance, which the list does not own, under `id`.
    template <class T>
    BeanDeclaration<T> addShared(T& instance, std::string id) {
        return add(std::shared_ptr<T>(&instance, [](T*) {}), std::move(id));
    }

    void append(BeanList&& other) {
        for (auto& bean : other.beans_) beans_.push_back(std::move(bean));
        other.beans_.clear();
    }

    std::size_t size() const { return beans_.size(); }
    std::deque<Bean> take() && { return std::move(beans_); }

private:
    template <class T>
    BeanDeclaration<T> declare(std::shared_ptr<T> instance, std::optional<std::string> id) {
        beans_.emplace_back(instance, std::move(id));
        return BeanDeclaration<T>(beans_.back(), std::move(instance));
    }

    // A deque keeps every listed bean in place while its declaration is being written.
    std::deque<Bean> beans_;
};

}  // namespace di
