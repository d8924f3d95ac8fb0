// Rectangles with solid outlines wider than a pixel are filled as a frame of strips by the Qt
// canvas: the same pixels as Qt's stroked path with mitred joins (what the canvas drew
// before), for every width, size, offset, fill and the inside-frame style.

#include "platform/qt/QtCanvas.h"
#include "tests/qt/QtTestSupport.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace vx::qt::test {
namespace {

// What the canvas drew before: Qt's path of the outline, mitred, in pixel-centre coordinates.
QImage Stroked(const TRect& R, int Width, bool InsideFrame, bool Fill) {
  QImage Image(60, 60, QImage::Format_ARGB32);
  Image.fill(White);
  QPainter P(&Image);
  QPen Pen(QColor(0, 0, 255));
  Pen.setWidth(Width);
  Pen.setCapStyle(Qt::RoundCap);
  Pen.setJoinStyle(Qt::MiterJoin);
  P.setPen(Pen);
  P.setBrush(Fill ? QBrush(QColor(255, 0, 0)) : QBrush(Qt::NoBrush));
  const double Inset = InsideFrame ? (Width - 1) / 2.0 : 0.0;
  double L = R.Left + Inset, T = R.Top + Inset, Rt = R.Right - 1.0 - Inset,
         B = R.Bottom - 1.0 - Inset;
  // An outline wider than its rectangle collapses onto the middle.
  if (L > Rt) L = Rt = (L + Rt) / 2;
  if (T > B) T = B = (T + B) / 2;
  P.drawRect(QRectF(L + 0.5, T + 0.5, Rt - L, B - T));
  P.end();
  return Image;
}

QImage Framed(const TRect& R, int Width, bool InsideFrame, bool Fill) {
  TImageCanvas S(60, 60);
  S.Canvas->Pen().SetColor(RGB(0, 0, 255));
  S.Canvas->Pen().SetWidth(Width);
  S.Canvas->Pen().SetStyle(InsideFrame ? psInsideFrame : psSolid);
  S.Canvas->Brush().SetColor(RGB(255, 0, 0));
  S.Canvas->Brush().SetStyle(Fill ? bsSolid : bsClear);
  S.Canvas->Rectangle(R.Left, R.Top, R.Right, R.Bottom);
  return S.Done().copy();
}

TEST(QtCanvasWideFrame, FilledFramesSetThePixelsOfTheStrokedPath) {
  for (int Width = 2; Width <= 7; ++Width)
    for (const bool Inside : {false, true})
      for (const bool Fill : {false, true})
        for (int W = 1; W <= 14; ++W)
          for (int H = 1; H <= 14; H += 3) {
            const TRect R{20, 21, 20 + W, 21 + H};
            const QImage A = Stroked(R, Width, Inside, Fill), B = Framed(R, Width, Inside, Fill);
            ASSERT_TRUE(A == B) << "width " << Width << (Inside ? " inside" : "")
                                << (Fill ? " filled " : " ") << W << " x " << H << "\n"
                                << Picture(B, PixelsNot(A));
          }
}

} // namespace
} // namespace vx::qt::test
