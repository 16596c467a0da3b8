#pragma once

#include <memory>
#include <vector>

#include "mahjong/view/BaseView.h"
#include "mahjong/view/widgets/OptionHandler.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

/// The info screen over the dimmed background: under the title, one column of the three
/// links (rate, comments, rules) and the sound and music switches, divided by four lines; the
/// version number at the column's right end, level with the title; the back button in the
/// bottom-left corner. In Hebrew the two option rows are mirrored.
class InfoView : public BaseView {
public:
    /// The dimming layer over the background.
    static constexpr double DIM_ALPHA = 0.6;
    static constexpr double LINK_SCALE_WHEN_DOWN = 0.95;
    static constexpr double VERSION_FONT_SIZE = 16;
    /// Space of the title and the back button from the screen's edges.
    static constexpr double MARGIN = 10;
    /// From the top of one row to the top of the next; the line sits in between.
    static constexpr double ROW_PITCH = 40;
    /// Height of the row above each line.
    static constexpr double ROW_HEIGHT = 30;

    InfoView();

    /// Sets the two switches (animated, as every write of a switch).
    void config(bool sound, bool music);

    std::shared_ptr<display::Quad> dimLayer;
    std::shared_ptr<display::Image> title;
    std::shared_ptr<display::TextField> version;
    std::shared_ptr<display::Button> rateApp;
    std::shared_ptr<display::Button> comment;
    std::shared_ptr<display::Button> help;
    std::shared_ptr<display::Image> soundLabel;
    std::shared_ptr<OptionHandler> soundToggle;
    std::shared_ptr<display::Image> musicLabel;
    std::shared_ptr<OptionHandler> musicToggle;
    /// The four dividers, from the top.
    std::vector<std::shared_ptr<display::Image>> lines;
    std::shared_ptr<display::Button> back;

private:
    void placeOptionRow(display::Image& label, OptionHandler& toggle, double rowY,
                        bool mirrored) const;

    double columnX_ = 0;
    double columnWidth_ = 0;
};
