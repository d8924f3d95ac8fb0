#pragma once
// The sample values of a chart kind for the designer: added in one update bracket of the
// values, never while the chart is being loaded, and with Preview switched on again
// afterwards (also when adding fails), so that the samples are not taken for data.

#include "chart/Chart.h"
#include "chart/ChartValues.h"
#include "platform/core/LifeGuard.h"
#include "platform/core/UpdateGuard.h"

namespace vx {

/// Calls Add() inside an update bracket of Chart's values unless Chart is loading, then
/// sets Preview on. The end of the bracket reaches application handlers: nothing touches
/// Chart after one of them destroyed it.
template <typename F> void AddPreviewValues(TVXCustomChart& Chart, F&& Add) {
  if (Chart.ComponentState().Contains(csLoading)) return;
  TLifeGuard Alive(Chart.LifeWatch());
  try {
    TUpdateGuard Guard(Chart.Values());
    Add();
  } catch (...) {
    if (Alive) Chart.SetPreview(true);
    throw;
  }
  if (Alive) Chart.SetPreview(true);
}

} // namespace vx
