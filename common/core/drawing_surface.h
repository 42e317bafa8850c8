#pragma once
// The canvas of every chart. A surface has a logical coordinate system (its scale), a current
// position and drawing state; every operation updates the position the way the chart code
// relies on. Concrete surfaces receive the operations as SurfaceOp values.

#include <string>
#include <string_view>

#include "common/core/palette.h"

namespace zavi {

// The screen a chart's surface stands for, 800 by 600 pixels. With the surfaces' 9-point font a
// half-width character is then 4.8 by 9.6 units of a 640 by 480 user scale, inside the 8 by 16
// cell of the character grid, so texts placed by cell or by position do not run into each other.
// Views and exports scale the whole picture, texts included.
inline constexpr int kChartDeviceWidth = 800;
inline constexpr int kChartDeviceHeight = 600;

enum class LineMode { Plain, Box, FilledBox };
// The platform's fill styles: solid, none, and the hatch patterns of bar charts.
enum class FillStyle {
    Solid = 0,
    Transparent = 1,
    Horizontal = 2,
    Vertical = 3,
    UpwardDiagonal = 4,
    DownwardDiagonal = 5,
    Cross = 6,
    DiagonalCross = 7,
};
enum class DrawStyle { Solid = 0, Dot = 2 };

struct FontSpec {
    std::string name = "ＭＳ ゴシック";
    double pointSize = 9.0;
    bool bold = false;
    bool italic = false;

    friend bool operator==(const FontSpec&, const FontSpec&) = default;

    // Size in device pixels of the surface's reference device (96 dots per inch).
    double pixelSize() const { return pointSize * 96.0 / 72.0; }
};

// The logical coordinates of the drawable area's corners: (left, top) is the top-left corner,
// (right, bottom) the bottom-right one.
struct ScaleRect {
    double left = 0;
    double top = 0;
    double right = 1;
    double bottom = 1;

    friend bool operator==(const ScaleRect&, const ScaleRect&) = default;
    double width() const { return right - left; }
    double height() const { return bottom - top; }
};

// Text measurement in device pixels for a font at a pixel size. Qt's metrics in the windows;
// a fixed-pitch stand-in where no font system is at hand.
class FontMetrics {
  public:
    virtual ~FontMetrics() = default;
    virtual double textWidth(const FontSpec& font, std::string_view text) const = 0;
    virtual double lineHeight(const FontSpec& font) const = 0;
};

// A half-width character is half the pixel size wide and a line is the pixel size high, so a
// 12-point font (16 pixels) fills the 8 by 16 cell of the character grid.
class FixedPitchMetrics final : public FontMetrics {
  public:
    double textWidth(const FontSpec& font, std::string_view text) const override;
    double lineHeight(const FontSpec& font) const override;
};

// One drawing operation in the logical units of the scale it was drawn under, with the state it
// used.
struct SurfaceOp {
    enum class Kind { Clear, Line, Box, FilledBox, Point, Circle, Text };

    Kind kind = Kind::Line;
    ScaleRect scale;
    double x1 = 0, y1 = 0;  // line/box start, point, circle centre, text cell corner
    double x2 = 0, y2 = 0;  // line/box end; x2 is the circle's radius in x units
    Rgb color;              // line, outline, point and text colour; the background of Clear
    Rgb fillColor;
    FillStyle fillStyle = FillStyle::Transparent;
    DrawStyle drawStyle = DrawStyle::Solid;
    int drawWidth = 1;
    FontSpec font;
    std::string text;
};

class DrawingSurface {
  public:
    // deviceWidth and deviceHeight: the size in pixels of the window area the surface stands
    // for; they relate pixel sizes (fonts, draw widths) to logical units.
    DrawingSurface(int deviceWidth, int deviceHeight, const FontMetrics& metrics);
    virtual ~DrawingSurface() = default;
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;

    // Scale: twips (1/1440 inch at 96 dots per inch, the initial scale), pixels, or a user scale
    // mapping the top-left corner to (x1, y1) and the bottom-right corner to (x2, y2).
    void setScale(double x1, double y1, double x2, double y2);
    void setTwipScale();
    void setPixelScale();
    const ScaleRect& scale() const { return scale_; }
    double scaleWidth() const { return scale_.width(); }
    double scaleHeight() const { return scale_.height(); }
    int deviceWidth() const { return deviceWidth_; }
    int deviceHeight() const { return deviceHeight_; }

    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }

    Rgb foreColor() const { return foreColor_; }
    void setForeColor(Rgb c) { foreColor_ = c; }
    Rgb backColor() const { return backColor_; }
    void setBackColor(Rgb c) { backColor_ = c; }
    Rgb fillColor() const { return fillColor_; }
    void setFillColor(Rgb c) { fillColor_ = c; }
    FillStyle fillStyle() const { return fillStyle_; }
    void setFillStyle(FillStyle s) { fillStyle_ = s; }
    DrawStyle drawStyle() const { return drawStyle_; }
    void setDrawStyle(DrawStyle s) { drawStyle_ = s; }
    int drawWidth() const { return drawWidth_; }
    void setDrawWidth(int w) { drawWidth_ = w < 1 ? 1 : w; }
    const FontSpec& font() const { return font_; }
    void setFont(const FontSpec& f) { font_ = f; }
    double fontSize() const { return font_.pointSize; }
    void setFontSize(double points) { font_.pointSize = points; }
    bool persistent() const { return persistent_; }
    void setPersistent(bool p) { persistent_ = p; }

    // Fills the surface with backColor; the current position becomes the top-left corner.
    void clear();
    // Plain: a segment in the draw style and width. Box: the rectangle's outline in the colour,
    // interior per fillStyle and fillColor. FilledBox: the rectangle filled with the colour.
    // The current position becomes (x2, y2). A non-finite coordinate draws nothing and leaves
    // the position as it was.
    void line(double x1, double y1, double x2, double y2, Rgb color,
              LineMode mode = LineMode::Plain);
    void point(double x, double y, Rgb color);
    // Radius in units of the x axis; interior per fillStyle and fillColor.
    void circle(double x, double y, double radius, Rgb color);
    // Draws the text with its cell's top-left corner at the current position in foreColor.
    // keepLine: the position moves to the end of the text; otherwise to the left edge of the
    // next text line.
    void print(std::string_view text, bool keepLine = false);

    double textWidth(std::string_view text) const;
    double textHeight(std::string_view text = {}) const;

  protected:
    virtual void draw(SurfaceOp op) = 0;

  private:
    SurfaceOp makeOp(SurfaceOp::Kind kind) const;
    double logicalPerPixelX() const { return scale_.width() / deviceWidth_; }
    double logicalPerPixelY() const { return scale_.height() / deviceHeight_; }

    int deviceWidth_;
    int deviceHeight_;
    const FontMetrics& metrics_;
    ScaleRect scale_;
    double currentX_ = 0;
    double currentY_ = 0;
    Rgb foreColor_ = kBlack;
    Rgb backColor_ = kWhite;
    Rgb fillColor_ = kBlack;
    FillStyle fillStyle_ = FillStyle::Transparent;
    DrawStyle drawStyle_ = DrawStyle::Solid;
    int drawWidth_ = 1;
    FontSpec font_;
    bool persistent_ = false;
};

}  // namespace zavi
