#pragma once
// The calls of a recording canvas as short lines, for tests that check drawing call by
// call: the operation and every point; a text with its text and whether its brush was
// clear; with Colours, the pen colour (and the brush colour of polygons) by name.

#include "platform/core/Color.h"
#include "platform/core/RecordingCanvas.h"

#include <string>
#include <vector>

namespace vx::test {

inline std::string ColorName(TColor C) {
  return ColorToIdent(C).value_or(std::to_string(C));
}

inline std::vector<std::string> RecordedCalls(const TRecordingCanvas& Canvas, bool Colours) {
  std::vector<std::string> Out;
  for (const TCanvasCommand& Cmd : Canvas.Commands()) {
    std::string S = CanvasOpName(Cmd.Op);
    for (const TPoint& P : Cmd.Points)
      S += " " + std::to_string(P.X) + "," + std::to_string(P.Y);
    if (Cmd.Op == copTextOut) {
      S += " \"" + Cmd.Text + "\"" + (Cmd.Brush.Style == bsClear ? " clear" : " filled");
    } else if (Colours) {
      S += " pen " + ColorName(Cmd.Pen.Color);
      if (Cmd.Op == copPolygon) S += " brush " + ColorName(Cmd.Brush.Color);
    }
    Out.push_back(S);
  }
  return Out;
}

} // namespace vx::test
