// The scale step: the nice step of a window, the fitting of the step to the label texts,
// the first tick and the bounded walk over the tick values.

#include "chart/Axis.h"
#include "chart/AxisScale.h"
#include "chart/ChartList.h"
#include "platform/core/Canvas.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace vx {

namespace {

// A tick this close to a window end (in steps) is that end.
constexpr double EndTolerance = 1e-6;
// Bounds of the label fitting.
constexpr int MaxMeasuredLabels = 10000;
constexpr int MaxDoublings = 64;
// Steps taken one by one before the start is lowered in one jump.
constexpr int SingleSteps = 64;

bool PositiveFinite(double X) {
  return X > 0 && std::isfinite(X);
}

// In single precision where a normal float holds the value; otherwise as it is (the
// conversion of a double beyond the float range is undefined, and rounding a tiny step
// to 0 would take the labels away).
double Single(double X) {
  const double A = std::fabs(X);
  if (A >= FLT_MIN && A <= FLT_MAX) return static_cast<double>(static_cast<float>(X));
  return X;
}

} // namespace

double NiceStep(double X) {
  if (!PositiveFinite(X)) return 0;
  // The recursion (NiceStep(10 x) * 0.1 below 1, NiceStep(0.1 x) * 10 from 25 up) unrolled,
  // with the same multiplications in the same order. At most a few hundred rounds.
  int Down = 0;
  int Up = 0;
  while (X < 1) {
    X *= 10;
    ++Down;
  }
  while (X >= 25) {
    X *= 0.1;
    ++Up;
  }
  double R = X < 2 ? 2 : X < 5 ? 5 : X < 10 ? 10 : 25;
  for (int I = 0; I < Down; ++I)
    R *= 0.1;
  for (int I = 0; I < Up; ++I)
    R *= 10;
  return PositiveFinite(R) ? R : 0;
}

double WindowStep(double Width) {
  // As written, not Width / 10: the last bit decides boundary cases (0.5 gives 0.05).
  return NiceStep(std::pow(10.0, std::log10(std::fabs(Width)) - 1));
}

double FitLabelStep(std::int64_t Dist, double Step, const TLabelFit& Fit) {
  if (Fit.LabelIncrement != 0) return Fit.LabelIncrement;
  if (!PositiveFinite(Step) || !Fit.Measure) return Step;
  std::int64_t Spacing = Dist;
  int Measured = 0;
  for (int Doublings = 0;;) {
    std::int64_t Pos = Fit.Far - Spacing;
    double V = Fit.Maximum - Step;
    bool Doubled = false;
    do {
      if (++Measured > MaxMeasuredLabels) return Step;
      const std::int64_t W = Fit.Measure(V);
      if (W > Spacing + Fit.Separation) {
        // Too wide: double the step; this label's width is the spacing to check next.
        Step *= 2;
        Spacing = W;
        Doubled = true;
        break;
      }
      V -= Step;
      // At least one pixel a round: a plot a few pixels wide without separation and with
      // labels that print nothing would not advance otherwise.
      Pos -= std::max<std::int64_t>(1, Spacing + Fit.Separation);
    } while (Pos > Fit.Near);
    if (!Doubled || ++Doublings >= MaxDoublings || !PositiveFinite(Step)) return Step;
  }
}

double ScaleStep(double Fitted, double MinStepIncrement) {
  const double R = Single(Fitted);
  // std::max would keep a NaN in the first place.
  const double Step = Single(R > MinStepIncrement ? R : MinStepIncrement);
  return PositiveFinite(Step) ? Step : 0;
}

TTickStart TickStart(double Step, double ZoomMinimum, double ZoomMaximum, double Maximum,
                     bool SnapGrid) {
  (void)ZoomMinimum;
  TTickStart T;
  T.FirstTick = ZoomMaximum;
  T.Start = ZoomMaximum;
  if (!PositiveFinite(Step)) return T;
  const double Tol = Step * EndTolerance;
  const auto AtEnd = [&](double Tick) {
    return std::fabs(Tick - ZoomMaximum) <= Tol || std::fabs(Tick + Step - ZoomMaximum) <= Tol;
  };
  double Start;
  if (SnapGrid) {
    // Truncated in doubles: an integer conversion would be undefined beyond 64 bits.
    T.FirstTick = std::trunc(ZoomMaximum / Step) * Step;
    if (AtEnd(T.FirstTick)) T.FirstTick = ZoomMaximum;
    Start = T.FirstTick;
  } else {
    Start = Maximum;
  }
  // Lowered by Step while above the window: step by step for a short way (the values are
  // those of repeated subtraction), then in one computed jump (0..1e12 zoomed to 0..10
  // must not take 5e11 rounds).
  const double Limit = ZoomMaximum + Tol;
  for (int I = 0; I < SingleSteps && Start > Limit; ++I)
    Start -= Step;
  if (Start > Limit) {
    Start -= std::ceil((Start - Limit) / Step) * Step;
    for (int I = 0; I < 2 && Start > Limit; ++I)
      Start -= Step;
  }
  if (AtEnd(Start)) Start = ZoomMaximum;
  T.Start = Start;
  return T;
}

double TickStride(double Start, double Step, double Lo, double MaxCount) {
  if (!PositiveFinite(Step)) return 0;
  const double Count = std::floor((Start - Lo + Step * EndTolerance) / Step) + 1;
  if (!std::isfinite(Count)) return 0;
  if (Count <= MaxCount || !(MaxCount >= 1)) return Step;
  return std::ceil(Count / MaxCount) * Step;
}

double SnapTickToWindow(double Value, double Step, double Lo, double Hi) {
  const double Tol = Step * EndTolerance;
  if (std::fabs(Value - Lo) <= Tol) return Lo;
  if (std::fabs(Value - Hi) <= Tol) return Hi;
  return Value;
}

double TickBudget(const TAxisScaleMap& Map) {
  return std::min(TicksPerPixel * (std::fabs(Map.E - Map.S) + 1), MaxTicksPerPass);
}

std::vector<double> TickValues(double Start, double Step, double Lo, double Hi, double MaxCount) {
  std::vector<double> Ticks;
  const double Stride = TickStride(Start, Step, Lo, MaxCount);
  if (Stride == 0) return Ticks;
  const double Tol = Step * EndTolerance;
  const double Count = std::floor((Start - Lo + Tol) / Stride) + 1;
  if (Count > 0) Ticks.reserve(static_cast<std::size_t>(std::min(Count, MaxCount) + 1));
  double V = Start;
  // The count above is rounded: the loop keeps the bound itself.
  for (double Visited = 0; Visited < MaxCount; ++Visited) {
    if (V < Lo - Tol) break;
    const double Tick = SnapTickToWindow(V, Step, Lo, Hi);
    if (Tick <= Hi) Ticks.push_back(Tick);
    const double Next = V - Stride;
    if (!(Next < V)) break; // 1e300 - 1 is 1e300: no progress
    V = Next;
  }
  return Ticks;
}

// ---------------------------------------------------------------- the axis

bool TVXChartAxis::UpdateStep(TCanvas& Canvas, const TRect& R) {
  if (FZoomMaximum == FZoomMinimum || !FCharts->FirstVisibleChart()) return false;
  Canvas.Font().Assign(&FLabels->Font());
  const bool Horizontal = IsHorizontal();
  const std::int64_t Near = Horizontal ? R.Left : R.Top;
  const std::int64_t Far = Horizontal ? R.Right : R.Bottom;
  const bool DateTime = IsDateTime();
  TLabelFit Fit;
  Fit.LabelIncrement = FLabelIncrement;
  Fit.Maximum = FMaximum;
  Fit.Near = Near;
  Fit.Far = Far;
  // An integer product divided without rounding; 64 bits hold any rectangle and percentage.
  Fit.Separation = (Far - Near) * FMinSeparationPct / 100;
  Fit.Measure = [&](double V) -> std::int64_t {
    const std::string Text = FormatScaleValue(V, DateTime);
    return Horizontal ? Canvas.TextWidth(Text) : Canvas.TextHeight(Text);
  };
  double S = WindowStep(FZoomMaximum - FZoomMinimum);
  const TAxisScaleMap Map = ScaleMap(R);
  const std::int64_t Dist = std::int64_t{Map.ValueToPixel(FZoomMaximum)} -
                            std::int64_t{Map.ValueToPixel(FZoomMaximum - S)};
  S = FitLabelStep(Dist < 0 ? -Dist : Dist, S, Fit);
  const double Step = ScaleStep(S, FMinStepIncrement);
  FGrid->SetStep(Step);
  if (Step == 0) return false;
  FGrid->SetFirstTick(TickStart(Step, FZoomMinimum, FZoomMaximum, FMaximum, FSnapGrid).FirstTick);
  return true;
}

std::vector<double> TVXChartAxis::TickValues() const {
  const double Step = FGrid->Step();
  const TTickStart T = TickStart(Step, FZoomMinimum, FZoomMaximum, FMaximum, FSnapGrid);
  return vx::TickValues(T.Start, Step, FZoomMinimum, FZoomMaximum);
}

} // namespace vx
