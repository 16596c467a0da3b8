#pragma once

// Component container layer: beans, their wiring, view announcements and listener maps; it
// knows nothing of the game (see Container.h).

#include <memory>
#include <string>
#include <type_traits>

#include "platform/di/Bean.h"
#include "platform/di/Container.h"

namespace di {

/// Declares what one bean needs, right where the bean is listed:
///
///     beans.add(std::make_shared<MahjongGame>())
///         .dispatcher(&MahjongGame::dispatcher)
///         .inject(&MahjongGame::gameCombo)
///         .inject(&MahjongGame::savedGame, "savedGame");
///
/// A bean class that lists `static eventHandlers()` gets those handlers wired by itself.
template <class T>
class BeanDeclaration {
public:
    BeanDeclaration(Bean& bean, std::shared_ptr<T> instance)
        : bean_(bean), instance_(std::move(instance)) {
        if constexpr (requires { T::eventHandlers(); }) declareHandlers();
    }

    /// The member receives the shared dispatcher.
    BeanDeclaration& dispatcher(std::shared_ptr<events::EventDispatcher> T::*member) {
        bean_.addStep(
            [raw = instance_.get(), member](Container& c) { raw->*member = c.dispatcher(); });
        return *this;
    }

    /// The member receives the bean registered under exactly its declared class.
    template <class M>
    BeanDeclaration& inject(std::shared_ptr<M> T::*member) {
        bean_.addStep([raw = instance_.get(), member](Container& c) {
            raw->*member = c.template require<M>();
        });
        return *this;
    }

    /// The member receives the bean registered under `id`.
    template <class M>
    BeanDeclaration& inject(std::shared_ptr<M> T::*member, std::string id) {
        bean_.addStep([raw = instance_.get(), member, id = std::move(id)](Container& c) {
            raw->*member = c.template require<M>(id);
        });
        return *this;
    }

    /// The bean is also found as a B, a public base of its class (an interface an injection
    /// or a lookup asks for).
    template <class B>
    BeanDeclaration& reachableAs() {
        static_assert(std::is_base_of_v<B, T>, "a bean is reachable only as a base of its class");
        bean_.addBase<B>(instance_.get());
        return *this;
    }

    /// Runs once every bean is wired.
    BeanDeclaration& postConstruct(void (T::*operation)()) {
        bean_.setPostConstruct([raw = instance_.get(), operation] { (raw->*operation)(); });
        return *this;
    }

    /// The bean serves views of exactly the class V.
    template <class V>
    BeanDeclaration& views(void (T::*added)(const std::shared_ptr<V>&),
                           void (T::*removed)(const std::shared_ptr<V>&)) {
        bean_.addViewOperation({typeid(V), call(added), call(removed)});
        return *this;
    }

private:
    template <class V>
    Bean::ViewCall call(void (T::*operation)(const std::shared_ptr<V>&)) {
        return [raw = instance_.get(), operation](const std::shared_ptr<ViewObject>& view) {
            if (auto typed = std::dynamic_pointer_cast<V>(view)) (raw->*operation)(typed);
        };
    }

    void declareHandlers() {
        bean_.addStep([raw = instance_.get(), alive = bean_.lifetime()](Container& c) {
            for (const auto& handler : T::eventHandlers()) {
                auto method = handler.method;
                c.addHandler(c.resolveEvent(handler.event),
                             [raw, alive, method](events::Event& event) {
                                 if (auto keep = alive.lock()) (raw->*method)(event);
                             });
            }
        });
    }

    Bean& bean_;
    std::shared_ptr<T> instance_;
};

}  // namespace di
