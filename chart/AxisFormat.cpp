// Scale values as text: the date-time test, the number and date formats, and the label
// style an automatic axis shows.

#include "chart/Axis.h"
#include "chart/Chart.h"
#include "chart/ChartValues.h"
#include "platform/core/Runtime.h"

#include <cmath>

namespace vx {

namespace {

// The dates the runtime can format: from 1 January of the year 1 up to the end of 9999.
std::string DateTimeText(const std::string& Format, double Value) {
  static const double First = EncodeDate(1, 1, 1);
  static const double Beyond = EncodeDate(9999, 12, 31) + 1;
  if (!(Value >= First && Value < Beyond)) return {}; // also NaN and the infinities
  try {
    return FormatDateTime(Format, Value);
  } catch (const EConvertError&) {
    // The last half millisecond of 9999 rounds into the year 10000.
    return {};
  }
}

} // namespace

bool TVXChartAxis::IsDateTime() const {
  const TVXCustomChart* Chart = FCharts->FirstVisibleChart();
  return Chart && Chart->Values().DateTimeAxes().Contains(static_cast<TXY>(FDimension));
}

std::string TVXChartAxis::FormatValue(double Value) const {
  return FormatScaleValue(Value, IsDateTime());
}

std::string TVXChartAxis::FormatScaleValue(double Value, bool DateTime) const {
  if (DateTime) return DateTimeText(FDateTimeFormat, Value);
  if (!FFormat.empty()) return FormatFloat(FFormat, Value);
  return FloatToStrF(Value, ffFixed, 15, 4);
}

TAxisLabelStyle TVXChartAxis::GetActualLabelStyle() const {
  if (FLabelStyle != alsAutomatic) return FLabelStyle;
  const TVXCustomChart* Chart = FCharts->FirstVisibleChart();
  if (!Chart || Chart->AxisExempt().Contains(xyX)) return alsValue;
  const TVXChartValues& Values = Chart->Values();
  if (Values.GetSortByDimension() == FDimension && Values.Count() > 0 && Values.HasCaptions())
    return alsCaption;
  return alsValue;
}

} // namespace vx
