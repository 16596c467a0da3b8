#include "mahjong/view/BaseView.h"

#include "mahjong/assets/GameAssets.h"

namespace {

struct StageSize {
    double source[2] = {568, 320};
    double kept[2] = {-1, -1};
};

StageSize& size() {
    static StageSize s;
    return s;
}

double keep(int axis) {
    StageSize& s = size();
    if (s.kept[axis] < 0) s.kept[axis] = s.source[axis];
    return s.kept[axis];
}

}  // namespace

double BaseView::currentStageWidth() { return keep(0); }
double BaseView::currentStageHeight() { return keep(1); }

void BaseView::setStageSize(double width, double height) {
    size().source[0] = width;
    size().source[1] = height;
}

void BaseView::resetStageSize() {
    size().kept[0] = -1;
    size().kept[1] = -1;
}

std::shared_ptr<display::Texture> BaseView::gameTexture(const std::string& name) {
    return GameAssets::assetManager ? GameAssets::assetManager->getTexture(name) : nullptr;
}

std::shared_ptr<display::Image> BaseView::gameImage(const std::string& name, bool centralize) {
    auto image = std::make_shared<display::Image>(gameTexture(name));
    image->setAlpha(0.999);
    if (centralize) {
        image->setX((currentStageWidth() - image->width()) / 2);
        image->setY((currentStageHeight() - image->height()) / 2);
    }
    return image;
}
