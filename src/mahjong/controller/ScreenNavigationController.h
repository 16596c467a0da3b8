#pragma once

/// Screen navigation. The process-wide flags tell which screens are up; the time bar and the
/// ad mediator read them.
class ScreenNavigationController {
public:
    static inline bool IN_GAME_SCREENS = false;
    static inline bool IN_PAUSE_SCREENS = false;
    static inline bool IN_ENDGAME_SCREENS = false;
};
