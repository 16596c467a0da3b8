/*
 * Runs the front action of the back or menu list when the matching hardware key goes down. The one
 * listener looks the action up at each press, so a screen changes a key's effect just by changing
 * the lists. A press during a transition is swallowed without running anything.
 */
#include "mahjong/controller/KeyboardController.h"

#include <utility>

#include "platform/display/KeyboardEvent.h"
#include "platform/runtime/Console.h"

void KeyboardController::postConstruct() {
    if (keySource_ == nullptr) {
        runtime::Console::log("KeyboardController", "no key source: hardware keys are off");
        return;
    }
    // A repeated call keeps the first connection; a second listener would run the action twice per
    // press.
    if (listener_) return;
    listener_ = keySource_->addEventListener(display::KeyboardEvent::KEY_DOWN,
                                             [this](events::Event& event) { onKeyDown(event); });
}

void KeyboardController::setKeyboardMapping(Action backAction, Action menuAction) {
    backFunction.clear();
    menuFunction.clear();
    backFunction.push_back(std::move(backAction));
    menuFunction.push_back(std::move(menuAction));
}

void KeyboardController::addKeyboardMapping(Action backAction, Action menuAction) {
    backFunction.insert(backFunction.begin(), std::move(backAction));
    menuFunction.insert(menuFunction.begin(), std::move(menuAction));
}

void KeyboardController::removeKeyboardMapping() {
    // Each list is checked by itself, since erasing begin() of an empty vector is undefined.
    if (!backFunction.empty()) backFunction.erase(backFunction.begin());
    if (!menuFunction.empty()) menuFunction.erase(menuFunction.begin());
}

void KeyboardController::onKeyDown(events::Event& event) {
    auto* key = dynamic_cast<display::KeyboardEvent*>(&event);
    if (key == nullptr) return;
    // Suppressed before the transition check, so a press ignored below does not reach the
    // runtime's own handling either.
    key->preventDefault();
    key->stopPropagation();
    if (animationInProgress) return;
    if (key->keyCode() == display::KeyboardEvent::BACK) {
        runTop(backFunction);
    } else if (key->keyCode() == display::KeyboardEvent::MENU) {
        runTop(menuFunction);
    }
}

void KeyboardController::runTop(const std::vector<Action>& stack) {
    // Calling an empty std::function would throw, so an empty front action ends here.
    if (stack.empty() || !stack.front()) return;
    // A copy: the action may set a new mapping, which replaces the one running.
    Action action = stack.front();
    action();
}
