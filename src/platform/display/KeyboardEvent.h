#pragma once

#include <cstdint>

#include "platform/display/EventCore.h"

namespace display {

/// "keyDown": a hardware key press, sent on the engine's native stage. The phone's back and
/// menu keys have their own codes; on the desktop Escape and Backspace send BACK, F1 and the
/// Menu key send MENU, other keys send their SDL key code.
class KeyboardEvent : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr std::uint32_t BACK = 0x01000016;
    static constexpr std::uint32_t MENU = 0x01000012;

    explicit KeyboardEvent(std::uint32_t keyCode) : Event(KEY_DOWN), keyCode_(keyCode) {}

    std::uint32_t keyCode() const { return keyCode_; }
    /// Asks the runtime not to act on the key itself (the back key must never end the app).
    void preventDefault() { defaultPrevented_ = true; }
    bool isDefaultPrevented() const { return defaultPrevented_; }

private:
    std::uint32_t keyCode_;
    bool defaultPrevented_ = false;
};

}  // namespace display
