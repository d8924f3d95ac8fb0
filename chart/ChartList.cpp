#include "chart/ChartList.h"

#include "chart/Chart.h"
#include "chart/ChartPanel.h"
#include "platform/core/LifeGuard.h"

namespace vx {

TVXChartList::TVXChartList(TVXCustomChartPanel* APanel) : TComponentList(false), FPanel(APanel) {}

TVXCustomChart* TVXChartList::Items(int Index) const {
  return static_cast<TVXCustomChart*>(TComponentList::Items(Index));
}

// The hook runs last, after the list's own work: it reaches application handlers, which
// may destroy the axis or the panel and this list with it.

int TVXChartList::Add(TVXCustomChart* Chart) {
  if (!Chart) return -1;
  if (!FPanel || Chart->Parent() == FPanel) return AddUnique(Chart);
  // Attaching goes through the chart, which joins this list through AddUnique; a handler
  // reached from it may destroy the chart or the panel (and this list).
  TVXCustomChartPanel* Panel = FPanel;
  TLifeGuard PanelAlive(Panel->LifeWatch());
  TLifeGuard Alive(Chart->LifeWatch());
  Chart->SetParent(Panel);
  if (!PanelAlive || !Alive || Chart->Parent() != Panel) return -1;
  return IndexOf(Chart);
}

int TVXChartList::AddUnique(TVXCustomChart* Chart) {
  int Index = IndexOf(Chart);
  if (Index >= 0) return Index;
  Index = TComponentList::Add(Chart);
  FChanged = true;
  NotifyChanged();
  return Index;
}

int TVXChartList::Remove(TVXCustomChart* Chart) {
  if (FPanel && Chart && Chart->Parent() == FPanel) {
    // Detaching goes through the chart, which leaves this list through this function
    // again (with its Parent already cleared).
    const int Index = IndexOf(Chart);
    Chart->SetParent(nullptr);
    return Index;
  }
  const int Index = TComponentList::Remove(Chart);
  NotifyChanged();
  return Index;
}

void TVXChartList::Removed(TComponent*) {
  // Inside the base's removal, which still uses the list afterwards: only noted here.
  FChanged = true;
}

void TVXChartList::NotifyChanged() {
  if (!FChanged) return;
  FChanged = false;
  CallHandler(FOnChange);
}

int TVXChartList::VisibleCount() const {
  int Count = 0;
  for (int I = 0; I < this->Count(); ++I)
    if (Items(I)->Visible()) ++Count;
  return Count;
}

TVXCustomChart* TVXChartList::FirstVisibleChart() const {
  for (int I = 0; I < Count(); ++I)
    if (Items(I)->Visible()) return Items(I);
  return nullptr;
}

TVXCustomChart* TVXChartList::GetPreviousGroupChart(const TVXCustomChart* Chart) const {
  if (!Chart) return nullptr;
  TVXCustomChart* Previous = nullptr;
  for (int I = 0; I < Count(); ++I) {
    TVXCustomChart* C = Items(I);
    if (C == Chart) return Previous;
    if (C->Visible() && C->Group() == Chart->Group()) Previous = C;
  }
  return nullptr;
}

} // namespace vx
