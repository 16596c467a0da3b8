#pragma once

#include <string>

#include "platform/controls/Button.h"

/// The red round menu button: a kit button skinned with "Inicial_Bt" for both its resting and
/// its pressed look, with an optional icon picture centred on it. It measures as its skin and
/// sends the kit button's "triggered" when tapped.
class BasicRedButton : public controls::Button {
public:
    static constexpr const char* SKIN = "Inicial_Bt";

    /// `icon` is the name of a texture of the asset registry; empty for none.
    explicit BasicRedButton(const std::string& icon = {});
};
