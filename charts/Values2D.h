#pragma once
// Values placed by a pair (X, Y): dimension 0 is X, dimension 1 is Y. The line, area,
// point, shape, graph and sub-chart charts keep their values in these collections; the
// image variant adds the index of a picture drawn for the value.

#include "chart/ChartValues.h"
#include "platform/core/DateTime.h"
#include "platform/core/LifeGuard.h"

namespace vx {

class TVX2DChartValue : public TVXChartValue {
  VX_CLASS_NAME(TVX2DChartValue)
public:
  /// A value at (0, 0); it has two numbers wherever it lives.
  TVX2DChartValue();
  explicit TVX2DChartValue(TCollection* Collection);

  double X() const { return Numbers(0); }
  void SetX(double Value) { SetNumbers(0, Value); }
  double Y() const { return Numbers(1); }
  void SetY(double Value) { SetNumbers(1, Value); }
  /// X and Y read and written as dates and times (not stored).
  TDateTime XAsDateTime() const { return X(); }
  void SetXAsDateTime(TDateTime Value) { SetX(Value); }
  TDateTime YAsDateTime() const { return Y(); }
  void SetYAsDateTime(TDateTime Value) { SetY(Value); }

  /// Value is Y.
  double GetValue() const override;
  void SetValue(double Value) override;
  /// Whether (X, Y) lies inside R (Left and Top inclusive, Right and Bottom exclusive),
  /// filtered by Mode as the base does.
  bool IsInRect(const TVXRealRect& R, int Mode) const override;
};

class TVX2DChartValues : public TVXChartValues {
  VX_CLASS_NAME(TVX2DChartValues)
public:
  explicit TVX2DChartValues(TPersistent* AOwner,
                            TVXChartValueClass ItemClass = ValueClassOf<TVX2DChartValue>());

  TVX2DChartValue* Items(int Index) const {
    return static_cast<TVX2DChartValue*>(TVXChartValues::Items(Index));
  }
  /// The dimensions holding X and Y (0 and 1); collections pairing a coordinate with an
  /// extent read them.
  int XDimension() const { return FXDimension; }
  int YDimension() const { return FYDimension; }

  int SortByDimension() const { return FSortByDimension; }
  /// Numbers past the last dimension become the last one (1 for X and Y values), negative
  /// ones 0. A sorted collection is sorted again,
  /// ascending by the new dimension, and stays sorted; one collection-wide change.
  void SetSortByDimension(int Value);

  /// A value with empty caption and the palette colour at (HighValue(0), 0): after the
  /// largest X so far (0 when empty).
  TVX2DChartValue* Add();
  /// A value at (HighValue(0), Y); Color -1 keeps the palette colour.
  TVX2DChartValue* AddY(const std::string& Caption, TColor Color, double Y);
  /// A value at (X, Y).
  TVX2DChartValue* AddXY(const std::string& Caption, TColor Color, double X, double Y);

  /// With X known to ascend without NaN, the values whose X lies in R.Left..R.Right (the
  /// point test of TVX2DChartValue; a collection whose values test otherwise overrides it).
  bool HitIndexRange(const TVXRealRect& R, int& First, int& Last) const override;

protected:
  int FYDimension = 1;
  int FXDimension = 0;
};

class TVX2DImageChartValue : public TVX2DChartValue {
  VX_CLASS_NAME(TVX2DImageChartValue)
public:
  TVX2DImageChartValue() = default;
  explicit TVX2DImageChartValue(TCollection* Collection) : TVX2DChartValue(Collection) {}

  /// The picture of the value in the chart's image list; -1 none.
  int ImageIndex() const { return FImageIndex; }
  /// Numbers below -1 are stored as -1; a change reports the value changed.
  void SetImageIndex(int Value);
  void Assign(const TPersistent* Source) override;

private:
  int FImageIndex = -1;
};

class TVX2DImageChartValues : public TVX2DChartValues {
  VX_CLASS_NAME(TVX2DImageChartValues)
public:
  explicit TVX2DImageChartValues(
      TPersistent* AOwner, TVXChartValueClass ItemClass = ValueClassOf<TVX2DImageChartValue>())
      : TVX2DChartValues(AOwner, ItemClass) {}

  TVX2DImageChartValue* Items(int Index) const {
    return static_cast<TVX2DImageChartValue*>(TVXChartValues::Items(Index));
  }
  TVX2DImageChartValue* Add() {
    return static_cast<TVX2DImageChartValue*>(TVX2DChartValues::Add());
  }
  /// AddY and the image index inside one update bracket (closed also when adding fails).
  /// nullptr when a handler of the closing notification removed the value.
  TVX2DImageChartValue* AddImage(const std::string& Caption, TColor Color, double Y,
                                 int ImageIndex);

protected:
  /// Add() adds a value and Then(value) completes it, inside one update bracket (closed also
  /// when adding fails). nullptr when a handler of the closing notification removed it.
  template <typename TValue, typename FAdd, typename FThen>
  TValue* AddInBracket(FAdd&& Add, FThen&& Then) {
    TValue* Value = nullptr;
    BeginUpdate();
    try {
      Value = static_cast<TValue*>(Add());
      if (Value) Then(*Value);
    } catch (...) {
      try {
        EndUpdate();
      } catch (...) {
        // The first failure is the one to report.
      }
      throw;
    }
    TLifeGuard Alive(LifeWatch(), Value);
    EndUpdate();
    return Alive ? Value : nullptr;
  }
};

} // namespace vx
