#pragma once
// The nestogram: a shape chart whose every value carries a whole chart of another kind, its
// sub-chart, painted into the face of the value's frame against two axes of the nestogram's
// own that no panel shows. A text box beside the frame holds the value's label.
//
// Ownership of sub-charts: a sub-chart without an Owner component belongs to its value and
// is destroyed when the value drops it (another sub-chart, ctCustom, the value's
// destruction); such a chart can be the sub-chart of one value only. A sub-chart with an
// Owner belongs to that owner: values only refer to it, several may share it, and the
// nestogram watches its destruction, so a destroyed sub-chart leaves its values without one.
// A nestogram never contains itself, at any depth.
//
// Painting a sub-chart notifies no one: the sub-chart is bound to the sub-chart axes and its
// label option switched off without a word to its own panel or axes, and everything it had
// (axes, choices, Options, OnChange, group style) is back afterwards, also when an exception
// passes.

#include "chart/Axis.h"
#include "charts/ChartClasses.h"
#include "charts/ShapeChart.h"

#include <memory>
#include <string>

namespace vx {

class TVXNestogram;

namespace detail {
struct TSubChartUsers;
}

/// A shape value with a sub-chart. Without a collection of a nestogram it still holds its
/// sub-chart, but nothing watches the sub-chart's destruction.
class TVXNestogramValue : public TVXShapeChartValue {
  VX_CLASS_NAME(TVXNestogramValue)
public:
  TVXNestogramValue();
  explicit TVXNestogramValue(TCollection* Collection);
  /// Drops the sub-chart (destroying it when the value owns it).
  ~TVXNestogramValue() override;

  /// The sub-chart, or nullptr.
  TVXCustomChart* SubChart() const { return FSubChart; }
  /// The sub-chart as T, or nullptr (another class, or none).
  template <typename T> T* SubChartAs() const { return dynamic_cast<T*>(FSubChart); }
  /// Drops the old sub-chart (destroyed when owner-less and no longer referred to) and takes
  /// Value: SubChartType follows, the sub-chart's OnChange reports the value changed, and
  /// the nestogram watches its destruction. An owner-less Value passes to the value
  /// (release it from a unique_ptr first). Raises EInvalidOperation, and changes nothing,
  /// for a chart that is the value's nestogram or contains it at any depth, and for an
  /// owner-less chart that another value holds.
  void SetSubChart(TVXCustomChart* Value);
  /// The kind of the sub-chart: ChartTypeOfClass(SubChart) after every change of it.
  TVXChartType SubChartType() const { return FSubChartType; }
  /// ctCustom drops the sub-chart; another type gives the value a new, empty, owner-less
  /// chart of its class (none when the library has no class for it: the type stays
  /// ctCustom). An ordinal outside the table raises ERangeError and changes nothing.
  void SetSubChartType(TVXChartType Value);
  /// Where the label's box stands beside the frame (taBottomCenter: below it).
  T2DTextAlignment TextBoxAlignment() const { return FTextBoxAlignment; }
  void SetTextBoxAlignment(T2DTextAlignment Value);

  /// From another nestogram value: TextBoxAlignment and a copy of its sub-chart (a new
  /// chart of exactly its class, with its Owner, assigned from it), or none when it has
  /// none; then what a shape value copies. A sub-chart that cannot be copied raises
  /// EInvalidOperation before anything changed.
  void Assign(const TPersistent* Source) override;

  /// The nestogram whose collection holds the value, or nullptr.
  TVXNestogram* Nestogram() const;

protected:
  void BeforeDestruction() override;

private:
  friend class TVXNestogram;
  friend struct detail::TSubChartUsers;
  /// Drops the sub-chart; Notify reports the value changed.
  void Release(bool Notify);
  /// The sub-chart is being destroyed elsewhere: forget it without touching it.
  void Forget();

  TVXCustomChart* FSubChart = nullptr;
  TVXChartType FSubChartType = ctCustom;
  T2DTextAlignment FTextBoxAlignment = taBottomCenter;
  std::shared_ptr<detail::TSubChartUsers> FUsers;
};

class TVXNestogramValues : public TVXShapeChartValues {
  VX_CLASS_NAME(TVXNestogramValues)
public:
  explicit TVXNestogramValues(TPersistent* AOwner,
                              TVXChartValueClass ItemClass = ValueClassOf<TVXNestogramValue>());

  TVXNestogramValue* Items(int Index) const {
    return static_cast<TVXNestogramValue*>(TVXChartValues::Items(Index));
  }
  /// In one update bracket: a shape value whose X, Y, Width and Height are Rect's Left,
  /// Top, Right and Bottom (AddShape), with a new owner-less sub-chart of ChartClass (none
  /// for the empty class). Color -1 keeps the palette colour, ImageIndex -1 is none. When
  /// creating the sub-chart fails the value goes again and the exception passes. nullptr
  /// when a handler of the closing notification removed the value.
  TVXNestogramValue* AddChart(const TVXChartClass& ChartClass, const TVXRealRect& Rect,
                              TVXShapeStyle Style, const std::string& Caption, TColor Color = -1,
                              int ImageIndex = -1);
  /// AddChart with the class T: AddChart<TVXPieChart>({X, Y, W, H}, ssRectangle, "Sales").
  template <typename T>
  TVXNestogramValue* AddChart(const TVXRealRect& Rect, TVXShapeStyle Style,
                              const std::string& Caption, TColor Color = -1, int ImageIndex = -1) {
    return AddChart(TVXChartClass::Of<T>(), Rect, Style, Caption, Color, ImageIndex);
  }
};

class TVXNestogram : public TVXShapeChart {
  VX_CLASS_NAME(TVXNestogram)
public:
  using TVXShapeChart::TVXShapeChart;
  /// Drops every value's sub-chart while the nestogram is complete, then the axes.
  ~TVXNestogram() override;

  TVXNestogramValues& Values() { return static_cast<TVXNestogramValues&>(TVXChart::Values()); }
  const TVXNestogramValues& Values() const {
    return static_cast<const TVXNestogramValues&>(TVXChart::Values());
  }

  /// The axes every sub-chart is painted against (owned, without panel): the horizontal one
  /// at caTop shows X, the vertical one at caRight shows Y. The setters copy the given
  /// axis's settings (never its charts). A change of either repaints the nestogram.
  TVXChartAxis& SubChartHorizontalAxis() const { return *FSubChartHorizontalAxis; }
  void SetSubChartHorizontalAxis(const TVXChartAxis& Value);
  TVXChartAxis& SubChartVerticalAxis() const { return *FSubChartVerticalAxis; }
  void SetSubChartVerticalAxis(const TVXChartAxis& Value);
  /// A sub-chart whose face is narrower and lower than this many pixels is painted without
  /// value labels; negative values are stored as 0.
  int LabelThreshold() const { return FLabelThreshold; }
  void SetLabelThreshold(int Value);
  /// Asked before each sub-chart paint, once per sub-chart axis, whether the application set
  /// the axis up itself (Handled); unless both are handled, both recompute their ranges.
  const TVXChartAxisUpdateEvent& OnUpdateAxis() const { return FOnUpdateAxis; }
  void SetOnUpdateAxis(TVXChartAxisUpdateEvent Value) { FOnUpdateAxis = std::move(Value); }
  /// True while the nestogram paints its values.
  bool Painting() const { return FPainting; }

  /// Every visible value; nothing while the nestogram paints already (no re-entry).
  void Draw(TCanvas& Canvas, const TRect& Rect) override;
  /// Frame with shadow, the sub-chart in the frame's face, the label in the text box.
  void DrawValue(TCanvas& Canvas, const TRect& Rect, const TVXShapeChartValue& Value) override;
  /// Five values with bar and pie sub-charts showing their own sample values (not while
  /// loading).
  void CreatePreviewValues() override;
  /// From another nestogram: the settings of both sub-chart axes and LabelThreshold; then
  /// what a shape chart copies (the values with copies of their sub-charts).
  void Assign(const TPersistent* Source) override;

protected:
  /// The shape chart's defaults, LabelThreshold 100 and the two sub-chart axes.
  void InitDefaults() override;
  std::unique_ptr<TVXChartValues> CreateValues() override;
  /// The default shape: ss3DRectangle, label at the top centre of its box.
  std::unique_ptr<TVXChartPointInfo> CreatePointsInfo() override;
  /// A sub-chart being destroyed leaves every value that refers to it without sub-chart.
  void Notification(TComponent* AComponent, TOperation Operation) override;
  /// OnUpdateAxis(this, Axis, Handled) with Handled false at first; false without handler.
  virtual bool DoUpdateAxis(TVXChartAxis* Axis);

private:
  /// Step 6 of a value's drawing: S painted into Face.
  void PaintSubChart(TCanvas& Canvas, const TRect& Face, TVXCustomChart& S);
  std::unique_ptr<TVXChartAxis> FSubChartVerticalAxis;
  std::unique_ptr<TVXChartAxis> FSubChartHorizontalAxis;
  int FLabelThreshold = 100;
  TVXChartAxisUpdateEvent FOnUpdateAxis;
  bool FPainting = false;
};

/// Whether Chart is Target or a nestogram that contains Target as a sub-chart at any depth.
bool ChartContains(const TVXCustomChart* Chart, const TVXCustomChart* Target);

} // namespace vx
