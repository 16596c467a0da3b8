#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testsupport {
struct Events;
}

namespace events {

class EventDispatcher;

/// An event of the game's event core (display, model and controllers alike): a type string, a
/// bubbles flag and an optional untyped value.
/// Event classes of the game derive from it and add only type constants.
class Event {
public:
    // Types the display engine, its controls and the application send.
    static constexpr const char* ADDED = "added";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* TRIGGERED = "triggered";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* SCROLL = "scroll";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    /// The screen turned; the device facts hold its new size.
    static constexpr const char* ORIENTATION_CHANGE = "orientationChange";

    explicit Event(std::string type, bool bubbles = false, std::any data = {})
        : type_(std::move(type)), bubbles_(bubbles), data_(std::move(data)) {}
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    const std::any& data() const { return data_; }
    bool hasData() const { return data_.has_value(); }

    /// The data as a T, or nullptr when it holds something else (or nothing).
    template <class T>
    const T* dataAs() const {
        return std::any_cast<T>(&data_);
    }

    /// The object the event was sent on, and the one whose listeners run now.
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }

    /// Stops the event from reaching further objects (the listeners of the current one still run).
    void stopPropagation() { propagationStopped_ = true; }
    bool propagationStopped() const { return propagationStopped_; }
    bool immediatePropagationStopped() const { return immediateStopped_; }

    /// Bubbling asks this before it runs an object's listeners; an event that must reach each
    /// object once although it is sent on several targets (a batch of touches) says no twice.
    virtual bool firstVisitOf(const EventDispatcher*) { return true; }

    // The dispatching side sets these.
    void setTarget(EventDispatcher* t) { target_ = t; }
    void setCurrentTarget(EventDispatcher* t) { currentTarget_ = t; }

private:
    friend struct testsupport::Events;
    /// Stops the event at once, even for the rest of the current object's listeners.
    void stopImmediatePropagation() { propagationStopped_ = immediateStopped_ = true; }

    std::string type_;
    bool bubbles_;
    std::any data_;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    bool propagationStopped_ = false;
    bool immediateStopped_ = false;
};

/// The one typed definition of the value that events of one type carry, shared by the sender
/// and every receiver. Declared next to the type constant it belongs to:
///
///     using ScoreChange = events::Payload<GameEvent, &GameEvent::SCORE_CHANGE, int>;
///     dispatcher->dispatchEvent(GameEvent::ScoreChange::make(points));   // the sender
///     const std::optional<int> points = GameEvent::ScoreChange::read(event);  // a receiver
///
/// read() gives nothing, never a throw, for an event of another type, one without data and one
/// whose data is of another type.
template <class E, const char* const* Type, class T>
struct Payload {
    using Value = T;

    static const char* type() { return *Type; }

    /// A new event of the type, with `value` as its data (bubbles false, as on the bus).
    static E make(T value) { return E(*Type, false, std::any(std::move(value))); }

    static std::optional<T> read(const Event& event) {
        if (event.type() != *Type) return std::nullopt;
        if (const T* value = event.dataAs<T>()) return *value;
        return std::nullopt;
    }
};

/// (constant name, type string) of an event class's constants, as the component container
/// resolves handler names through it.
using EventConstantTable = std::vector<std::pair<std::string_view, std::string_view>>;

}  // namespace events

// An event class's type constants written once, as a list macro that applies X to
// (CONSTANT, "type") for each constant. Inside the class,
//
//     EVENT_CONSTANTS(GAME_EVENT_TYPES)
//
// declares `static constexpr const char* CONSTANT = "type";` for each, and constants(), the
// table of them in list order; EVENT_CONSTANTS_ONLY declares the constants and no table.
#define EVENT_CONSTANT_DECL(NAME, TYPE) static constexpr const char* NAME = TYPE;
#define EVENT_CONSTANT_ENTRY(NAME, TYPE) {#NAME, TYPE},
#define EVENT_CONSTANTS_ONLY(LIST) LIST(EVENT_CONSTANT_DECL)
#define EVENT_CONSTANTS(LIST)                                                        \
    LIST(EVENT_CONSTANT_DECL)                                                        \
    static const ::events::EventConstantTable& constants() {                         \
        static const ::events::EventConstantTable table{LIST(EVENT_CONSTANT_ENTRY)}; \
        return table;                                                                \
    }
