#pragma once

#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/events/EventDispatcher.h"

/// The screen registry: the views of each screen, in the order they are put on. Nine views are
/// built once, at start-up, and reused for the whole run; the time bar, the level list, the
/// end-of-match popup, the feedback page and the zoom tutorial are built anew at every request.
class MahjongScreens {
public:
    using ScreenList = std::vector<std::shared_ptr<display::DisplayObject>>;

    std::shared_ptr<events::EventDispatcher> dispatcher;

    /// Builds the reused views (only from the lobby assets, which are the ones loaded by then)
    /// and announces "screens_available".
    void postContruct();

    /// The cached board, then a new time bar.
    ScreenList gameScreens() const;
    const ScreenList& homeScreens() const { return home_; }
    const ScreenList& difficultySelectionScreen() const { return difficultySelection_; }
    ScreenList levelSelectionScreen() const;
    const ScreenList& menuScreens() const { return menu_; }
    ScreenList winScreens() const;
    const ScreenList& shufflePopupScreens() const { return shufflePopup_; }
    const ScreenList& infoScreens() const { return info_; }
    ScreenList feedbackScreens() const;
    const ScreenList& helpScreens() const { return help_; }
    ScreenList zoomTutorialScreens() const;
    const ScreenList& agePopup() const { return agePopup_; }
    const ScreenList& genderPopup() const { return genderPopup_; }

private:
    ScreenList game_;
    ScreenList home_;
    ScreenList difficultySelection_;
    ScreenList menu_;
    ScreenList shufflePopup_;
    ScreenList info_;
    ScreenList help_;
    ScreenList genderPopup_;
    ScreenList agePopup_;
};
