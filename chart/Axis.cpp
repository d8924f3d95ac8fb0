// The axis: construction, properties, Assign, notifications and the automatic range.

#include "chart/Axis.h"

#include "chart/Chart.h"
#include "chart/ChartPanel.h"
#include "chart/ChartValues.h"
#include "platform/core/MathUtils.h"
#include "platform/core/Property.h"
#include "platform/core/Published.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace vx {

// Sets FQuiet for a scope and clears it again, unless a handler destroyed the axis.
class TVXChartAxis::TQuietScope {
public:
  explicit TQuietScope(TVXChartAxis& Axis)
      : FAxis(Axis), FAlive(Axis.LifeWatch()), FWas(Axis.FQuiet) {
    Axis.FQuiet = true;
  }
  ~TQuietScope() {
    if (FAlive) FAxis.FQuiet = FWas;
  }
  TQuietScope(const TQuietScope&) = delete;
  TQuietScope& operator=(const TQuietScope&) = delete;

private:
  TVXChartAxis& FAxis;
  TLifeGuard FAlive;
  bool FWas;
};

TVXChartAxis::TVXChartAxis(TVXCustomChartPanel* APanel)
    : FPanel(APanel), FCharts(std::make_unique<TVXChartList>()),
      FTitle(std::make_unique<TVXChartLabel>()), FLabels(std::make_unique<TVXChartLabelMetaData>()),
      FGrid(std::make_unique<TVXAxisGrid>(this)) {
  // Defaults are plain settings of a new object: nothing is announced.
  FQuiet = true;
  Brush().SetStyle(bsClear);
  FCharts->SetOnChange([this] { ChartListChanged(); });
  FTitle->SetOnChange([this](TObject* Sender) { LabelChanged(Sender); });
  FLabels->SetOnChange([this](TObject* Sender) { LabelChanged(Sender); });
  FGrid->SetOnChange(SubObjectHandler());
  if (APanel) {
    FTitle->SetFont(APanel->Font());
    FLabels->SetFont(APanel->Font());
    FTitle->Font().UpdateDeltas(APanel->Font());
    FLabels->Font().UpdateDeltas(APanel->Font());
  }
  FQuiet = false;
}

TVXChartAxis::~TVXChartAxis() {
  // Guards first: whatever the unbinding below reaches sees the axis gone.
  LifeWatch().EndAll();
  FCharts->SetOnChange(nullptr);
  FTitle->SetOnChange(nullptr);
  FLabels->SetOnChange(nullptr);
  FGrid->SetOnChange(nullptr);
  SetOnChange(nullptr);
  // A chart keeps a plain pointer to its axes: let every one still bound go first.
  while (FCharts->Count() > 0) {
    TVXCustomChart* Chart = FCharts->Items(FCharts->Count() - 1);
    if (Chart->HorizAxisObject() == this) Chart->SetHorizAxisObject(nullptr);
    if (Chart->VertAxisObject() == this) Chart->SetVertAxisObject(nullptr);
    FCharts->Remove(Chart); // in case the chart did not know of this axis
  }
}

// ---------------------------------------------------------------- notifications

void TVXChartAxis::DoChange() {
  // The charts' visible ranges are bookkeeping; the owner's handler comes last.
  TLifeGuard Alive(LifeWatch());
  NotifyCharts();
  if (Alive) TVXChartGraphicArea::DoChange();
}

void TVXChartAxis::SubObjectChanged(TObject* Sender) {
  // axShowGrid is the grid's Visible, also when an assignment to the grid copied it.
  if (Sender == FGrid.get())
    FOptions = FGrid->Visible() ? FOptions + axShowGrid : FOptions - axShowGrid;
  if (!FQuiet) DoChange();
}

void TVXChartAxis::LabelChanged(TObject* Sender) {
  if (Sender == FTitle.get())
    FOptions = FTitle->Visible() ? FOptions + axShowTitle : FOptions - axShowTitle;
  else if (Sender == FLabels.get())
    FOptions = FLabels->Visible() ? FOptions + axShowLabels : FOptions - axShowLabels;
  if (!FQuiet) DoChange();
}

void TVXChartAxis::ChartListChanged() {
  if (LifeWatch().Ended()) return; // unbinding its charts while it goes
  DataChanged(nullptr);
  SetVisible(FCharts->VisibleCount() > 0);
}

void TVXChartAxis::NotifyCharts() {
  // A chart may leave the list while it updates; walk a copy.
  std::vector<TVXCustomChart*> Bound;
  Bound.reserve(static_cast<std::size_t>(FCharts->Count()));
  for (int I = 0; I < FCharts->Count(); ++I)
    Bound.push_back(FCharts->Items(I));
  for (TVXCustomChart* Chart : Bound)
    if (FCharts->IndexOf(Chart) >= 0) Chart->UpdateVisibleRange(this);
}

void TVXChartAxis::DataChanged(TVXCustomChart* Chart) {
  (void)Chart;
  if (FOptions.Contains(axAutomaticMinimum) || FOptions.Contains(axAutomaticMaximum))
    FNeedsRangeUpdate = true;
}

// ---------------------------------------------------------------- properties

void TVXChartAxis::SetLocation(TVXChartAxisLocation Value) {
  if (!SetField(FLocation, Value)) return;
  FDimension = IsHorizontal() ? 0 : 1;
  DoChange();
}

void TVXChartAxis::SetFormat(const std::string& Value) {
  if (SetField(FFormat, Value)) DoChange();
}

void TVXChartAxis::SetDateTimeFormat(const std::string& Value) {
  if (SetField(FDateTimeFormat, Value)) DoChange();
}

void TVXChartAxis::SetLabelIncrement(double Value) {
  if (SetField(FLabelIncrement, Value)) DoChange();
}

void TVXChartAxis::SetLabelStyle(TAxisLabelStyle Value) {
  if (SetField(FLabelStyle, Value)) DoChange();
}

void TVXChartAxis::SetLogBase(int Value) {
  if (SetField(FLogBase, Value)) DoChange();
}

void TVXChartAxis::SetLogarithmicType(TVXLogarithmicType Value) {
  if (SetField(FLogarithmicType, Value)) DoChange();
}

void TVXChartAxis::SetMinStepIncrement(double Value) {
  // NaN counts as 0 as well: a step can never be NaN.
  if (!(Value > 0)) Value = 0;
  if (SetField(FMinStepIncrement, Value)) DoChange();
}

void TVXChartAxis::SetOptions(TAxisOptions Value) {
  if (!SetField(FOptions, Value)) return;
  {
    // The sub-objects follow the set; their own notifications are part of this one.
    TLifeGuard Alive(LifeWatch());
    TQuietScope Quiet(*this);
    FTitle->SetVisible(Value.Contains(axShowTitle));
    if (!Alive) return;
    FLabels->SetVisible(Value.Contains(axShowLabels));
    if (!Alive) return;
    FGrid->SetVisible(Value.Contains(axShowGrid));
    if (!Alive) return;
  }
  if (Value.Contains(axAutomaticMinimum) || Value.Contains(axAutomaticMaximum))
    FNeedsRangeUpdate = true;
  DoChange();
}

void TVXChartAxis::SetStartPosition(int Value) {
  if (!SetField(FStartPosition, Value)) return;
  if (FEndPosition < Value) FEndPosition = Value;
  DoChange();
}

void TVXChartAxis::SetEndPosition(int Value) {
  if (!SetField(FEndPosition, Value)) return;
  if (Value < FStartPosition) FStartPosition = Value;
  DoChange();
}

void TVXChartAxis::SetInwardPosition(int Value) {
  if (SetField(FInwardPosition, Value)) DoChange();
}

void TVXChartAxis::SetMinSeparationPct(int Value) {
  if (SetField(FMinSeparationPct, std::max(Value, 0))) DoChange();
}

void TVXChartAxis::SetSnapGrid(bool Value) {
  if (SetField(FSnapGrid, Value)) DoChange();
}

void TVXChartAxis::SetTitleMargin(int Value) {
  if (SetField(FTitleMargin, Value)) DoChange();
}

// Each setter below may reach handlers several times (it calls other setters, each of
// which notifies); a handler may destroy the axis with its panel.

void TVXChartAxis::SetMinimum(double Value) {
  if (std::isnan(Value) || !SetField(FMinimum, Value)) return;
  TLifeGuard Alive(LifeWatch());
  if (FMaximum < FMinimum) SetMaximum(FMinimum);
  if (!Alive) return;
  if (FMinimum > FZoomMinimum || !FIsZoomed) SetZoomMinimum(FMinimum);
  if (!Alive) return;
  SetOptions(FOptions - axAutomaticMinimum);
  if (!Alive) return;
  DoChange();
}

void TVXChartAxis::SetMaximum(double Value) {
  if (std::isnan(Value) || !SetField(FMaximum, Value)) return;
  TLifeGuard Alive(LifeWatch());
  if (FMinimum > FMaximum) SetMinimum(FMaximum);
  if (!Alive) return;
  if (FMaximum < FZoomMaximum || !FIsZoomed) SetZoomMaximum(FMaximum);
  if (!Alive) return;
  SetOptions(FOptions - axAutomaticMaximum);
  if (!Alive) return;
  DoChange();
}

void TVXChartAxis::Assign(const TPersistent* Source) {
  if (const auto* A = dynamic_cast<const TVXChartAxis*>(Source)) {
    FMinSeparationPct = A->FMinSeparationPct;
    FTitleMargin = A->FTitleMargin;
    FMinStepIncrement = A->FMinStepIncrement;
    FLabelStyle = A->FLabelStyle;
    FLogBase = A->FLogBase;
    FFormat = A->FFormat;
    FDateTimeFormat = A->FDateTimeFormat;
    FOptions = A->FOptions;
    FMinimum = A->FMinimum;
    FMaximum = A->FMaximum;
    FZoomMinimum = A->FZoomMinimum;
    FZoomMaximum = A->FZoomMaximum;
    FIsZoomed = A->FIsZoomed;
    FEndPosition = A->FEndPosition;
    FStartPosition = A->FStartPosition;
    FInwardPosition = A->FInwardPosition;
    // The chart list is not copied: it holds the charts bound to this axis, which tell it
    // of their changes; a chart of the source's list would be ranged against this axis
    // without ever telling it anything.
    TLifeGuard Alive(LifeWatch());
    {
      TQuietScope Quiet(*this);
      FTitle->Assign(A->FTitle.get());
      if (!Alive) return;
      FLabels->Assign(A->FLabels.get());
      if (!Alive) return;
      FGrid->SetVisible(FOptions.Contains(axShowGrid)); // the grid is not copied, but follows
      if (!Alive) return;
      Brush().Assign(&A->Brush());
      if (!Alive) return;
      Pen().Assign(&A->Pen());
      if (!Alive) return;
      // Copied labels bring their own Visible; the set is what was copied.
      FOptions = A->FOptions;
    }
  }
  // Brush and pen are equal now: the inherited assignment copies Visible and notifies once.
  TVXChartGraphicArea::Assign(Source);
}

// ---------------------------------------------------------------- range

namespace {

// Takes a chart's bound into the range: the first chart sets it, later ones widen it. A
// NaN or an infinity (an offset or a bound a collection could not compute) never becomes
// a bound.
void TakeBound(double& Bound, double Value, bool First, bool Lower) {
  if (!std::isfinite(Value)) return;
  if (First)
    Bound = Value;
  else if (Lower ? Value < Bound : Value > Bound)
    Bound = Value;
}

// A chart's bound along Dimension from finite numbers only. The statistics count
// infinities, so when they report one, the values are scanned for their finite extreme
// (NaN when there is none).
double FiniteBound(const TVXChartValues& Values, int Dimension, bool Max) {
  const double B = Max ? Values.GetMaximum(Dimension) : Values.GetMinimum(Dimension);
  if (!std::isinf(B) || Dimension >= Values.DimensionCount()) return B;
  double R = std::numeric_limits<double>::quiet_NaN();
  for (int I = 0; I < Values.Count(); ++I) {
    const double X = Values.Items(I)->Numbers(Dimension);
    if (std::isfinite(X) && (std::isnan(R) || (Max ? X > R : X < R))) R = X;
  }
  return R;
}

} // namespace

void TVXChartAxis::UpdateRange() {
  const bool AutoMin = FOptions.Contains(axAutomaticMinimum);
  const bool AutoMax = FOptions.Contains(axAutomaticMaximum);
  if (AutoMin) FMinimum = 0;
  if (AutoMax) FMaximum = 0;

  struct TLastGroup {
    int Group;
    TVXGroupStyle Style;
    TVXCustomChart* Last;
  };
  std::vector<TLastGroup> Groups;
  // Stacking changes charts through their setters, which reach the panel's and the
  // application's handlers: walk a copy, skip charts that left the list meanwhile, and
  // stop when the axis is gone.
  std::vector<TVXCustomChart*> Bound;
  for (int I = 0; I < FCharts->Count(); ++I)
    Bound.push_back(FCharts->Items(I));
  TLifeGuard Alive(LifeWatch());
  const auto IsBound = [this](const TVXCustomChart* C) { return FCharts->IndexOf(C) >= 0; };
  bool First = true;
  for (TVXCustomChart* C : Bound) {
    if (!IsBound(C) || !C->Visible()) continue;
    const bool AlongAxis = C->GetValueDimension() == FDimension;
    if (AlongAxis) {
      auto Entry = std::find_if(Groups.begin(), Groups.end(),
                                [C](const TLastGroup& G) { return G.Group == C->Group(); });
      if (Entry == Groups.end()) {
        Groups.push_back({C->Group(), C->GroupStyle(), C});
        // A chart that leads its group only because the charts before it are hidden still
        // holds the offset an earlier stacking wrote: it takes the group's first chart's.
        const auto Lead = std::find_if(Bound.begin(), Bound.end(), [&](TVXCustomChart* L) {
          return IsBound(L) && L->Group() == C->Group() && L->GetValueDimension() == FDimension;
        });
        if (C->GroupStyle() != gsNone && Lead != Bound.end() && *Lead != C) {
          TLifeGuard ChartAlive(C->LifeWatch());
          C->SetOffsetVertical((*Lead)->OffsetVertical());
          if (!Alive) return;
          if (!ChartAlive || !IsBound(C)) continue;
        }
      } else if (Entry->Style == gsStacked || Entry->Style == gsStacked100) {
        TVXCustomChart* P = Entry->Last;
        Entry->Last = C;
        if (IsBound(P)) {
          const double Offset = P->OffsetVertical() + P->Values().GetMaximum(FDimension);
          TLifeGuard ChartAlive(C->LifeWatch());
          C->SetOptions(C->Options() + coUseVerticalOffset);
          if (!Alive) return;
          if (ChartAlive) C->SetOffsetVertical(Offset);
          if (!Alive) return;
          if (!ChartAlive || !IsBound(C)) continue;
        }
      }
    }
    const double O =
        AlongAxis && C->Options().Contains(coUseVerticalOffset) && C->GroupStyle() != gsStacked100
            ? C->OffsetVertical()
            : 0.0;
    const bool Independent = C->AxisExempt().Contains(xyX);
    if (!Independent) {
      if (AutoMin)
        TakeBound(FMinimum, FiniteBound(C->Values(), FDimension, false) + O, First, true);
      if (AutoMax)
        TakeBound(FMaximum, FiniteBound(C->Values(), FDimension, true) + O, First, false);
    }
    First = false;
  }

  // An automatic end never crosses the other: it stops at a fixed end, and two automatic
  // ends (an empty collection's index dimension gives 0..-1) meet at the minimum.
  if (FMinimum > FMaximum) {
    if (AutoMin && !AutoMax)
      FMinimum = FMaximum;
    else
      FMaximum = FMinimum;
  }

  if (!FIsZoomed) {
    FZoomMinimum = FMinimum;
    FZoomMaximum = FMaximum;
  } else {
    FZoomMinimum = std::max(FZoomMinimum, FMinimum);
    FZoomMaximum = std::min(FZoomMaximum, FMaximum);
    // A window the range has left behind cannot be shown: show the range.
    if (FZoomMinimum > FZoomMaximum) {
      FZoomMinimum = FMinimum;
      FZoomMaximum = FMaximum;
    }
  }
  UpdateIsZoomed();
  FNeedsRangeUpdate = false;
  NotifyCharts();
}

void TVXChartAxis::UpdateIsZoomed() {
  FIsZoomed = !(SameValue(FMaximum, FZoomMaximum) && SameValue(FMinimum, FZoomMinimum));
}

// ---------------------------------------------------------------- stored descriptions

VX_PUBLISHED(TVXChartAxis, TVXChartGraphicArea) {
  using A = TVXChartAxis;
  P.String("Format", &A::Format, &A::SetFormat);
  P.String("DateTimeFormat", &A::DateTimeFormat, &A::SetDateTimeFormat);
  P.Object("Grid", [](const A& X) -> const TVXAxisGrid& { return X.Grid(); });
  P.Object("Labels", [](const A& X) -> const TVXChartLabelMetaData& { return X.Labels(); });
  P.Double("LabelIncrement", &A::LabelIncrement, &A::SetLabelIncrement);
  P.Enum("LabelStyle", &A::LabelStyle, &A::SetLabelStyle, alsAutomatic);
  P.Int("LogBase", &A::LogBase, &A::SetLogBase, 10);
  P.Enum("LogarithmicType", &A::LogarithmicType, &A::SetLogarithmicType);
  P.Double("Maximum", &A::Maximum, &A::SetMaximum);
  P.Double("Minimum", &A::Minimum, &A::SetMinimum);
  P.Double("ZoomMaximum", &A::ZoomMaximum, &A::SetZoomMaximum);
  P.Double("ZoomMinimum", &A::ZoomMinimum, &A::SetZoomMinimum);
  P.Double("MinStepIncrement", &A::MinStepIncrement, &A::SetMinStepIncrement);
  P.Set("Options", &A::Options, &A::SetOptions);
  P.Int("StartPosition", &A::StartPosition, &A::SetStartPosition, 0);
  P.Int("EndPosition", &A::EndPosition, &A::SetEndPosition, 100);
  P.Int("InwardPosition", &A::InwardPosition, &A::SetInwardPosition, 0);
  P.Int("MinSeparationPct", &A::MinSeparationPct, &A::SetMinSeparationPct, 10);
  P.Bool("SnapGrid", &A::SnapGrid, &A::SetSnapGrid, true);
  P.Object("Title", [](const A& X) -> const TVXChartLabel& { return X.Title(); });
  P.Int("TitleMargin", &A::TitleMargin, &A::SetTitleMargin, 3);
  // Whole: the axis's clear brush differs from a new brush.
  P.Object("Brush", [](const A& X) -> const TBrush& { return X.Brush(); }).WithDefaults();
  P.Object("Pen", [](const A& X) -> const TPen& { return X.Pen(); }).WithDefaults();
  P.Bool("Visible", &A::Visible, &A::SetVisible);
}

} // namespace vx
