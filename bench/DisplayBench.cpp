// One frame of a full board drawn by the software renderer at the desktop size: 144 tiles on
// five layers, each with its depth picture under it, some tinted, plus a time bar and buttons.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <sstream>

#include "platform/display/DisplayEngine.h"
#include "platform/display/Image.h"
#include "platform/display/OffscreenCanvas.h"
#include "platform/display/Painter.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextureAtlas.h"
#include "support/PainterMode.h"

namespace {

constexpr int kFaces = 36;
constexpr int kTileW = 80;  // pixels: 40 x 50 units
constexpr int kTileH = 100;

// An atlas of 36 faces and a depth picture, each face a different flat colour with a frame.
std::shared_ptr<display::TextureAtlas> makeTileAtlas() {
    auto source = display::TextureSource::solid(1024, 512, 0x00000000);
    SDL_Surface* s = source->surface();
    std::ostringstream xml;
    xml << "<TextureAtlas imagePath=\"Tiles.png\">";
    for (int i = 0; i <= kFaces; ++i) {
        const int x = (i % 12) * (kTileW + 4);
        const int y = (i / 12) * (kTileH + 4);
        SDL_Rect outer{x, y, kTileW, kTileH};
        SDL_Rect inner{x + 6, y + 6, kTileW - 12, kTileH - 12};
        const bool depth = i == kFaces;
        SDL_FillRect(
            s, &outer,
            SDL_MapRGBA(s->format, depth ? 90 : 240, depth ? 60 : 235, depth ? 30 : 220, 255));
        SDL_FillRect(s, &inner,
                     SDL_MapRGBA(s->format, (i * 47) % 255, (i * 91) % 255, (i * 13) % 255, 255));
        xml << "<SubTexture name=\""
            << (depth ? std::string("Tiles_Depth") : "Tiles_" + std::to_string(i + 1)) << "\" x=\""
            << x << "\" y=\"" << y << "\" width=\"" << kTileW << "\" height=\"" << kTileH << "\"/>";
    }
    xml << "</TextureAtlas>";
    return std::make_shared<display::TextureAtlas>(std::make_shared<display::Texture>(source, 2.0),
                                                   xml.str());
}

// Layers of 64, 36, 24, 12 and 8 tiles, each layer 6 units up and left of the one below.
std::shared_ptr<display::Sprite> makeBoard(const display::TextureAtlas& atlas) {
    auto board = std::make_shared<display::Sprite>();
    board->setPosition(60, 10);
    board->setScale(0.75);  // the fitted scale of a full board
    const int perLayer[5] = {64, 36, 24, 12, 8};
    const int columns[5] = {16, 12, 8, 6, 4};
    int id = 0;
    for (int layer = 0; layer < 5; ++layer) {
        auto layerBox = std::make_shared<display::Sprite>();
        auto depthBox = std::make_shared<display::Sprite>();
        layerBox->addChild(depthBox);
        for (int i = 0; i < perLayer[layer]; ++i, ++id) {
            const double x = (i % columns[layer]) * 36 + layer * 36 - 6 * layer;
            const double y = (i / columns[layer]) * 46 + layer * 46 - 6 * layer;
            auto depth = std::make_shared<display::Image>(atlas.getTexture("Tiles_Depth"));
            depth->setPosition(x + 3, y + 3);
            auto face = std::make_shared<display::Image>(
                atlas.getTexture("Tiles_" + std::to_string(id % kFaces + 1)));
            face->setPosition(x, y);
            if (id % 7 == 0) face->setColor(0x999999), depth->setColor(0x999999);
            if (id == 20) face->setColor(0x22EA53), depth->setColor(0x22EA53);
            depthBox->addChild(depth);
            layerBox->addChild(face);
        }
        board->addChild(layerBox);
    }
    return board;
}

// `copies` 1: the software renderer's own way (pictures as copies); 0: the geometry batches an
// accelerated renderer gets, rasterised here in software, to show how few calls the batches need.
void BM_RenderFullBoardSoftware(benchmark::State& state) {
    display::OffscreenCanvas canvas(1136, 640);
    display::Painter painter(canvas.renderer(), 2.0);
    testsupport::PainterMode::setPrefersCopies(painter, state.range(0) != 0);
    display::DisplayEngine engine(568, 320);
    engine.stage()->setColor(0x164A3A);
    auto atlas = makeTileAtlas();
    engine.stage()->addChild(makeBoard(*atlas));
    // The time bar and four buttons.
    auto bar = std::make_shared<display::Quad>(300, 12, 0xE0B040);
    bar->setPosition(134, 300);
    engine.stage()->addChild(bar);
    for (int i = 0; i < 4; ++i) {
        auto button = std::make_shared<display::Image>(atlas->getTexture("Tiles_1"));
        button->setPosition(4, 20 + i * 60);
        engine.stage()->addChild(button);
    }
    engine.render(painter);  // uploads the atlas once
    for (auto _ : state) {
        engine.render(painter);
        benchmark::ClobberMemory();
    }
    state.counters["draw_calls"] = painter.drawCalls();
}
BENCHMARK(BM_RenderFullBoardSoftware)
    ->ArgName("copies")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
