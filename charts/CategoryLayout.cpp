#include "charts/CategoryLayout.h"

#include "chart/Axis.h"
#include "chart/ChartGroups.h"
#include "chart/ChartList.h"
#include "chart/ChartPanel.h"
#include "graphics/Geometry.h"
#include "platform/core/Canvas.h"
#include "platform/core/MathUtils.h"

#include <algorithm>
#include <cstdint>

namespace vx {

void CategoryVisibleRange(const TVXChartAxis& Axis, int Count, int& First, int& Last) {
  First = 0;
  Last = Count - 1;
  if (!Axis.IsZoomed() || Count <= 0) return;
  // Clamped into -1 .. Count before truncating: a window at +-1e300 has no integer of its
  // own, and everything beyond the items shows the same as their ends.
  const double Hi = static_cast<double>(Count);
  const double Lo = std::clamp(Axis.ZoomMinimum(), -1.0, Hi);
  const double Up = std::clamp(Axis.ZoomMaximum() + 1, -1.0, Hi);
  First = std::max(0, static_cast<int>(Trunc(Lo)));
  Last = std::min(Count - 1, static_cast<int>(Trunc(Up)));
  if (Last < 0) Last = -1;
  First = std::min(First, Last + 1);
}

TPoint CategoryLabelPoint(TCanvas& Canvas, const TRect& R, const std::string& Text, bool Vertical,
                          int Step) {
  const std::int64_t Grow = static_cast<std::int64_t>(Trunc(Step / 2.0 - 2));
  std::int64_t Left = std::int64_t{R.Left} - Grow;
  std::int64_t Right = std::int64_t{R.Right} + Grow;
  // Items along a vertical category axis take their upper edge on the screen: on an
  // upward axis R.Top (the low category edge) is the lower one, and the label would land
  // on the neighbouring item below.
  std::int64_t Top = Vertical ? R.Top : std::min(R.Top, R.Bottom);
  std::int64_t Bottom = Top + Canvas.TextHeight(Text);
  const std::int64_t WHeight = Canvas.TextHeight("W");
  std::int64_t Dx = 0, Dy = -WHeight;
  if (!Vertical) {
    Dx = Canvas.TextWidth("W");
    Dy = WHeight / 2;
  }
  Left += Dx;
  Right += Dx;
  Top += Dy;
  Bottom += Dy;
  return {ClampToInt(Left + (Right - Left) / 2), ClampToInt(Top + (Bottom - Top) / 2)};
}

std::vector<TVXCustomChart*> GroupPeers(const TVXCustomChart& Chart) {
  std::vector<TVXCustomChart*> Peers = GroupMembers(Chart);
  std::erase(Peers, &Chart);
  return Peers;
}

bool IsGroupPeer(const TVXCustomChart& Chart, const TVXCustomChart* Other) {
  if (!Chart.Parent() || Other == &Chart) return false;
  const TVXChartList& List = Chart.Parent()->Charts();
  return List.IndexOf(Other) >= 0 && Other->Group() == Chart.Group();
}

} // namespace vx
