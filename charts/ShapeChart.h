#pragma once
// Shape charts: values that are rectangles in value space (X, Y, Width, Height), each drawn
// as a shape of the catalogue with its own brush, pen and font and its label inside,
// growing and shrinking with the zoom. New values take their look from the chart's
// DefaultShape. The graph chart and the chart of sub-charts build on this class: they
// override DrawValue, GetShapeRect, ValueNotify and DrawValueLabelInRect.
//
// A value whose X, Y, Width or Height (plus the vertical offset) is NaN or infinite draws
// nothing and keeps its extent out of the statistics. Shapes whose rectangle with its shadow
// misses the plot are not drawn; a shape beyond the pixel range is drawn clamped to it.

#include "charts/PointChart.h"

#include <memory>
#include <string>

namespace vx {

class TVXShapeChart;

/// A shape value: X (0), Y (1), Width (2) and Height (3) in axis units, with a look of its
/// own. Made by a shape chart's collection, it starts with the chart's default shape.
class TVXShapeChartValue : public TVX2DImageChartValue {
  VX_CLASS_NAME(TVXShapeChartValue)
public:
  /// Four numbers 0, ssRectangle, taCentered, new brush, pen and font.
  TVXShapeChartValue();
  /// A value for Collection: in a point chart's collection it copies the marker's brush,
  /// pen, style and size, in a shape chart's also the default shape's font and alignment.
  explicit TVXShapeChartValue(TCollection* Collection);
  ~TVXShapeChartValue() override;

  /// The extents along X and Y in axis units (Numbers 2 and 3; negative extents reach
  /// left of X or below Y).
  double Width() const { return Numbers(2); }
  void SetWidth(double Value) { SetNumbers(2, Value); }
  double Height() const { return Numbers(3); }
  void SetHeight(double Value) { SetNumbers(3, Value); }
  /// sqrt(Width^2 + Height^2); writing it scales both extents (a shape of size 0 stays 0).
  double Radius() const;
  void SetRadius(double Value);
  TVXShapeStyle Style() const { return FStyle; }
  void SetStyle(TVXShapeStyle Value);
  /// Where the label sits inside the shape.
  T2DTextAlignment Alignment() const { return FAlignment; }
  void SetAlignment(T2DTextAlignment Value);
  /// The owned drawing objects; the setters copy into them, and every change of them
  /// reports the value changed.
  TBrush& Brush() const { return *FBrush; }
  void SetBrush(const TBrush& Value) { FBrush->Assign(&Value); }
  TPen& Pen() const { return *FPen; }
  void SetPen(const TPen& Value) { FPen->Assign(&Value); }
  TFont& Font() const { return *FFont; }
  void SetFont(const TFont& Value) { FFont->Assign(&Value); }

  /// From another shape value: alignment, style, brush, pen and font, then the numbers and
  /// the rest. A default shape assigns itself (TVXDefaultShape::AssignTo).
  void Assign(const TPersistent* Source) override;
  /// Whether the shape's extent overlaps R (touching counts), filtered by Mode; never for
  /// numbers that are not finite.
  bool IsInRect(const TVXRealRect& R, int Mode) const override;

protected:
  /// The change handler of brush, pen and font: the value changed.
  virtual void StyleChanged(TObject* Sender);

private:
  void Connect();
  TVXShapeStyle FStyle = ssRectangle;
  std::unique_ptr<TBrush> FBrush;
  std::unique_ptr<TPen> FPen;
  T2DTextAlignment FAlignment = taCentered;
  std::unique_ptr<TFont> FFont;
};

/// Shape values: four dimensions, with statistics that cover the shapes' far edges.
class TVXShapeChartValues : public TVX2DImageChartValues {
  VX_CLASS_NAME(TVXShapeChartValues)
public:
  explicit TVXShapeChartValues(TPersistent* AOwner,
                               TVXChartValueClass ItemClass = ValueClassOf<TVXShapeChartValue>());

  TVXShapeChartValue* Items(int Index) const {
    return static_cast<TVXShapeChartValue*>(TVXChartValues::Items(Index));
  }
  /// The extents belonging to X (2) and to Y (3).
  int WidthDimension() const { return FWidthDimension; }
  int HeightDimension() const { return FHeightDimension; }

  /// A value at (HighValue(0), 0) of the default size.
  TVXShapeChartValue* Add() { return static_cast<TVXShapeChartValue*>(TVX2DChartValues::Add()); }
  /// A value at (HighValue(0), Y) without picture; Color -1 keeps the palette colour.
  TVXShapeChartValue* AddY(const std::string& Caption, TColor Color, double Y) {
    return static_cast<TVXShapeChartValue*>(AddImage(Caption, Color, Y, -1));
  }
  /// A value whose X, Y, Width and Height are Bounds' Left, Top, Right and Bottom, with
  /// Style and ImageIndex, in one update bracket (closed also when adding fails). nullptr
  /// when a handler of the closing notification removed it.
  TVXShapeChartValue* AddShape(const TVXRealRect& Bounds, TVXShapeStyle Style,
                               const std::string& Caption, TColor Color, int ImageIndex);
  /// Shapes are hit by their extent, which an index range of X cannot tell: false.
  bool HitIndexRange(const TVXRealRect& R, int& First, int& Last) const override;

protected:
  /// X and Y combined with their extents: the far edge for the maximum and the near one for
  /// the minimum; an extent that is not finite stays out, as a NaN number does.
  double GetValueForMaximum(const TVXChartValue* Value, int Dimension) const override;
  double GetValueForMinimum(const TVXChartValue* Value, int Dimension) const override;
  void AccumulateStatistics(unsigned Kinds, const TVXChartValue* Value,
                            int Dimension) const override;
  /// Dimensions other than X, Y and their extents take their statistics from their own
  /// numbers.
  bool StatisticsOfDimensionOnly(int Dimension) const override;

private:
  /// The extent dimension that belongs to Dimension, or -1.
  int ExtentOf(int Dimension) const;
  double End(const TVXChartValue* Value, int Dimension, bool High) const;
  int FHeightDimension = 3;
  int FWidthDimension = 2;
};

/// The marker description of a shape chart, from which new values take their look:
/// 25 x 25, a font and the label alignment.
class TVXDefaultShape : public TVXChartPointInfo {
  VX_CLASS_NAME(TVXDefaultShape)
public:
  explicit TVXDefaultShape(TVXCustomPointChart* Chart = nullptr);
  ~TVXDefaultShape() override;

  T2DTextAlignment Alignment() const { return FAlignment; }
  void SetAlignment(T2DTextAlignment Value);
  TFont& Font() const { return *FFont; }
  void SetFont(const TFont& Value) { FFont->Assign(&Value); }

  /// From another default shape: alignment and font, then the marker's members. From a
  /// shape value: its size (rounded, clamped to the int range, NaN as 0), style, brush, pen,
  /// alignment and font, with one notification.
  void Assign(const TPersistent* Source) override;
  /// Into a shape value: its Height and Width (as numbers), style, brush, pen, alignment
  /// and font. Other destinations raise the assignment error.
  void AssignTo(TPersistent* Dest) const override;
  /// The look without the size: style, brush, pen, alignment and font.
  void AssignLookTo(TVXShapeChartValue& Dest) const;

private:
  T2DTextAlignment FAlignment = taCentered;
  std::unique_ptr<TFont> FFont;
};

/// The style that draws the mirror image of Style (a shape on an inverted axis): left and
/// right triangles swap, every other shape is its own mirror image.
TVXShapeStyle MirroredStyle(TVXShapeStyle Style);

/// The DrawText flags of a label alignment inside a shape (besides word breaks and the end
/// ellipsis).
unsigned ShapeLabelFlags(T2DTextAlignment Alignment);

class TVXShapeChart : public TVXCustomPointChart {
  VX_CLASS_NAME(TVXShapeChart)
public:
  using TVXCustomPointChart::TVXCustomPointChart;

  TVXShapeChartValues& Values() { return static_cast<TVXShapeChartValues&>(TVXChart::Values()); }
  const TVXShapeChartValues& Values() const {
    return static_cast<const TVXShapeChartValues&>(TVXChart::Values());
  }
  /// The point chart's marker description as the default shape; the setter copies into it.
  TVXDefaultShape& DefaultShape() const { return static_cast<TVXDefaultShape&>(PointsInfo()); }
  void SetDefaultShape(const TVXDefaultShape& Value) { DefaultShape().Assign(&Value); }

  /// Every visible value's shape, in index order; no lines or areas.
  void Draw(TCanvas& Canvas, const TRect& Rect) override;
  /// One shape with its shadow and label; Rect is the plot. A shape mirrored by an inverted
  /// axis is drawn as its mirror image (left and right triangles swap) in the ordered
  /// rectangle.
  virtual void DrawValue(TCanvas& Canvas, const TRect& Rect, const TVXShapeChartValue& Value);
  /// The pixel rectangle of Value within the plot Rect: Left and Right from X and
  /// X + Width (not ordered: an inverted axis mirrors the shape), Top above Bottom. Each
  /// side is kept within the pixel range. False when a number is not finite.
  virtual bool GetShapeRect(const TRect& Rect, const TVXShapeChartValue& Value, TRect& Shape) const;
  /// The label wrapped into Rect (normalised), placed by the value's Alignment.
  void DrawValueLabelInRect(TCanvas& Canvas, const TVXChartValue& Value,
                            const TRect& Rect) override;
  /// A value that joined the collection takes the default shape's look (its size came with
  /// the adding operation).
  virtual void ValueNotify(TCollectionItem* Item, TCollectionNotification Action);

protected:
  /// The plot within the canvas's clip, grown by what a value's outline and the shadow add:
  /// a shape that misses it draws nothing.
  TRect DrawingBox(TCanvas& Canvas, const TRect& Rect, const TVXShapeChartValue& Value) const;
  /// The point chart's defaults, then Options without coColorEachPoint, with
  /// coLabelEachPoint.
  void InitDefaults() override;
  std::unique_ptr<TVXChartValues> CreateValues() override;
  std::unique_ptr<TVXChartPointInfo> CreatePointsInfo() override;

private:
  /// The indexes that can reach into the horizontal zoom window, extents included.
  void ShapeRange(int& First, int& Last);
};

} // namespace vx
