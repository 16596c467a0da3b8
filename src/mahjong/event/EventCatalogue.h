#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The type string of an event constant named "ClassName.CONSTANT" (for instance
/// "GameEvent.GAME_PAUSE"), or nullopt when the class or the constant is unknown.
std::optional<std::string> resolveEventConstant(std::string_view qualified);
