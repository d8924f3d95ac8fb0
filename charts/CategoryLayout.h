#pragma once
// Placement shared by the chart kinds that stand one item per category 0, 1, 2 ... along
// a category axis (bars, level meters): the visible index range from that axis's zoom
// window, the point a value label is centred on, and the spreading of a setting to the
// other charts of the same kind in a group.

#include "chart/Chart.h"
#include "platform/core/Types.h"

#include <string>
#include <vector>

namespace vx {

class TCanvas;
class TVXChartAxis;

/// The indices of Count items at categories 0 .. Count - 1 that Axis shows: every item
/// when it is not zoomed, else Trunc(ZoomMinimum) .. Trunc(ZoomMaximum + 1) within
/// 0 .. Count - 1 (the zoom values clamped first, so any window is safe). Last < First
/// when none is visible; First is never negative and Last never beyond Count - 1.
void CategoryVisibleRange(const TVXChartAxis& Axis, int Count, int& First, int& Last);

/// The point the label Text of an item drawn in R (pixels, as computed: not normalised)
/// is centred on: R with Bottom = Top + the text's height (Top being the upper of Top and
/// Bottom on the screen for items along a vertical axis), widened on the left and right
/// by Trunc(Step / 2 - 2), Step being the category step in pixels, then moved by
/// (0, -height of "W") for items standing on a horizontal category axis (Vertical) or by
/// (width of "W", height of "W" div 2) for items along a vertical one; its centre.
TPoint CategoryLabelPoint(TCanvas& Canvas, const TRect& R, const std::string& Text, bool Vertical,
                          int Step);

/// The charts of Chart's group in its panel's list now, Chart excluded (empty without a
/// panel): a snapshot, because the changes made to them reach handlers that may destroy
/// or detach charts.
std::vector<TVXCustomChart*> GroupPeers(const TVXCustomChart& Chart);
/// Whether Other (compared by pointer only: it may be gone) is still in Chart's panel's
/// list with Chart's Group.
bool IsGroupPeer(const TVXCustomChart& Chart, const TVXCustomChart* Other);

/// Calls Fn(Peer) for every other chart of class TKind in Chart's group, visible or not,
/// over a snapshot of the panel's list; charts that left the list meanwhile are skipped,
/// and the walk stops when Chart is destroyed.
template <class TKind, class F> void ForEachGroupPeer(TVXCustomChart& Chart, F&& Fn) {
  TLifeGuard Alive(Chart.LifeWatch());
  for (TVXCustomChart* Other : GroupPeers(Chart)) {
    if (!Alive) return;
    if (!IsGroupPeer(Chart, Other)) continue;
    if (auto* Peer = dynamic_cast<TKind*>(Other)) Fn(*Peer);
  }
}

} // namespace vx
