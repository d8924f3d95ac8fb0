#include "chart/ChartList.h"

#include "chart/Chart.h"
#include "platform/core/LifeGuard.h"

namespace vx {

TVXChartList::TVXChartList(TVXCustomChartPanel* APanel) : TComponentList(false), FPanel(APanel) {}

TVXCustomChart* TVXChartList::Items(int Index) const {
  return static_cast<TVXCustomChart*>(TComponentList::Items(Index));
}

// The hook runs last, after the list's own work: it reaches application handlers, which
// may destroy the axis and this list with it.

int TVXChartList::AddUnique(TVXCustomChart* Chart) {
  int Index = IndexOf(Chart);
  if (Index >= 0) return Index;
  Index = Add(Chart);
  FChanged = true;
  NotifyChanged();
  return Index;
}

int TVXChartList::Remove(TVXCustomChart* Chart) {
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

} // namespace vx
