// The bar chart: values, collection, settings, copying, the image list and stored
// descriptions.

#include "charts/BarChart.h"

#include "charts/CategoryLayout.h"
#include "platform/core/LifeGuard.h"
#include "platform/core/Property.h"
#include "platform/core/Published.h"
#include "platform/core/UpdateGuard.h"

#include <algorithm>

namespace vx {

// ---------------------------------------------------------------- TVXBarChartValue

void TVXBarChartValue::SetImageIndex(int Value) {
  if (Value == FImageIndex) return;
  FImageIndex = std::max(Value, -1);
  Changed(false);
}

void TVXBarChartValue::Assign(const TPersistent* Source) {
  if (const auto* Src = dynamic_cast<const TVXBarChartValue*>(Source))
    FImageIndex = Src->FImageIndex;
  TVXChartValue::Assign(Source);
}

VX_PUBLISHED(TVXBarChartValue, TVXChartValue) {
  P.Int("ImageIndex", &TVXBarChartValue::ImageIndex, &TVXBarChartValue::SetImageIndex, -1);
}

// ---------------------------------------------------------------- TVXBarChartValues

TVXBarChartValues::TVXBarChartValues(TPersistent* AOwner)
    : TVXChartValues(AOwner, ValueClassOf<TVXBarChartValue>()) {}

TVXBarChart* TVXBarChartValues::Chart() const {
  return dynamic_cast<TVXBarChart*>(TVXChartValues::Chart());
}

// Adding and setting the image index happen inside one bracket, so listeners see a single
// notification.
TVXBarChartValue* TVXBarChartValues::Add(double Value, const std::string& Caption, TColor Color,
                                         int ImageIndex) {
  TVXBarChartValue* Item = nullptr;
  BeginUpdate();
  try {
    Item = static_cast<TVXBarChartValue*>(AddValues({Value}, Color, Caption));
    if (Item) Item->SetImageIndex(ImageIndex);
  } catch (...) {
    // If closing the bracket also throws, that error is dropped and the original one is rethrown.
    try {
      EndUpdate();
    } catch (...) {
      // The first failure is the one to report.
    }
    throw;
  }
  // A handler of the closing notification may remove the value again.
  TLifeGuard Alive(LifeWatch(), Item);
  EndUpdate();
  // nullptr if the closing notification destroyed the value.
  return Alive ? Item : nullptr;
}

// Horizontal bars swap the dimensions. A base of 0 becomes 1, and 1 becomes 0.
int TVXBarChartValues::GetSortByDimension() const {
  const int Base = TVXChartValues::GetSortByDimension();
  const TVXBarChart* C = Chart();
  return C && C->Orientation() == boHorizontal ? (Base + 1) % 2 : Base;
}

VX_PUBLISHED(TVXBarChartValues, TVXChartValues) {}

// ---------------------------------------------------------------- TVXBarChart

TVXBarChart::~TVXBarChart() {
  // The list is released after BeginDestruction and through the setter, so its free notification
  // is withdrawn and the list won't notify a dying chart.
  BeginDestruction();
  SetImageList(nullptr);
}

void TVXBarChart::InitDefaults() {
  // Fields are set directly without Changed. The values match the published defaults, so a new
  // chart writes none of them.
  TVXChart::InitDefaults();
  FBarSizePct = 70;
  FOrientation = boVertical;
  FUseOrigin = true;
  FOrigin = 0;
  FBarStyle = bsRectangle;
  FImageList = nullptr;
}

std::unique_ptr<TVXChartValues> TVXBarChart::CreateValues() {
  return std::make_unique<TVXBarChartValues>(this);
}

void TVXBarChart::SetBarSizePct(int Value) {
  // Kept in 1 .. 100: 150 becomes 100 and 0 becomes 1. Nothing is announced when the clamped value
  // is unchanged.
  if (SetField(FBarSizePct, std::clamp(Value, 1, 100))) Changed();
}

void TVXBarChart::SetBarStyle(TBarChartStyle Value) {
  if (SetField(FBarStyle, Value)) Changed();
}

void TVXBarChart::SetImageList(TCustomImageList* Value) {
  if (Value == FImageList) return;
  // Only the list currently held stays registered for free notification.
  if (FImageList) FImageList->RemoveFreeNotification(this);
  FImageList = Value;
  if (FImageList) FImageList->FreeNotification(this);
  Changed();
}

void TVXBarChart::Notification(TComponent* AComponent, TOperation Operation) {
  TVXChart::Notification(AComponent, Operation);
  // The list is dying (its link is already gone): compare the pointer only, never call it.
  if (Operation == opRemove && AComponent == FImageList) {
    FImageList = nullptr;
    Changed();
  }
}

void TVXBarChart::RangeSettingChanged() {
  TPreviewKeeper Keep(*this);
  // The value range depends on Origin and UseOrigin, so the cached statistics must be recomputed.
  Values().InvalidateStatistics();
  ValueChanged(nullptr);
}

void TVXBarChart::SetOrigin(double Value) {
  if (SetField(FOrigin, Value)) RangeSettingChanged();
}

void TVXBarChart::SetUseOrigin(bool Value) {
  if (SetField(FUseOrigin, Value)) RangeSettingChanged();
}

void TVXBarChart::SetOrientation(TBarOrientation Value) {
  if (Value == FOrientation) return;
  TPreviewKeeper Keep(*this);
  // Stored before the peers are told, so when a peer sets this chart back to the same Value, the
  // early return ends the recursion.
  FOrientation = Value;
  TLifeGuard Alive(LifeWatch());
  if (GroupStyle() != gsNone)
    ForEachGroupPeer<TVXBarChart>(*this,
                                  [Value](TVXBarChart& Peer) { Peer.SetOrientation(Value); });
  // A peer's notifications may have destroyed this chart.
  if (!Alive) return;
  Values().InvalidateStatistics();
  ValueChanged(nullptr);
}

void TVXBarChart::SelectValues(const TRect& Rect, int Mode) {
  (void)Rect;
  (void)Mode;
}

int TVXBarChart::GetValueDimension() const {
  return static_cast<int>(FOrientation);
}

void TVXBarChart::CreatePreviewValues() {
  if (ComponentState().Contains(csLoading)) return;
  // The end of the bracket reaches application handlers, which may destroy the chart.
  TLifeGuard Alive(LifeWatch());
  // On failure, Preview is still set if the chart survives, and then the error is rethrown.
  try {
    TUpdateGuard Guard(Values());
    Values().Add(1000, "Manufacturing");
    Values().Add(3000, "Marketing");
    Values().Add(500, "Research");
    Values().Add(4000, "Development");
    Values().Add(1500, "Purchases");
  } catch (...) {
    if (Alive) SetPreview(true);
    throw;
  }
  if (Alive) SetPreview(true);
}

void TVXBarChart::Assign(const TPersistent* Source) {
  if (const auto* Src = dynamic_cast<const TVXBarChart*>(Source)) {
    // These fields are copied directly, with no peer propagation or invalidation. ImageList goes
    // through its setter so the free notifications move with it.
    FUseOrigin = Src->FUseOrigin;
    FBarSizePct = Src->FBarSizePct;
    FBarStyle = Src->FBarStyle;
    FOrigin = Src->FOrigin;
    FOrientation = Src->FOrientation;
    TLifeGuard Alive(LifeWatch());
    SetImageList(Src->FImageList);
    // The setter's Changed may have destroyed the chart.
    if (!Alive) return;
  }
  TVXChart::Assign(Source);
}

VX_PUBLISHED(TVXBarChart, TVXChart) {
  // The bar collection, so that image indices are read back.
  P.Collection("Values", [](const TVXBarChart& C) -> const TVXBarChartValues& {
     return C.Values();
   }).Stored([](const TVXBarChart& C) { return !C.Preview(); });
  P.Int("BarSizePct", &TVXBarChart::BarSizePct, &TVXBarChart::SetBarSizePct, 70);
  P.Enum("BarStyle", &TVXBarChart::BarStyle, &TVXBarChart::SetBarStyle, bsRectangle);
  P.Component("ImageList", &TVXBarChart::ImageList, &TVXBarChart::SetImageList);
  P.Double("Origin", &TVXBarChart::Origin, &TVXBarChart::SetOrigin, 0.0);
  P.Bool("UseOrigin", &TVXBarChart::UseOrigin, &TVXBarChart::SetUseOrigin, true);
  P.Enum("Orientation", &TVXBarChart::Orientation, &TVXBarChart::SetOrientation, boVertical);
}

} // namespace vx
