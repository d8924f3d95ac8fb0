#pragma once
// Point charts: every value (X, Y) marked with a small shape of the shape catalogue or a
// picture of an image list, optionally joined by the lines or areas of the line family
// (drawn first, through the same reduced drawing). TVXChartPointInfo describes the marker,
// TVXCustomPointChart holds the mechanism and TVXPointChart publishes it.
//
// A value whose X or Y (plus the vertical offset) is NaN or infinite draws no marker and no
// label. Marker arithmetic saturates, and markers whose rectangle (with its shadow) misses
// the plot cost no drawing; consecutive values that would draw the same marker with the
// same label at the same place are drawn once.

#include "chart/ChartGraphic.h"
#include "charts/LineChart.h"
#include "charts/Values2D.h"
#include "graphics/Shapes.h"

#include <memory>

namespace vx {

class TCustomImageList;
class TVXChartShadow;
class TVXCustomPointChart;

/// The marker of a point chart: shape, size in pixels, brush and pen. Its brush takes the
/// next palette colour when it is made.
class TVXChartPointInfo : public TVXChartGraphicArea {
  VX_CLASS_NAME(TVXChartPointInfo)
public:
  /// 10 x 10 pixels, ssRectangle (ssRectangle where a picture is missing); Chart may be
  /// nullptr.
  explicit TVXChartPointInfo(TVXCustomPointChart* Chart = nullptr);

  /// The chart the marker belongs to (not owned), or nullptr.
  TVXCustomPointChart* Chart() const { return FChart; }
  /// Marker size in pixels; negative sizes are stored as 0 (nothing is drawn).
  int Width() const { return FWidth; }
  void SetWidth(int Value);
  int Height() const { return FHeight; }
  void SetHeight(int Value);
  TVXShapeStyle Style() const { return FStyle; }
  void SetStyle(TVXShapeStyle Value);
  /// The shape drawn when Style is an image shape and the picture is missing; ssImage is
  /// refused (the setter does nothing).
  TVXShapeStyle DefaultStyle() const { return FDefaultStyle; }
  void SetDefaultStyle(TVXShapeStyle Value);

  /// From another point info: Height, Width, Style and DefaultStyle, then brush, pen and
  /// Visible.
  void Assign(const TPersistent* Source) override;
  /// Brush and pen into the canvas, then DrawPoint without a picture index.
  void Draw(TCanvas& Canvas, const TRect& Rect) override;
  /// Draws the marker into Rect with the canvas's brush and pen: the image ImageIndex of
  /// ImageList for image shapes (DefaultStyle when it is missing), the bevel of
  /// three-dimensional shapes max(1, |width| div 20) pixels deep.
  virtual void DrawPoint(TCanvas& Canvas, const TRect& Rect, int ImageIndex,
                         const TCustomImageList* ImageList);

private:
  int FHeight = 10;
  int FWidth = 10;
  TVXShapeStyle FStyle = ssRectangle;
  TVXCustomPointChart* FChart;
  TVXShapeStyle FDefaultStyle = ssRectangle;
};

class TVXCustomPointChart : public TVXCustomLineChart {
  VX_CLASS_NAME(TVXCustomPointChart)
public:
  using TVXCustomLineChart::TVXCustomLineChart;
  /// Lets go of the image list before the values and the marker go.
  ~TVXCustomPointChart() override;

  TVX2DImageChartValues& Values() {
    return static_cast<TVX2DImageChartValues&>(TVXChart::Values());
  }
  const TVX2DImageChartValues& Values() const {
    return static_cast<const TVX2DImageChartValues&>(TVXChart::Values());
  }

  /// Pictures of image markers; not owned. The chart hears when the list is destroyed
  /// (ImageList becomes nullptr). A new list gives the marker its image size (except while
  /// the chart is being read, where the stored size stands).
  TCustomImageList* ImageList() const { return FImageList; }
  void SetImageList(TCustomImageList* Value);
  /// The marker description (owned); the setter copies Value into it.
  TVXChartPointInfo& PointsInfo() const { return *FPointsInfo; }
  void SetPointsInfo(const TVXChartPointInfo& Value);

  /// The brush colour of PointsInfo.
  TColor GetColor() const override;
  void SetColor(TColor Value) override;

  /// ImageList and PointsInfo from another point chart, then the line family's Assign.
  void Assign(const TPersistent* Source) override;
  /// Lines and areas as Enabled says, then a marker per visible value (when PointsInfo is
  /// visible), in index order.
  void Draw(TCanvas& Canvas, const TRect& Rect) override;
  /// One marker with its shadow and label into Rect, the marker's point rectangle.
  virtual void DrawPointValue(TCanvas& Canvas, const TRect& Rect, const TVXChartValue& Value);

protected:
  /// The marker first (its brush takes a palette colour), then the line family's defaults
  /// with an empty enabled set; the marker keeps the chart's colour, the next palette entry.
  void InitDefaults() override;
  std::unique_ptr<TVXChartValues> CreateValues() override;
  /// A TVXChartPointInfo for this chart whose changes reach GraphicChanged.
  virtual std::unique_ptr<TVXChartPointInfo> CreatePointsInfo();
  void Notification(TComponent* AComponent, TOperation Operation) override;
  /// The markers carry the labels while they are visible.
  bool LabelsOnLines() const override;
  /// The panel's shadow when items are drawn with it (coHideShadow off, a panel, its
  /// shadow visible), else nullptr.
  TVXChartShadow* ItemShadow() const;
  /// The brush colour of a marker: SelectionColor when selected; the value's colour with
  /// coColorEachPoint on a chart that has an owner component; else Color.
  TColor MarkerColor(const TVXChartValue& Value) const;
  /// The change handler the chart gives its marker.
  TNotifyEvent PointsInfoHandler();

private:
  TCustomImageList* FImageList = nullptr;
  std::unique_ptr<TVXChartPointInfo> FPointsInfo;
};

/// The point chart with its properties published.
class TVXPointChart : public TVXCustomPointChart {
  VX_CLASS_NAME(TVXPointChart)
public:
  using TVXCustomPointChart::TVXCustomPointChart;
};

} // namespace vx
