#pragma once

/// What is on screen, shared by the components that must know it: navigation sets the three
/// screen flags as it adds and takes off the game screen, the pause popup and the end-of-match
/// popup; the end-of-match popup records whether it reported its medium rectangle shown. The
/// time bar and the ad mediator read them. One bean, wired into each of them.
struct ScreenState {
    bool IN_GAME_SCREENS = false;
    bool IN_PAUSE_SCREENS = false;
    bool IN_ENDGAME_SCREENS = false;
    /// Whether the last end-of-match popup in medium-rectangle mode without a question over it
    /// reported the medium rectangle as shown; false until the first such popup.
    bool showingMediumRect = false;
};
