#pragma once

#include <any>
#include <string>
#include <utility>

#include "platform/events/Event.h"

#define CROSSPROMOTION_EVENT_TYPES(X) \
    X(SHOWED, "promo_showed")         \
    X(CLOSED, "promo_closed")         \
    X(CLICKED, "promo_clicked")

/// What the player did with a cross-promotion popup. None carries a value.
class CrosspromotionEvent : public events::Event {
public:
    EVENT_CONSTANTS(CROSSPROMOTION_EVENT_TYPES)

    explicit CrosspromotionEvent(std::string type, bool bubbles = false, std::any data = {})
        : events::Event(std::move(type), bubbles, std::move(data)) {}
};

#undef CROSSPROMOTION_EVENT_TYPES
