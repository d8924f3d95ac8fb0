/*
 * Reads a description, writes it back out, reads that output and writes it again, and requires
 * both writes to match. The handler table is built once and shared by every call, and a registered
 * form gives descriptions a way to reach the four decorations.
 */
#include "tests/support/DescriptionCheck.h"

#include "chart/ChartEvents.h"
#include "chart/LibraryClasses.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Published.h"
#include "platform/core/Streaming.h"
#include "tests/platform/StreamTestClasses.h"

#include <stdexcept>
#include <string>

namespace vx::streamtest {

VX_PUBLISHED(TDecorationsForm, TComponent) {
  P.Object("Shadow", &TDecorationsForm::Shadow);
  P.Object("Gradient", &TDecorationsForm::Gradient);
  P.Object("Layer", &TDecorationsForm::Layer);
  P.Object("Margins", &TDecorationsForm::Margins);
}

bool CheckDescription(std::string_view Text) {
  // Every library class an input may name, linked in and registered.
  static const bool LibraryRegistered = !RegisterLibraryClasses().empty();
  (void)LibraryRegistered;
  // The handlers do nothing; only their names and event types matter, so that the reader can
  // resolve event properties.
  static const THandlerTable Handlers = [] {
    THandlerTable T;
    T.Add<TNotifyEvent>("Changed", [](TObject*) {});
    T.Add<TClickEvent>("Clicked", [](TObject*, int, int) {});
    T.Add<TVXChartDrawingEvent>("ChartDrawing", [](TObject*, TCanvas*, TRect, bool&) {});
    T.Add<TVXChartDrawEvent>("ChartDraw", [](TObject*, TCanvas*, TRect) {});
    T.Add<TVXChartValueEvent2>("ValueChanged", [](TObject*, TVXChartValue*) {});
    return T;
  }();
  std::unique_ptr<TComponent> Root;
  try {
    Root = ReadComponent(Text, &Handlers);
  } catch (const EReadError&) {
    return false;
  }
  // The written form is compared rather than Text, since Text may differ in layout.
  const std::string First = WriteComponent(*Root);
  const std::string Second = WriteComponent(*ReadComponent(First, &Handlers));
  if (First != Second)
    throw std::logic_error("a description read back writes differently:\n" + First + "\n" + Second);
  return true;
}

} // namespace vx::streamtest
