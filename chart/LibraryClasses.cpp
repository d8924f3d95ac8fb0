#include "chart/LibraryClasses.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Published.h"

#include <string>
#include <vector>

namespace vx {

// The registration anchors of every published class of the library. Only the anchors are
// named here (no headers), so the list can name classes of every layer.
// One class per line keeps additions apart.
// clang-format off
#define VX_LIBRARY_CLASSES(X) \
  /* platform/core */ \
  X(TPersistent) \
  X(TComponent) \
  X(TCollectionItem) \
  X(TCollection) \
  X(TOwnedCollection) \
  X(TStrings) \
  X(TStringList) \
  X(TGraphicsObject) \
  X(TPen) \
  X(TFont) \
  X(TBrush) \
  X(TPicture) \
  X(TCustomImageList) \
  X(TImageList) \
  /* foundation */ \
  X(TGCollection) \
  X(TGCollectionItem) \
  /* graphics */ \
  X(TVXCustomRect) \
  X(TVXObjectRect) \
  X(TVXCustomDeltaFont) \
  X(TVXDeltaFont) \
  /* chart: values, charts, panel, decorations */ \
  X(TVXChartValue) \
  X(TVXChartValues) \
  X(TVXCustomChart) \
  X(TVXChart) \
  X(TVXCustomChartPanel) \
  X(TVXChartGraphic) \
  X(TVXChartGraphicArea) \
  X(TVXChartImageArea) \
  X(TVXChartShadow) \
  X(TVXChartGradient) \
  X(TVXChartLayer) \
  X(TVXCustomChartLabel) \
  X(TVXChartLabelMetaData) \
  X(TVXChartLabel) \
  X(TVXChartHeader) \
  X(TVXChartAxis) \
  X(TVXAxisGrid) \
  X(TVXChartLegend) \
  X(TVXChartPanel) \
  X(TVXLegendLines) \
  /* charts: two-dimensional values, lines and areas */ \
  X(TVX2DChartValue) \
  X(TVX2DChartValues) \
  X(TVX2DImageChartValue) \
  X(TVX2DImageChartValues) \
  X(TVXLineChartPen) \
  X(TVXCustomLineChart) \
  X(TVXLineChart) \
  X(TVXAreaChart) \
  /* charts: arrows */ \
  X(TVXArrowChartValue) \
  X(TVXArrowChartValues) \
  X(TVXArrowChart) \
  /* charts: pie and guides */ \
  X(TVXPieChartValue) \
  X(TVXPieChartValues) \
  X(TVXPieChart) \
  X(TVXGuideChartValue) \
  X(TVXGuideChartValues) \
  X(TVXGuideChartBrush) \
  X(TVXGuideChartPen) \
  X(TVXGuideChart) \
  /* charts: bars */ \
  X(TVXBarChartValue) \
  X(TVXBarChartValues) \
  X(TVXBarChart) \
  /* charts: point and shape charts */ \
  X(TVXChartPointInfo) \
  X(TVXCustomPointChart) \
  X(TVXPointChart) \
  X(TVXShapeChartValue) \
  X(TVXShapeChartValues) \
  X(TVXDefaultShape) \
  X(TVXShapeChart) \
  /* equalizer chart */ \
  X(TVXEQChartValue) \
  X(TVXEQChartValues) \
  X(TVXEQChart) \
  /* charts: graph */ \
  X(TVXGraphChartLink) \
  X(TVXGraphChartLinks) \
  X(TVXGraphChartValue) \
  X(TVXGraphChartValues) \
  X(TVXGraphChart) \
  /* charts: nestogram */ \
  X(TVXNestogramValue) \
  X(TVXNestogramValues) \
  X(TVXNestogram) \
  /* (the list ends here) */
// clang-format on

#define VX_DECLARE_ANCHOR(Class) VX_DECLARE_PUBLISHED(Class);
VX_LIBRARY_CLASSES(VX_DECLARE_ANCHOR)
#undef VX_DECLARE_ANCHOR

namespace {

#define VX_LIBRARY_CLASS(Class) TClassAnchor{#Class, VX_PUBLISHED_ANCHOR(Class)},
constexpr TClassAnchor LibraryClasses[] = {VX_LIBRARY_CLASSES(VX_LIBRARY_CLASS)};
#undef VX_LIBRARY_CLASS

} // namespace

std::vector<std::string_view> CheckClassAnchors(std::span<const TClassAnchor> Classes) {
  std::vector<std::string_view> Result;
  for (const TClassAnchor& C : Classes) {
    // A read the compiler must keep: the reference to the anchor is what keeps the
    // class's object file in the program.
    const bool Registered = *static_cast<const volatile bool*>(C.Anchor);
    if (!Registered || !FindClassInfo(C.Name))
      throw EFilerError("Class " + std::string(C.Name) + " is not registered yet");
    Result.push_back(C.Name);
  }
  return Result;
}

std::span<const std::string_view> RegisterLibraryClasses() {
  static const std::vector<std::string_view> Names = CheckClassAnchors(LibraryClasses);
  return Names;
}

} // namespace vx
