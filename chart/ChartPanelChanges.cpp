// The chart panel's change handling: decorations and the font, the charts' notifications,
// the legend's stale lines and the selection colour. A change only invalidates; the host
// repaints once, later.

#include "chart/Axis.h"
#include "chart/Chart.h"
#include "chart/ChartPanel.h"
#include "chart/Header.h"
#include "chart/Legend.h"

namespace vx {

void TVXCustomChartPanel::SubObjectChanged(TObject* Sender) {
  // The decorations taking over the panel's font report their own changes: one change.
  if (FApplyingFont || LifeWatch().Ended()) return;
  TLifeGuard Alive(LifeWatch());
  if (Sender == &Font()) {
    FApplyingFont = true;
    struct TEnd {
      TVXCustomChartPanel& Panel;
      TLifeGuard& Alive;
      ~TEnd() {
        if (Alive) Panel.FApplyingFont = false;
      }
    } End{*this, Alive};
    const auto Apply = [&](TVXDeltaFont& F) {
      F.ApplyBaseFont(Font());
      return bool(Alive);
    };
    if (!Apply(FHeader->Font()) || !Apply(FFooter->Font()) || !Apply(FLegend->Font())) return;
    for (TVXChartAxis* Axis :
         {FBottomAxis.get(), FTopAxis.get(), FLeftAxis.get(), FRightAxis.get()})
      if (!Apply(Axis->Labels().Font()) || !Apply(Axis->Title().Font())) return;
  }
  Invalidate();
  DoChange();
}

void TVXCustomChartPanel::DoChange() {
  CallHandler(FOnChange, this);
}

// The application's handlers come last: the legend's stale flag and the repaint request
// are set before the first of them runs.

void TVXCustomChartPanel::ChartChanged(TVXCustomChart* Chart) {
  // Names and last values change with any change of a chart; a value list only with its
  // own chart.
  if (FLegend->LegendStyle() == lsChartNameAndLastValue ||
      (!FLegend->ShowsChartNames() && Chart == FCharts->FirstVisibleChart()))
    FLegend->SetLinesStale(true);
  Invalidate();
  TLifeGuard Alive(LifeWatch());
  CallHandler(FOnChartChange, this, Chart);
  if (Alive) DoChange();
}

void TVXCustomChartPanel::ChartValueChanged(TVXCustomChart* Chart, TVXChartValue* Value) {
  Invalidate();
  TLifeGuard Alive(LifeWatch());
  TLifeGuard ChartAlive(Chart ? &Chart->LifeWatch() : nullptr);
  CallHandler(FOnChartValueChange, this, Chart, Value);
  if (Alive && ChartAlive) ChartChanged(Chart);
}

void TVXCustomChartPanel::ChartValueSelectionChanged(TVXCustomChart* Chart, TVXChartValue* Value) {
  CallHandler(FOnChartValueSelectionChange, this, Chart, Value);
}

void TVXCustomChartPanel::ChartValueVisibleChanged(TVXCustomChart* Chart, TVXChartValue* Value) {
  CallHandler(FOnChartValueVisibleChange, this, Chart, Value);
}

void TVXCustomChartPanel::ChartVisibleChanged(TVXCustomChart* Chart) {
  // Whichever chart shows or hides, the lines change: its name comes or goes, or the
  // first visible chart (whose values may be listed) is another one now.
  FLegend->SetLinesStale(true);
  Invalidate();
  TLifeGuard Alive(LifeWatch());
  InvalidateLegend(Chart);
  if (Alive && Chart->UpdateCount() == 0) ChartChanged(Chart);
}

void TVXCustomChartPanel::InvalidateLegend(TVXCustomChart* Chart) {
  if (FLegend->ShowsChartNames() || Chart == FCharts->FirstVisibleChart())
    FLegend->SetLinesStale(true);
}

void TVXCustomChartPanel::ChartListChanged() {
  if (LifeWatch().Ended()) return;
  FLegend->SetLinesStale(true);
  Invalidate();
}

void TVXCustomChartPanel::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomPanel::Notification(AComponent, Operation);
  // Compare pointers only: the chart may be partly destroyed already.
  if (Operation == opRemove && FCharts && FCharts->IndexOf(AComponent) >= 0) ChartListChanged();
}

void TVXCustomChartPanel::SetSelectionColor(TColor Value) {
  if (FSelectionColor == Value) return;
  FSelectionColor = Value;
  TLifeGuard Alive(LifeWatch());
  SelectionColorChanged();
  // Selected values are painted in the new colour; the colour is no change of the
  // picture's content, so OnChange stays quiet.
  if (Alive) Invalidate();
}

void TVXCustomChartPanel::SelectionColorChanged() {
  TLifeGuard Alive(LifeWatch());
  for (TVXCustomChart* Chart : ChartsNow()) {
    if (!Attached(Chart)) continue;
    Chart->ParentSelectionColorChanged();
    if (!Alive) return;
  }
}

void TVXCustomChartPanel::DoGetLegendStrings(TStrings& Strings) {
  CallHandler(FOnGetLegendStrings, this, &Strings);
}

} // namespace vx
