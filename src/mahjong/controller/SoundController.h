#pragma once

#include <string>

/// Plays the game's sound effects by name.
class SoundController {
public:
    virtual ~SoundController() = default;
    virtual void play(const std::string& name) { (void)name; }
};
