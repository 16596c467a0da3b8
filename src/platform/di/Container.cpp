/*
 * Indexes the beans, wires them and routes view announcements. Indexing comes first because wiring
 * steps look up dependencies through the container itself. Handlers added during wiring are kept
 * as connections on both the root and the shared dispatcher until teardown. Later, a view passes
 * from viewAdded or viewRemoved through announce to the beans that declared its class.
 */
#include "platform/di/Container.h"

#include "platform/di/BeanList.h"

namespace di {

Container::Container(events::EventDispatcher& root, ContainerConfig config, BeanList beans)
    : root_(root),
      config_(std::move(config)),
      dispatcher_(std::make_shared<events::EventDispatcher>()) {
    for (auto& bean : std::move(beans).take()) beans_.push_back(std::move(bean));
    registerBeans();
    try {
        for (const auto& bean : beans_) bean.wire(*this);
        // A separate pass, so that an operation may use a bean listed after its own: by now that
        // one is wired too.
        for (const auto& bean : beans_) bean.runPostConstruct();
    } catch (...) {
        removeRootListeners();  // no destructor runs for a container that failed to wire
        throw;
    }
}

Container::~Container() {
    removeRootListeners();
}

void Container::removeRootListeners() {
    // The root (and perhaps the dispatcher) outlives the container; its listeners must not
    // call beans that are gone.
    handlerListeners_.clear();
}

// The maps hold positions in beans_, so its order must not change afterwards. When two beans share
// an id or a class, the later one wins the lookup, though both are still wired.
void Container::registerBeans() {
    for (std::size_t i = 0; i < beans_.size(); ++i) {
        const Bean& bean = beans_[i];
        if (bean.id()) {
            byId_[*bean.id()] = i;
        } else {
            byType_[bean.type()] = i;
        }
    }
}

const Bean* Container::byType(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : &beans_[it->second];
}

const Bean* Container::byId(const std::string& id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : &beans_[it->second];
}

// For "GameEvent.GAME_PAUSE" the dot is at 9, giving class "GameEvent" and constant "GAME_PAUSE".
// With no dot the whole text is the class name and the constant is empty.
std::string Container::resolveEvent(std::string_view qualified) const {
    const auto dot = qualified.find('.');
    const std::string_view className = qualified.substr(0, dot);
    const std::string_view constant =
        dot == std::string_view::npos ? std::string_view{} : qualified.substr(dot + 1);
    for (const auto& package : config_.eventPackages) {
        const EventPackage::EventClass* eventClass = package.find(className);
        if (eventClass == nullptr) continue;
        for (const auto& [name, type] : *eventClass->constants) {
            if (name == constant) return std::string(type);
        }
        // The first package holding the class decides: a constant missing there is an error even
        // if a later package has a class of the same name.
        throw WiringError("Event " + std::string(constant) +
                          " not found on event class: " + std::string(className));
    }
    throw WiringError("Event class not found: " + std::string(className));
}

void Container::addHandler(const std::string& type, const events::Listener& listener) {
    handlerListeners_ += root_.addEventListener(type, listener);
    handlerListeners_ += dispatcher_->addEventListener(type, listener);
}

bool Container::isView(std::type_index type) const {
    for (const auto& package : config_.viewPackages) {
        if (package.holds(type)) return true;
    }
    return false;
}

template <class Pick>
void Container::announce(const std::shared_ptr<ViewObject>& view, Pick pick) {
    if (!view) return;
    // Dereferencing gives the runtime class, so a view matches by its exact class and not by a
    // base.
    const std::type_index type = typeid(*view);
    if (!isView(type)) return;
    for (const auto& bean : beans_) {
        for (const auto& operation : bean.viewOperations()) {
            if (operation.view == type) pick(operation)(view);
        }
    }
}

void Container::viewAdded(const std::shared_ptr<ViewObject>& view) {
    announce(view, [](const Bean::ViewOperation& op) -> const Bean::ViewCall& { return op.added; });
}

void Container::viewRemoved(const std::shared_ptr<ViewObject>& view) {
    announce(view,
             [](const Bean::ViewOperation& op) -> const Bean::ViewCall& { return op.removed; });
}

}  // namespace di
