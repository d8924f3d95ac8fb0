/*
 * Shared helpers for the picture tests. WriteDocs turns writing on only when VX_WRITE_DOCS is
 * exactly "1", and SaveDocPicture then saves a PNG in the docs folder, two levels above the test
 * data folder. CaptionFont and Caption set and centre the caption text, and SamplePicture draws a
 * small bitmap whose orientation can be seen.
 */
#include "tests/qt/DocPictures.h"

#include "graphics/GradientFill.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

namespace vx::qt::test {

bool WriteDocs() {
  const char* V = std::getenv("VX_WRITE_DOCS");
  return V && std::strcmp(V, "1") == 0;
}

void SaveDocPicture(const QImage& Image, const std::string& Name) {
  // The test data folder is tests/data in the source tree; docs/ is two levels up.
  const std::filesystem::path Docs =
      (std::filesystem::path(VX_TEST_DATA_DIR) / ".." / ".." / "docs").lexically_normal();
  // The error_code overload does not throw if the folder cannot be made. In that case the save
  // below fails and the assertion reports the path.
  std::error_code Error;
  std::filesystem::create_directories(Docs, Error);
  const std::string Path = (Docs / Name).string();
  ASSERT_TRUE(Image.save(QString::fromStdString(Path), "PNG")) << "cannot write " << Path;
  std::printf("wrote %s\n", Path.c_str());
}

void CaptionFont(TCanvas& Canvas) {
  Canvas.Font().SetName("DejaVu Sans");
  Canvas.Font().SetHeight(-12);
  Canvas.Font().SetColor(clBlack);
  Canvas.Font().SetStyle({});
  Canvas.Font().SetOrientation(0); // a turned label may have left its font on the canvas
  Canvas.Brush().SetStyle(bsClear);
}

void Caption(TCanvas& Canvas, int Left, int Right, int Top, const std::string& Text) {
  const int W = Canvas.TextWidth(Text);
  // The text's left edge is Left plus half the spare width. For example, Left 0, Right 180 and a
  // width of 60 start the text at x = 60. Text wider than the cell starts left of Left.
  Canvas.TextOut(Left + (Right - Left - W) / 2, Top, Text);
}

std::unique_ptr<TBitmap> SamplePicture(int Width, int Height, int Triangle) {
  auto B = std::make_unique<TBitmap>(Width, Height);
  TCanvas& C = B->Canvas();
  const TColors Colors{RGB(20, 60, 160), RGB(120, 220, 230)};
  FillGradient(C, Rect(0, 0, Width, Height), Colors, gdDownRight, 1);
  C.Brush().SetStyle(bsClear);
  C.Pen().SetColor(RGB(10, 20, 60));
  C.Rectangle(0, 0, Width, Height);
  C.Brush().SetStyle(bsSolid);
  C.Brush().SetColor(clRed);
  C.Pen().SetStyle(psClear);
  // With Triangle = 8 the corners are (1,1), (8,1) and (1,8). The pen is clear, so only the red
  // fill is drawn.
  C.Polygon(std::vector<TPoint>{{1, 1}, {Triangle, 1}, {1, Triangle}});
  return B;
}

} // namespace vx::qt::test
