/*
 * Gives views their shared building blocks: stage size, textures looked up by name, pictures and
 * buttons made from them, and an orderly teardown. The factories are static and add nothing to the
 * display tree, so the caller must add what they return. Pictures made here get PICTURE_ALPHA, for
 * buttons by walking their children.
 */
#include "mahjong/view/BaseView.h"

#include "mahjong/assets/GameAssets.h"
#include "platform/display/StageSize.h"

double BaseView::currentStageWidth() {
    return display::StageSize::width();
}
double BaseView::currentStageHeight() {
    return display::StageSize::height();
}

std::shared_ptr<display::Texture> BaseView::gameTexture(const std::string& name) {
    // Before the asset manager exists this gives null as well, so callers have to cope with a null
    // texture in both cases.
    return GameAssets::assetManager() ? GameAssets::assetManager()->getTexture(name) : nullptr;
}

std::shared_ptr<display::Image> BaseView::gameImage(const std::string& name, bool centralize) {
    auto image = std::make_shared<display::Image>(gameTexture(name));
    image->setAlpha(PICTURE_ALPHA);
    if (centralize) {
        image->setX((currentStageWidth() - image->width()) / 2);
        image->setY((currentStageHeight() - image->height()) / 2);
    }
    return image;
}

std::shared_ptr<display::Button> BaseView::simpleButton(const std::string& upState,
                                                        const std::string& downState,
                                                        bool centralize) {
    auto button = std::make_shared<display::Button>(
        gameTexture(upState), std::string{}, downState.empty() ? nullptr : gameTexture(downState));
    // The button's pictures are nested inside it, so the alpha is set on them and not on the
    // button as a whole.
    setImageAlpha(*button);
    if (centralize) {
        button->setX((currentStageWidth() - button->width()) / 2);
        button->setY((currentStageHeight() - button->height()) / 2);
    }
    return button;
}

std::shared_ptr<controls::Scale9Image> BaseView::scale9ImageDivideByThree(const std::string& name) {
    auto texture = gameTexture(name);
    // A missing texture gives a width of 0 and so an empty centre region, without touching the
    // null pointer.
    const double w = texture ? texture->width() : 0;
    auto image = std::make_shared<controls::Scale9Image>(
        texture, display::Rectangle{0.33 * w, 0.33 * w, 0.33 * w, 0.33 * w});
    image->setAlpha(PICTURE_ALPHA);
    return image;
}

// Goes down through nested containers; leaves that are not images, such as text, keep their alpha.
void BaseView::setImageAlpha(display::DisplayObjectContainer& container) {
    for (const auto& child : container.children()) {
        if (auto image = std::dynamic_pointer_cast<display::Image>(child)) {
            image->setAlpha(PICTURE_ALPHA);
        } else if (auto inner = std::dynamic_pointer_cast<display::DisplayObjectContainer>(child)) {
            setImageAlpha(*inner);
        }
    }
}

// Leaves the listeners of `container` itself alone, which is why dispose() removes the view's own
// separately.
void BaseView::removeListenersBelow(display::DisplayObjectContainer& container) {
    for (const auto& child : container.children()) {
        child->removeEventListeners();
        if (auto inner = std::dynamic_pointer_cast<display::DisplayObjectContainer>(child)) {
            removeListenersBelow(*inner);
        }
    }
}

void BaseView::dispose() {
    // A repeated call ends here, so the teardown runs once.
    if (disposed()) return;
    removeEventListeners();
    // Has to come before the children are removed: afterwards the walk would find nothing below
    // the view.
    removeListenersBelow(*this);
    removeChildren(0, -1, true);
    collectGarbageIfImminent();
    display::Sprite::dispose();
}
