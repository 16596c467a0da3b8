/*
 * Tests how a container turns a list of declared beans into wired objects. Each test fills a
 * BeanList, moves it into a container through create() or wiringError(), and checks the outcome:
 * lookups, injected members, handlers on the root and on the container's own dispatcher,
 * post-construct calls, or mediators told of views. Wiring happens in the container's constructor,
 * where a failure throws WiringError, and destroying the container takes its handlers off the
 * root. The stub classes live in ditest, a name that the expected error texts contain.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/di/BeanList.h"
#include "platform/di/Container.h"
#include "platform/di/Handler.h"

namespace ditest {

using Constants = di::EventPackage::Constants;

// A handler key is a class name, a dot and a constant name: "PingEvent.PING" leads to the event
// type "ping". The table is a function-local static, so it is built on first use and the returned
// reference stays valid.
struct PingEvent {
    static const Constants& constants() {
        static const Constants table{{"PING", "ping"}, {"PONG", "pong"}};
        return table;
    }
};
// A class of the same simple name in a later package: never consulted.
struct ShadowPingEvent {
    static const Constants& constants() {
        // PING has another type string here, so a test can tell which package answered.
        static const Constants table{{"PING", "shadowPing"}, {"ECHO", "echo"}};
        return table;
    }
};
struct OtherEvent {
    static const Constants& constants() {
        static const Constants table{{"OTHER", "other"}};
        return table;
    }
};

struct Store {
    // The virtual destructor also makes the class polymorphic, so the class of the actual object
    // can be found at run time through a Store pointer.
    virtual ~Store() = default;
};
struct FileStore : Store {
    int reads = 0;
    void postConstruct() { ++reads; }
};
struct DerivedFileStore : FileStore {};
struct Clock {
    int ticks = 0;
};

struct Listener {
    std::shared_ptr<events::EventDispatcher> dispatcher;
    std::shared_ptr<Clock> clock;
    std::shared_ptr<Store> store;
    std::vector<std::string> heard;
    bool storeReadWhenHeard = false;

    // The table belongs to the class, so adding a Listener to a bean list is enough to have both
    // handlers mapped, with no further call on the declaration.
    static di::Handlers<Listener> eventHandlers() {
        return {{"PingEvent.PING", &Listener::onEvent}, {"OtherEvent.OTHER", &Listener::onEvent}};
    }
    void onEvent(events::Event& event) { heard.push_back(event.type()); }
};

// Sends an event from its post-construct: every handler must be wired by then.
struct Starter {
    std::shared_ptr<events::EventDispatcher> dispatcher;
    std::shared_ptr<Clock> clock;
    // Stays at -1 unless postConstruct runs, which keeps "never called" apart from a clock at 0.
    int clockTicksSeen = -1;
    void postConstruct() {
        clockTicksSeen = clock->ticks;
        dispatcher->dispatchEventWith("ping");
    }
};

struct UnknownClassBean {
    static di::Handlers<UnknownClassBean> eventHandlers() {
        return {{"NoSuchEvent.PING", &UnknownClassBean::on}};
    }
    void on(events::Event&) {}
};
struct UnknownConstantBean {
    static di::Handlers<UnknownConstantBean> eventHandlers() {
        return {{"PingEvent.NOPE", &UnknownConstantBean::on}};
    }
    void on(events::Event&) {}
};
struct ShadowedBean {
    std::vector<std::string> heard;
    static di::Handlers<ShadowedBean> eventHandlers() {
        return {{"PingEvent.PING", &ShadowedBean::on}, {"OtherEvent.OTHER", &ShadowedBean::on}};
    }
    void on(events::Event& event) { heard.push_back(event.type()); }
};

class View : public events::EventDispatcher {};
class GameView : public View {};
// Derives from the one class that packages() serves, to show that views are matched by exact class
// and not by inheritance.
class SpecialGameView : public GameView {};
class LooseView : public View {};  // in no view package

struct Mediator {
    std::vector<std::string> calls;
    // The parameter type ties the mediator to GameView, since nothing else passed to views() names
    // the view class.
    void viewAdded(const std::shared_ptr<GameView>&) { calls.push_back("added"); }
    void viewRemoved(const std::shared_ptr<GameView>&) { calls.push_back("removed"); }
};
struct LooseMediator {
    int calls = 0;
    void viewAdded(const std::shared_ptr<LooseView>&) { ++calls; }
    void viewRemoved(const std::shared_ptr<LooseView>&) { ++calls; }
};

}  // namespace ditest

namespace {

using namespace ditest;

// Event packages come first, then view packages. The order of the event packages counts: both have
// a "PingEvent", and the one in "game/event" answers. Lookup goes by the strings given here, so
// one C++ class can stand under two names.
di::ContainerConfig packages() {
    return {{{"game/event",
              {di::EventPackage::classOf<PingEvent>("PingEvent"),
               di::EventPackage::classOf<ShadowPingEvent>("UnusedEvent")}},
             {"shared/events",
              {di::EventPackage::classOf<ShadowPingEvent>("PingEvent"),
               di::EventPackage::classOf<OtherEvent>("OtherEvent")}}},
            {{"game/view", {typeid(GameView)}}}};
}

class ContainerTest : public ::testing::Test {
protected:
    // The container works on the fixture's root and takes its handlers off it when destroyed, so
    // it must go before root does; a local in the test body ensures that.
    std::unique_ptr<di::Container> create(di::BeanList beans) {
        return std::make_unique<di::Container>(root, packages(), std::move(beans));
    }
    static std::string wiringError(di::BeanList beans) {
        // A static function cannot reach the fixture's root, so it makes its own. Only WiringError
        // becomes text: another exception would leave here and fail the test, and a wiring that
        // succeeds returns "no error", which matches no expected message.
        events::EventDispatcher root;
        try {
            di::Container container(root, packages(), std::move(beans));
        } catch (const di::WiringError& e) {
            return e.what();
        }
        return "no error";
    }

    events::EventDispatcher root;
    std::shared_ptr<Clock> clock = std::make_shared<Clock>();
    std::shared_ptr<FileStore> store = std::make_shared<FileStore>();
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
};

TEST_F(ContainerTest, BeansAreFoundByExactClassOrByIdOnly) {
    di::BeanList beans;
    beans.add(clock);
    beans.add(store, "store").reachableAs<Store>();
    auto container = create(std::move(beans));

    EXPECT_EQ(container->getBean<Clock>(), clock);
    EXPECT_EQ(container->getBean<FileStore>(), nullptr) << "a bean with an id has no class entry";
    EXPECT_EQ(container->getBean<FileStore>("store"), store);
    EXPECT_EQ(container->getBean<Store>("store").get(), static_cast<Store*>(store.get()));
    // An id held by a bean of an unrelated class gives null and does not throw. The same goes for
    // an id nobody registered: a bean added by class gets no id made from its name.
    EXPECT_EQ(container->getBean<Clock>("store"), nullptr);
    EXPECT_EQ(container->getBean<Clock>("clock"), nullptr);
}

TEST_F(ContainerTest, ABeanIsFoundAsABaseOnlyWhenItsDeclarationSaysSo) {
    auto plain = std::make_shared<FileStore>();
    di::BeanList beans;
    beans.add(store, "store").reachableAs<Store>();
    beans.add(plain, "plain");
    auto container = create(std::move(beans));

    EXPECT_EQ(container->getBean<Store>("store").get(), static_cast<Store*>(store.get()));
    EXPECT_EQ(container->getBean<Store>("plain"), nullptr);
    EXPECT_EQ(container->getBean<FileStore>("plain"), plain);
}

TEST_F(ContainerTest, ABeanIsRegisteredUnderTheClassOfItsInstance) {
    // The pointer's type is Store, the object's is DerivedFileStore. The bean is filed under the
    // latter, and neither Store nor the class in between finds it.
    std::shared_ptr<Store> derived = std::make_shared<DerivedFileStore>();
    di::BeanList beans;
    beans.add(derived);
    auto container = create(std::move(beans));

    EXPECT_EQ(container->getBean<Store>(), nullptr);
    EXPECT_EQ(container->getBean<FileStore>(), nullptr);
    EXPECT_EQ(container->getBean<DerivedFileStore>().get(), derived.get());
}

TEST_F(ContainerTest, ASecondBeanOfOneClassReplacesTheFirst) {
    auto second = std::make_shared<Clock>();
    di::BeanList beans;
    beans.add(clock);
    beans.add(second);
    EXPECT_EQ(create(std::move(beans))->getBean<Clock>(), second);
}

TEST_F(ContainerTest, InjectsTheDispatcherAndBeansByTypeAndById) {
    di::BeanList beans;
    beans.add(clock);
    beans.add(store, "store").reachableAs<Store>();
    beans.add(listener)
        .dispatcher(&Listener::dispatcher)
        .inject(&Listener::clock)
        .inject(&Listener::store, "store");
    auto container = create(std::move(beans));

    EXPECT_EQ(listener->dispatcher, container->dispatcher());
    EXPECT_EQ(listener->clock, clock);
    EXPECT_EQ(listener->store.get(), static_cast<Store*>(store.get()));
}

TEST_F(ContainerTest, MissingDependenciesNameTheClassOrTheId) {
    // The first two flags place a FileStore under its class or under the id "store"; the third
    // chooses how the listener asks for it. By type, the request is for exactly Store, which a
    // FileStore does not meet, and the message names the class. By id, it names the id.
    struct Case {
        const char* what;
        bool registerStore;
        bool storeById;
        bool injectById;
        std::string error;
    };
    const Case cases[] = {
        {"interface by type, implementation by class", true, false, false,
         "Bean not found: ditest::Store"},
        {"interface by type, implementation by id", true, true, false,
         "Bean not found: ditest::Store"},
        {"id nobody registered", false, false, true, "Bean not found: store"},
        {"id of a bean registered by class", true, false, true, "Bean not found: store"},
    };
    for (const auto& c : cases) {
        di::BeanList beans;
        auto target = std::make_shared<Listener>();
        if (c.registerStore) {
            auto impl = std::make_shared<FileStore>();
            if (c.storeById) {
                beans.add(impl, "store");
            } else {
                beans.add(impl);
            }
        }
        if (c.injectById) {
            beans.add(target).inject(&Listener::store, "store");
        } else {
            beans.add(target).inject(&Listener::store);
        }
        EXPECT_EQ(wiringError(std::move(beans)), c.error) << c.what;
    }
}

TEST_F(ContainerTest, AnIdOfTheWrongClassIsAnError) {
    di::BeanList beans;
    // The id does exist here, so the message differs from "Bean not found": a Clock is no Store.
    beans.add(std::make_shared<Clock>(), "store");
    beans.add(listener).inject(&Listener::store, "store");
    EXPECT_EQ(wiringError(std::move(beans)), "Bean store is not a ditest::Store");
}

TEST_F(ContainerTest, HandlersHearEventsOnTheRootAndOnTheSharedDispatcher) {
    di::BeanList beans;
    beans.add(listener);
    auto container = create(std::move(beans));

    root.dispatchEventWith("ping");
    container->dispatcher()->dispatchEventWith("other");
    // PONG is in PingEvent's table, but Listener has no handler for it, so nothing is heard.
    container->dispatcher()->dispatchEventWith("pong");
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"ping", "other"}));
}

TEST_F(ContainerTest, EventClassesAreLookedUpPackageByPackage) {
    auto shadowed = std::make_shared<ShadowedBean>();
    di::BeanList beans;
    beans.add(shadowed);
    auto container = create(std::move(beans));

    // Had the second package's PingEvent been used, the handler would sit on "shadowPing" and hear
    // this. OtherEvent is still found there, as the first package lacks it.
    root.dispatchEventWith("shadowPing");
    root.dispatchEventWith("ping");
    root.dispatchEventWith("other");
    EXPECT_EQ(shadowed->heard, (std::vector<std::string>{"ping", "other"}));
}

TEST_F(ContainerTest, UnknownEventConstantsStopTheWiring) {
    di::BeanList unknownClass;
    unknownClass.add(std::make_shared<UnknownClassBean>());
    EXPECT_EQ(wiringError(std::move(unknownClass)), "Event class not found: NoSuchEvent");

    di::BeanList unknownConstant;
    unknownConstant.add(std::make_shared<UnknownConstantBean>());
    EXPECT_EQ(wiringError(std::move(unknownConstant)),
              "Event NOPE not found on event class: PingEvent");
}

TEST_F(ContainerTest, PostConstructRunsOnceAfterEveryBeanIsWired) {
    auto starter = std::make_shared<Starter>();
    clock->ticks = 7;
    di::BeanList beans;
    // The starter comes first: its post-construct still finds the later beans wired.
    beans.add(starter)
        .dispatcher(&Starter::dispatcher)
        .inject(&Starter::clock)
        .postConstruct(&Starter::postConstruct);
    beans.add(store, "store").postConstruct(&FileStore::postConstruct);
    beans.add(listener);
    beans.add(clock);
    auto container = create(std::move(beans));

    EXPECT_EQ(starter->clockTicksSeen, 7);
    // The ping was sent by a bean ahead of the listener in the list, so handlers must be mapped
    // before the first post-construct runs.
    EXPECT_EQ(listener->heard, std::vector<std::string>{"ping"});
    EXPECT_EQ(store->reads, 1);
}

TEST_F(ContainerTest, ProvidersContributeTheirBeansInOrder) {
    struct Provider {
        di::BeanList beans;
        explicit Provider(std::shared_ptr<Clock> c) { beans.add(std::move(c)); }
    };
    auto replacement = std::make_shared<Clock>();
    di::BeanList beans;
    beans.add(clock);
    Provider provider(replacement);
    beans.append(std::move(provider.beans));
    // Both clocks are counted: the list keeps two beans of one class, and the replacing happens in
    // the container, where the appended one comes later and wins.
    EXPECT_EQ(beans.size(), 2u);
    EXPECT_EQ(create(std::move(beans))->getBean<Clock>(), replacement);
}

TEST_F(ContainerTest, ViewsOfExactlyAServedClassReachTheirMediators) {
    auto mediator = std::make_shared<Mediator>();
    auto second = std::make_shared<Mediator>();
    auto loose = std::make_shared<LooseMediator>();
    di::BeanList beans;
    beans.add(mediator).views(&Mediator::viewAdded, &Mediator::viewRemoved);
    // The id keeps this mediator from replacing the first of the same class, so both are told.
    beans.add(second, "second").views(&Mediator::viewAdded, &Mediator::viewRemoved);
    beans.add(loose).views(&LooseMediator::viewAdded, &LooseMediator::viewRemoved);
    auto container = create(std::move(beans));
    di::ViewWatcher& watcher = *container;

    watcher.viewAdded(std::make_shared<GameView>());
    EXPECT_EQ(mediator->calls, std::vector<std::string>{"added"});
    EXPECT_EQ(second->calls, std::vector<std::string>{"added"});

    watcher.viewAdded(std::make_shared<SpecialGameView>());
    watcher.viewAdded(std::make_shared<LooseView>());
    watcher.viewRemoved(std::make_shared<LooseView>());
    watcher.viewAdded(nullptr);
    EXPECT_EQ(mediator->calls.size(), 1u) << "a derived class reaches no mediator";
    EXPECT_EQ(loose->calls, 0) << "a class in no view package is not announced";

    auto view = std::make_shared<GameView>();
    // A removal is passed on even for a view that was never announced as added.
    watcher.viewRemoved(view);
    EXPECT_EQ(mediator->calls, (std::vector<std::string>{"added", "removed"}));
}

TEST_F(ContainerTest, AWiringThatFailsLeavesNoHandlerOnTheRoot) {
    di::BeanList beans;
    // The good bean comes first, so its handler may already be on root when the next one throws.
    // C++ runs no destructor for an object whose constructor throws, so a clean-up placed only in
    // the container's destructor would leave the handler behind.
    beans.add(listener);
    beans.add(std::make_shared<UnknownConstantBean>());
    EXPECT_THROW(create(std::move(beans)), di::WiringError);
    EXPECT_FALSE(root.hasEventListener("ping"));
}

TEST_F(ContainerTest, HandlersLeaveTheRootWithTheContainer) {
    di::BeanList beans;
    beans.add(listener);
    // The container is destroyed at once while the fixture keeps the listener alive, so the
    // silence below means that the handler was removed, not that the bean died.
    create(std::move(beans)).reset();
    root.dispatchEventWith("ping");
    EXPECT_TRUE(listener->heard.empty());
    EXPECT_FALSE(root.hasEventListener("ping"));
}

}  // namespace
