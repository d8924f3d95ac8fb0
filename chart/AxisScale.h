#pragma once
// The arithmetic of an axis scale as free functions, so that it can be used and tested
// without an axis: the pixel span of an axis in a rectangle, the mappings between values
// and pixels (linear, the two compressing logarithmic ones and the fisheye), the nice step
// of a window, the fitting of the step to the label texts, the first tick and the walk
// over the tick values.
//
// Pixels are computed in doubles, rounded to the nearest integer (halves to even) where a
// pixel is formed, mirrored after rounding and clamped to the int range once at the end,
// so no input (infinite or NaN values, windows 1e-300 or 1e300 wide, rectangles at the int
// limits) leads to undefined behaviour.

#include "chart/ChartConsts.h"
#include "platform/core/Types.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vx {

/// The pixel span of an axis within a rectangle: S = o + Round(e * StartPosition / 100)
/// and E = o + Round(e * EndPosition / 100), with the origin o and the extent e of the
/// rectangle along the axis (Left/width for horizontal, Top/height for vertical axes).
/// Both are whole numbers held in doubles.
struct TAxisSpan {
  double S = 0;
  double E = 0;
};
TAxisSpan AxisSpan(const TRect& R, bool Horizontal, int StartPosition, int EndPosition);

/// Which mapping an axis uses.
enum TAxisMapping : std::uint8_t { amLinear, amCompressRight, amCompressLeft, amFishEye };

/// Everything one mapping needs for one rectangle and one window: build it once (the
/// axis's ScaleMap) and map any number of values with it.
struct TAxisScaleMap {
  double S = 0;  ///< start pixel of the span
  double E = 0;  ///< end pixel of the span
  double Lo = 0; ///< low end of the window
  double Hi = 0; ///< high end of the window
  bool Vertical = false;
  bool Inverted = false;
  TAxisMapping Mapping = amLinear;

  /// The pixel of Value. Values outside the window map outside the span (not clamped);
  /// NaN maps as Lo does. Larger values lie upward on a vertical axis; Inverted mirrors.
  int ValueToPixel(double Value) const;
  /// The pixel of Value as ValueToPixel rounds it, but not clamped to the int range (it
  /// may be infinite beyond a logarithmic window's low end); NaN for NaN. For charts that
  /// clip segments to far-away values in doubles.
  double PixelOf(double Value) const;
  /// The value at Pixel, clamped to the window; Lo when the span is empty (E = S).
  double PixelToValue(int Pixel) const;
  /// The value distance of a pixel distance: Pixels / (E - S) * (Hi - Lo) for every
  /// mapping (no mirroring), 0 when E = S.
  double PixelsToDelta(double Pixels) const;

private:
  /// The rounded pixel of a number (not NaN) before clamping; Fallback receives the pixel
  /// that stands in for a NaN result.
  double RawPixel(double V, double& Fallback) const;
};

/// The mapping for the axis options and logarithmic type.
TAxisMapping AxisMappingOf(bool Logarithmic, TVXLogarithmicType Type);

/// The step a window of Width suggests: d = 10^(log10 |Width| - 1), then NiceStep(d).
double WindowStep(double Width);
/// The next nice step at or above X: below 1 the step of 10 X times 0.1; 2 for X < 2, 5
/// below 5, 10 below 10, 25 below 25; from 25 up the step of 0.1 X times 10. So 0.1,
/// 0.2, 0.5, 1, 2, 5, 10 below ten and 25, 50, 100, 250, 500, 1000, 2500 from ten up.
/// 0 for 0, negative numbers, NaN and infinities, and when the result is not finite.
double NiceStep(double X);

/// What FitLabelStep needs besides the step and its pixel distance.
struct TLabelFit {
  double LabelIncrement = 0;   ///< when not 0, the step whatever the labels say
  double Maximum = 0;          ///< the labels measured are Maximum - s, Maximum - 2 s ...
  std::int64_t Near = 0;       ///< the low pixel end of the label rectangle along the axis
  std::int64_t Far = 0;        ///< the high pixel end
  std::int64_t Separation = 0; ///< the least gap between labels in pixels
  /// The extent of the label of a value along the axis (text width or height).
  std::function<std::int64_t(double)> Measure;
};
/// The step that leaves room for the labels: LabelIncrement when it is not 0; otherwise
/// labels of Maximum - s, Maximum - 2 s ... are measured from Far - Dist towards Near,
/// Dist + Separation pixels apart, and a label wider than that doubles the step, its width
/// becoming the spacing. Each round advances at least one pixel, at most 10,000 labels are
/// measured and the step doubles at most 64 times, so the walk always ends.
double FitLabelStep(std::int64_t Dist, double Step, const TLabelFit& Fit);

/// The scale step of a fitted step: held in single precision where a float holds it
/// (normal floats; outside that range it stays a double), then the larger of it and
/// MinStepIncrement, again in single precision. A step that is not a positive finite
/// number gives 0.
double ScaleStep(double Fitted, double MinStepIncrement);

/// Where a tick walk starts.
struct TTickStart {
  double FirstTick = 0; ///< with SnapGrid Trunc(ZoomMaximum / Step) * Step, else ZoomMaximum
  double Start = 0;     ///< the first tick value inside the window (at or below ZoomMaximum)
};
/// The first tick and the start of the walk: with SnapGrid FirstTick, else Maximum, lowered
/// by Step while above ZoomMaximum (one computed jump for a long way). A tick within a
/// millionth of a step of ZoomMaximum is taken as ZoomMaximum, so the single-precision
/// rounding of the step does not lose the window's own end.
TTickStart TickStart(double Step, double ZoomMinimum, double ZoomMaximum, double Maximum,
                     bool SnapGrid);
/// The stride of a walk over the ticks Start, Start - Step, ... down to Lo that visits at
/// most MaxCount of them: Step while they are no more, else k * Step with the smallest k
/// that leaves at most MaxCount (every k-th tick, counted from the top). 0 when Step is not
/// a positive finite number or the count is not finite (infinite or NaN ends).
double TickStride(double Start, double Step, double Lo, double MaxCount);
/// The tick values Start, Start - Stride, ... that lie within Lo..Hi, with the stride of
/// TickStride for MaxCount ticks; a value within a millionth of a step of Lo is taken as
/// Lo. The walk stops where a step makes no progress.
std::vector<double> TickValues(double Start, double Step, double Lo, double Hi,
                               double MaxCount = 10000);
/// The most ticks a walk shows by default.
inline constexpr int MaxTicks = 10000;
/// The most ticks (or minor ticks) one drawing pass visits: a few per pixel of the span,
/// and never more than MaxTicksPerPass in all, whatever the rectangle.
inline constexpr double TicksPerPixel = 4;
inline constexpr double MaxTicksPerPass = 20000;
double TickBudget(const TAxisScaleMap& Map);
/// A value within a millionth of Step of Lo or Hi is taken as that end, so the
/// single-precision rounding of the step does not lose the window's own ends.
double SnapTickToWindow(double Value, double Step, double Lo, double Hi);

} // namespace vx
