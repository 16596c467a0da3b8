#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "mahjong/configuration/ContainerPackages.h"

/// The type string of an event constant named "ClassName.CONSTANT" (for instance
/// "GameEvent.GAME_PAUSE"), looked up as the container does, in the program's own event
/// packages; nullopt when the class or the constant is unknown.
inline std::optional<std::string> resolveEventConstant(std::string_view qualified) {
    const auto dot = qualified.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    static const di::ContainerConfig config = ContainerPackages::configuration();
    const std::string_view className = qualified.substr(0, dot);
    const std::string_view constant = qualified.substr(dot + 1);
    for (const auto& package : config.eventPackages) {
        const auto* eventClass = package.find(className);
        if (eventClass == nullptr) continue;
        for (const auto& [name, type] : *eventClass->constants) {
            if (name == constant) return std::string(type);
        }
        return std::nullopt;
    }
    return std::nullopt;
}
