#include "chart/AxisGrid.h"

#include "chart/Axis.h"
#include "platform/core/Published.h"

namespace vx {

void TVXAxisGrid::Draw(TCanvas&, const TRect&) {}

void TVXAxisGrid::VisibleChanged() {
  // The notification reaches the axis and through it the application, which may destroy
  // the axis and this grid with it.
  TLifeGuard Alive(LifeWatch());
  TVXChartGraphic::VisibleChanged();
  if (!Alive || !FAxis) return;
  const TAxisOptions Options = FAxis->Options();
  FAxis->SetOptions(Visible() ? Options + axShowGrid : Options - axShowGrid);
}

VX_PUBLISHED(TVXAxisGrid, TVXChartGraphic) {
  P.Bool("Visible", &TVXAxisGrid::Visible, &TVXAxisGrid::SetVisible);
}

} // namespace vx
