/*
 * Two-dimensional chart values and their collection: each value holds X in number 0 and Y in
 * number 1, and Value is another name for Y. The collection adds values at a given X or after the
 * highest X so far. The image variants add a picture index of at least -1, which Assign copies and
 * which AddImage sets inside an update bracket once AddY has created the value. Hit testing by
 * index range needs X ascending without NaN, and sorting follows SortByDimension.
 */
#include "charts/Values2D.h"

#include "platform/core/LifeGuard.h"
#include "platform/core/Property.h"
#include "platform/core/Published.h"
#include "platform/core/UpdateGuard.h"

#include <algorithm>

namespace vx {

// ---------------------------------------------------------------- TVX2DChartValue

TVX2DChartValue::TVX2DChartValue() {
  // A free value holds two numbers, X and Y.
  SetDimensionCount(2);
}

// A value collection gives the value its own dimension count when it joins; anywhere else
// the value keeps two numbers.
TVX2DChartValue::TVX2DChartValue(TCollection* Collection) : TVXChartValue(Collection) {
  SetDimensionCount(2);
}

double TVX2DChartValue::GetValue() const {
  // Value and Y are the same number; writing one changes the other.
  return Numbers(1);
}

void TVX2DChartValue::SetValue(double Value) {
  SetNumbers(1, Value);
}

bool TVX2DChartValue::IsInRect(const TVXRealRect& R, int Mode) const {
  // The X, Y point alone decides the hit, and Mode filters the result.
  return ApplyHitMode(PtInRealRect(RealPoint(X(), Y()), R), Mode);
}

namespace {
// Used as a Stored predicate: properties that give it are never written.
bool Never(const TVXChartValue&) {
  return false;
}
} // namespace

// X and Y carry the numbers; Value (which is Y) is not written a second time.
VX_PUBLISHED(TVX2DChartValue, TVXChartValue) {
  P.Double("Value", &TVX2DChartValue::Value, &TVX2DChartValue::SetValue, 0.0).Stored(&Never);
  P.Double("X", &TVX2DChartValue::X, &TVX2DChartValue::SetX);
  P.Double("Y", &TVX2DChartValue::Y, &TVX2DChartValue::SetY);
  // Date-time views of X and Y are not stored, since X and Y already hold the numbers.
  P.Double("XAsDateTime", &TVX2DChartValue::XAsDateTime, &TVX2DChartValue::SetXAsDateTime)
      .Stored(&Never);
  P.Double("YAsDateTime", &TVX2DChartValue::YAsDateTime, &TVX2DChartValue::SetYAsDateTime)
      .Stored(&Never);
}

// ---------------------------------------------------------------- TVX2DChartValues

TVX2DChartValues::TVX2DChartValues(TPersistent* AOwner, TVXChartValueClass ItemClass)
    : TVXChartValues(AOwner, ItemClass) {
  SetDimensionCount(2);
  FXDimension = 0;
  FYDimension = 1;
}

void TVX2DChartValues::SetSortByDimension(int Value) {
  if (Value == FSortByDimension) return;
  // The value is clamped to the dimensions. For example, 7 with four dimensions becomes 3. The
  // early return compares the unclamped value.
  FSortByDimension = std::clamp(Value, 0, DimensionCount() - 1);
  TUpdateGuard Guard(*this);
  // Resorts only a sorted collection, inside an update bracket.
  if (Sorted()) SortValues(&CompareAscending);
}

TVX2DChartValue* TVX2DChartValues::Add() {
  // New values follow the highest X so far, with Y 0.
  return static_cast<TVX2DChartValue*>(AddValues({HighValue(0), 0.0}));
}

TVX2DChartValue* TVX2DChartValues::AddY(const std::string& Caption, TColor Color, double Y) {
  return static_cast<TVX2DChartValue*>(AddValues({HighValue(0), Y}, Color, Caption));
}

TVX2DChartValue* TVX2DChartValues::AddXY(const std::string& Caption, TColor Color, double X,
                                         double Y) {
  return static_cast<TVX2DChartValue*>(AddValues({X, Y}, Color, Caption));
}

bool TVX2DChartValues::HitIndexRange(const TVXRealRect& R, int& First, int& Last) const {
  if (!AscendsWithoutNaN(FXDimension)) return false;
  // Inside means R.Left <= X < R.Right.
  First = LowerBound(FXDimension, R.Left, false);
  Last = LowerBound(FXDimension, R.Right, false, First) - 1;
  return true;
}

VX_PUBLISHED(TVX2DChartValues, TVXChartValues) {
  P.Int("SortByDimension", &TVX2DChartValues::SortByDimension,
        &TVX2DChartValues::SetSortByDimension, 0);
  P.Set("DateTimeAxes", &TVX2DChartValues::DateTimeAxes, &TVX2DChartValues::SetDateTimeAxes);
}

// ---------------------------------------------------------------- image values

void TVX2DImageChartValue::SetImageIndex(int Value) {
  if (Value == FImageIndex) return;
  // Indexes below -1 are stored as -1; for example, -5 gives -1.
  FImageIndex = std::max(Value, -1);
  Changed(false);
}

void TVX2DImageChartValue::Assign(const TPersistent* Source) {
  // The index is copied before the base copies the numbers.
  if (const auto* Src = dynamic_cast<const TVX2DImageChartValue*>(Source))
    FImageIndex = Src->FImageIndex;
  TVX2DChartValue::Assign(Source);
}

VX_PUBLISHED(TVX2DImageChartValue, TVX2DChartValue) {
  P.Int("ImageIndex", &TVX2DImageChartValue::ImageIndex, &TVX2DImageChartValue::SetImageIndex, -1);
}

TVX2DImageChartValue* TVX2DImageChartValues::AddImage(const std::string& Caption, TColor Color,
                                                      double Y, int ImageIndex) {
  return AddInBracket<TVX2DImageChartValue>(
      [&] { return AddY(Caption, Color, Y); },
      [ImageIndex](TVX2DImageChartValue& Value) { Value.SetImageIndex(ImageIndex); });
}

VX_PUBLISHED(TVX2DImageChartValues, TVX2DChartValues) {}

} // namespace vx
