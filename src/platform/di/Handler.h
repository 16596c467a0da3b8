#pragma once

#include <vector>

#include "platform/events/Event.h"

namespace di {

/// One declared event handler of a bean: the event constant as "Class.CONSTANT" (resolved to
/// its type string by the wiring) and the member that handles it.
template <class T>
struct Handler {
    const char* event;
    void (T::*method)(events::Event&);
};

template <class T>
using Handlers = std::vector<Handler<T>>;

}  // namespace di

/// The handler name "Class.CONSTANT" of an event constant, written as the constant itself so that
/// a misspelt class or constant fails to compile:
///
///     {DI_EVENT(GameEvent, GAME_PAUSE), &GameCombo::onGamePause}
#define DI_EVENT(EventClass, CONSTANT) \
    (static_cast<void>(EventClass::CONSTANT), #EventClass "." #CONSTANT)
