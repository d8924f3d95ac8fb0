/*
 * A gtest global environment creates one QApplication, when none exists yet, and registers the Qt
 * backend before any test runs. It destroys only the application it created. The pixel helpers
 * scan images row by row with QImage::pixel and collect (x, y) pairs into ordered sets, so
 * expected and actual pixels can be compared as sets. Picture then draws the mismatches for a
 * failure message, and ToRgb turns library colours into opaque QRgb values for exact comparison.
 */
#include "tests/qt/QtTestSupport.h"

#include "platform/qt/QtBackend.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace vx::qt::test {

namespace {

// The Qt tests need an application object (fonts, widgets) and the backend registered.
class TQtEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    // Static, because QApplication keeps references to argc and argv for as long as it lives.
    static int Argc = 1;
    static char Name[] = "vx_qt_tests";
    static char* Argv[] = {Name, nullptr};
    // When an application already exists, FApp stays empty and TearDown destroys nothing.
    if (!QCoreApplication::instance()) FApp = std::make_unique<QApplication>(Argc, Argv);
    RegisterQtBackend();
  }
  void TearDown() override { FApp.reset(); }

private:
  std::unique_ptr<QApplication> FApp;
};

// Registered during static initialisation, so the environment is set up before the first test.
// gtest takes ownership of the pointer.
[[maybe_unused]] ::testing::Environment* const Environment =
    ::testing::AddGlobalTestEnvironment(new TQtEnvironment);

} // namespace

// The comparison is exact, alpha included, so an anti-aliased pixel counts as drawn.
TPixelSet PixelsNot(const QImage& Image, QRgb Background) {
  TPixelSet S;
  for (int Y = 0; Y < Image.height(); ++Y)
    for (int X = 0; X < Image.width(); ++X)
      if (Image.pixel(X, Y) != Background) S.insert({X, Y});
  return S;
}

TPixelSet PixelsOf(const QImage& Image, QRgb Colour) {
  TPixelSet S;
  for (int Y = 0; Y < Image.height(); ++Y)
    for (int X = 0; X < Image.width(); ++X)
      if (Image.pixel(X, Y) == Colour) S.insert({X, Y});
  return S;
}

// Right and Bottom are excluded. A rectangle with Right <= Left or Bottom <= Top counts 0.
int CountPixels(const QImage& Image, const TRect& R, TColor Colour) {
  const QRgb Want = ToRgb(Colour);
  int N = 0;
  for (int Y = R.Top; Y < R.Bottom; ++Y)
    for (int X = R.Left; X < R.Right; ++X)
      N += Image.pixel(X, Y) == Want;
  return N;
}

TPixelSet Area(int X0, int Y0, int X1, int Y1) {
  TPixelSet S;
  for (int Y = Y0; Y < Y1; ++Y)
    for (int X = X0; X < X1; ++X)
      S.insert({X, Y});
  return S;
}

// The area minus its interior, for example Outline(0, 0, 3, 3) gives 8 pixels. When the area is
// one or two pixels wide the interior is empty, and the whole area is returned.
TPixelSet Outline(int X0, int Y0, int X1, int Y1) {
  return Minus(Area(X0, Y0, X1, Y1), Area(X0 + 1, Y0 + 1, X1 - 1, Y1 - 1));
}

TPixelSet Minus(const TPixelSet& A, const TPixelSet& B) {
  TPixelSet S;
  for (const auto& P : A)
    if (!B.count(P)) S.insert(P);
  return S;
}

// Marks each pixel '#' when drawn and expected, '.' when neither, 'o' when expected but missing,
// and 'x' when drawn but not expected.
std::string Picture(const QImage& Image, const TPixelSet& Expected, QRgb Background) {
  std::string Out = "\n";
  for (int Y = 0; Y < Image.height(); ++Y) {
    for (int X = 0; X < Image.width(); ++X) {
      const bool Set = Image.pixel(X, Y) != Background;
      const bool Want = Expected.count({X, Y}) > 0;
      Out += Set == Want ? (Set ? '#' : '.') : (Want ? 'o' : 'x');
    }
    Out += '\n';
  }
  return Out;
}

QRgb ToRgb(TColor C) {
  // ColorToRGB resolves the colour to plain RGB before its parts are read, and qRgb adds an alpha
  // of 0xFF.
  const TColor V = ColorToRGB(C);
  return qRgb(GetRValue(V), GetGValue(V), GetBValue(V));
}

} // namespace vx::qt::test
