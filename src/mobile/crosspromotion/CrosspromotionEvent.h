#pragma once

#include <any>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display/Event.h"

/// What the player did with a cross-promotion popup.
class CrosspromotionEvent : public display::Event {
  public:
      static constexpr const char* SHOWED = "promo_showed";
      static constexpr const char* CLOSED = "promo_closed";
      static constexpr const char* CLICKED = "promo_clicked";

      explicit CrosspromotionEvent(std::string type, bool bubbles = false, std::any data = {})
          : display::Event(std::move(type), bubbles, std::move(data)) {}

      /// (constant name, type string) of every constant above, in declaration order.
      static const std::vector<std::pair<std::string_view, std::string_view>>& constants() {
          static const std::vector<std::pair<std::string_view, std::string_view>> table{
              {"SHOWED", SHOWED},
              {"CLOSED", CLOSED},
              {"CLICKED", CLICKED},
          };
          return table;
      }
};
