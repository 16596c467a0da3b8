#pragma once

#include <string>
#include <vector>

#include "Canvas.h"
#include "TileStyle.h"

/// Draws the 42 tile faces and the depth picture of one tile set.
///
/// A face picture is kWidth x kHeight units. Its top surface fills the top-left kTop x kTopH
/// units; the rest is left clear for the thickness drawn by the depth picture, which lies
/// under the face at the same place. With the board's 8-unit overlap a neighbour starts
/// exactly where the top surface ends, and the 6-unit layer shift shows the side.
class TileFacePainter {
public:
    static constexpr double kWidth = 40, kHeight = 52;
    static constexpr double kTop = 32, kTopH = 44;
    static constexpr double kSide = 6;
    static constexpr int kFaceCount = 42;

    explicit TileFacePainter(TileStyle style) : style_(std::move(style)) {}

    /// Face 1..42: dots 1-9, bamboo 1-9, characters 1-9, winds (E, S, W, N), dragons (red,
    /// green, white), flowers 1-4, seasons 1-4.
    Canvas face(int number) const;
    Canvas depth() const;
    /// "Tiles_01" .. "Tiles_42".
    static std::string faceName(int number);

    /// Draws a face with its depth at (x, y) of another picture (menus and tutorials).
    void drawTile(cairo_t* cr, int number, double x, double y) const;

private:
    void drawSurface(cairo_t* cr) const;
    void drawSide(cairo_t* cr) const;
    void drawInk(cairo_t* cr, int number) const;
    void drawGlyph(cairo_t* cr, int number) const;
    void drawDots(cairo_t* cr, int count) const;
    void drawDot(cairo_t* cr, double x, double y, double r, Paint::Rgb colour) const;
    void drawBamboo(cairo_t* cr, int count) const;
    void drawStick(cairo_t* cr, double x, double y, double h, Paint::Rgb colour) const;
    void drawSparrow(cairo_t* cr) const;
    void drawCharacter(cairo_t* cr, int count) const;
    void drawWind(cairo_t* cr, int index) const;
    void drawDragon(cairo_t* cr, int index) const;
    void drawFlower(cairo_t* cr, int index) const;
    void drawSeason(cairo_t* cr, int index) const;
    void drawIndex(cairo_t* cr, const std::string& text, Paint::Rgb colour) const;
    void drawBigGlyph(cairo_t* cr, const std::string& text, double cx, double cy, double size,
                      Paint::Rgb colour) const;

    TileStyle style_;
};
