/*
 * Resolves a dotted constant name to its event type string in two linear searches: the part before
 * the dot picks a class table, the part after it picks an entry there. An event class can be
 * resolved only if it is listed in tableOf.
 */
#include "mahjong/event/EventCatalogue.h"

#include <utility>
#include <vector>

#include "mahjong/event/GameEvent.h"
#include "mahjong/event/MenuEvent.h"
#include "mahjong/event/PlayerInfoEvent.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/event/SoundEvent.h"
#include "mobile/ads/events/AdEvent.h"
#include "mobile/crosspromotion/CrosspromotionEvent.h"

namespace {

using ConstantTable = std::vector<std::pair<std::string_view, std::string_view>>;

const ConstantTable* tableOf(std::string_view className) {
    // Built on the first call and kept; it stores addresses, so the tables returned by constants()
    // must outlive it.
    static const std::pair<std::string_view, const ConstantTable*> classes[] = {
        {"ScreenNavigationEvent", &ScreenNavigationEvent::constants()},
        {"SoundEvent", &SoundEvent::constants()},
        {"GameEvent", &GameEvent::constants()},
        {"MenuEvent", &MenuEvent::constants()},
        {"PlayerInfoEvent", &PlayerInfoEvent::constants()},
        {"AdEvent", &AdEvent::constants()},
        {"CrosspromotionEvent", &CrosspromotionEvent::constants()},
    };
    for (const auto& [name, table] : classes) {
        if (name == className) return table;
    }
    return nullptr;
}

}  // namespace

std::optional<std::string> resolveEventConstant(std::string_view qualified) {
    const auto dot = qualified.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const ConstantTable* table = tableOf(qualified.substr(0, dot));
    if (table == nullptr) return std::nullopt;
    // For "GameEvent.GAME_PAUSE" the dot is at 9, so the constant starts at 10 and gives
    // "gamePause". Only the first dot splits; later ones stay in the constant name.
    const std::string_view constant = qualified.substr(dot + 1);
    for (const auto& [name, type] : *table) {
        if (name == constant) return std::string(type);
    }
    return std::nullopt;
}
