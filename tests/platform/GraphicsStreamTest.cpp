// Pens, brushes and pictures in stored descriptions.

#include "platform/core/Component.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Graphic.h"
#include "platform/core/GraphicsObjects.h"
#include "platform/core/Published.h"
#include "platform/core/Streaming.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vx {
namespace {

class TGraphicsHost : public TComponent {
  VX_CLASS_NAME(TGraphicsHost)
public:
  explicit TGraphicsHost(TComponent* Owner = nullptr) : TComponent(Owner) {}
  // Each object is built with the host and never reset, so these references are never null, even
  // from a const host.
  TPen& Pen() const { return *FPen; }
  TBrush& Brush() const { return *FBrush; }
  TPicture& Picture() const { return *FPicture; }
  TFont& Font() const { return *FFont; }

private:
  std::unique_ptr<TPen> FPen = std::make_unique<TPen>();
  std::unique_ptr<TBrush> FBrush = std::make_unique<TBrush>();
  std::unique_ptr<TPicture> FPicture = std::make_unique<TPicture>();
  std::unique_ptr<TFont> FFont = std::make_unique<TFont>();
};

// The stored description uses these four names; a default host writes none of them (see the Font
// and Picture tests).
VX_PUBLISHED(TGraphicsHost, TComponent) {
  P.Object("Pen", &TGraphicsHost::Pen);
  P.Object("Brush", &TGraphicsHost::Brush);
  P.Object("Picture", &TGraphicsHost::Picture);
  P.Object("Font", &TGraphicsHost::Font);
}

// A stand-in "png" codec: the signature, then width, height and the pixels, one byte each
// (enough to see the bytes travel through the base64 text unchanged).
void RegisterToyPng() {
  // Registration is by extension, so a later "png" registration replaces this codec.
  TGraphicCodec Codec;
  Codec.Extension = "png";
  Codec.Write = [](const TGraphic& G) {
    const auto& B = dynamic_cast<const TBitmap&>(G);
    std::vector<std::uint8_t> D = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // Width, height and pixel values are cut to one byte each, and only the red channel is
    // written, row by row; a 3 x 2 bitmap gives 8 + 2 + 6 = 16 bytes.
    D.push_back(static_cast<std::uint8_t>(B.Width()));
    D.push_back(static_cast<std::uint8_t>(B.Height()));
    for (int Y = 0; Y < B.Height(); ++Y)
      for (int X = 0; X < B.Width(); ++X)
        D.push_back(static_cast<std::uint8_t>(GetRValue(B.Pixel(X, Y))));
    return D;
  };
  Codec.Read = [](const std::vector<std::uint8_t>& D) -> std::unique_ptr<TGraphic> {
    // With fewer than 10 bytes there is no width or height to read.
    if (D.size() < 10) return nullptr;
    auto B = std::make_unique<TBitmap>(D[8], D[9]);
    std::size_t I = 10;
    // Pixel bytes missing from a short buffer read as red 0.
    for (int Y = 0; Y < B->Height(); ++Y)
      for (int X = 0; X < B->Width(); ++X)
        B->SetPixel(X, Y, RGB(I < D.size() ? D[I++] : 0, 0, 0));
    return B;
  };
  RegisterGraphicCodec(Codec);
}

TEST(GraphicsStream, PenBrushAndPictureRoundTrip) {
  RegisterToyPng();
  TGraphicsHost Host;
  Host.Pen().SetColor(clBtnShadow);
  Host.Pen().SetStyle(psDashDot);
  Host.Pen().SetWidth(3);
  Host.Brush().SetStyle(bsClear);
  auto Bitmap = std::make_unique<TBitmap>(3, 2);
  // Reds are 1, 41, 81, 121, 161 and 201, all below 256, so every byte survives the codec
  // unchanged.
  for (int I = 0; I < 6; ++I)
    Bitmap->SetPixel(I % 3, I / 3, RGB(40 * I + 1, 0, 0));
  Host.Picture().SetGraphic(std::move(Bitmap));

  const std::string Text = WriteComponent(Host);
  EXPECT_NE(Text.find("\"psDashDot\""), std::string::npos) << Text;
  EXPECT_NE(Text.find("\"bsClear\""), std::string::npos) << Text;
  EXPECT_EQ(Text.find("\"Color\""), Text.rfind("\"Color\"")) << "only the pen's colour differs";
  std::unique_ptr<TComponent> Read = ReadComponent(Text);
  auto& Copy = dynamic_cast<TGraphicsHost&>(*Read);
  EXPECT_EQ(Copy.Pen().Color(), clBtnShadow);
  EXPECT_EQ(Copy.Pen().Style(), psDashDot);
  EXPECT_EQ(Copy.Pen().Width(), 3);
  EXPECT_EQ(Copy.Brush().Style(), bsClear);
  // The brush colour was never set, so it keeps the white default and is not written.
  EXPECT_EQ(Copy.Brush().Color(), clWhite);
  ASSERT_NE(Copy.Picture().Graphic(), nullptr);
  const auto& B = dynamic_cast<const TBitmap&>(*Copy.Picture().Graphic());
  ASSERT_EQ(B.Width(), 3);
  ASSERT_EQ(B.Height(), 2);
  for (int I = 0; I < 6; ++I)
    EXPECT_EQ(GetRValue(B.Pixel(I % 3, I / 3)), 40 * I + 1) << I;
}

TEST(GraphicsStream, FontIsStoredByItsHeight) {
  TGraphicsHost Host;
  // An untouched font writes nothing at all.
  EXPECT_EQ(WriteComponent(Host).find("Font"), std::string::npos);
  Host.Font().SetName("DejaVu Sans");
  Host.Font().SetSize(12);
  Host.Font().SetStyle({fsBold, fsItalic});
  Host.Font().SetColor(clNavy);
  Host.Font().SetPitch(fpFixed);
  Host.Font().SetOrientation(900);
  Host.Font().SetCharset(0);
  const std::string Text = WriteComponent(Host);
  // The font is stored by height, so Size never appears, and reading back gives Height -16 with
  // Size still 12.
  EXPECT_EQ(Text.find("Size"), std::string::npos) << Text;
  std::unique_ptr<TComponent> Read = ReadComponent(Text);
  const TFont& F = dynamic_cast<TGraphicsHost&>(*Read).Font();
  EXPECT_EQ(F.Name(), "DejaVu Sans");
  EXPECT_EQ(F.Height(), -16);
  EXPECT_EQ(F.Size(), 12);
  EXPECT_EQ(F.Style(), (TFontStyles{fsBold, fsItalic}));
  EXPECT_EQ(F.Color(), clNavy);
  EXPECT_EQ(F.Pitch(), fpFixed);
  EXPECT_EQ(F.Orientation(), 900);
  EXPECT_EQ(F.Charset(), 0);
}

TEST(GraphicsStream, EmptyPictureIsNotWrittenAndBadDataIsRefused) {
  TGraphicsHost Host;
  EXPECT_EQ(WriteComponent(Host).find("Picture"), std::string::npos);
  // Each string must be refused with EReadError and leave the picture empty.
  for (const char* Data : {"not base64!", "QUJD=QUJD", "QUJDRA", "QUJD"}) {
    const std::string Text =
        std::string(R"({"Class": "TGraphicsHost", "Picture": {"Data": ")") + Data + "\"}}";
    EXPECT_THROW(ReadComponentInto(Host, Text), EReadError) << Data;
    EXPECT_EQ(Host.Picture().Graphic(), nullptr) << Data;
  }
}

// Replaces the png and bmp codecs for a while and puts back what was there. A codec without
// Read and Write counts as none.
class TCodecsReplaced {
public:
  TCodecsReplaced(std::function<std::vector<std::uint8_t>(const TGraphic&)> PngWrite) {
    for (const char* Ext : {"png", "bmp"}) {
      const TGraphicCodec* Old = FindGraphicCodec(Ext);
      // When no codec is registered, an empty one is saved, so restoring it leaves that extension
      // with no codec.
      FSaved.push_back(Old ? *Old : TGraphicCodec{Ext, {}, {}});
      RegisterGraphicCodec(TGraphicCodec{Ext, {}, {}});
    }
    // The substitute png codec can write but has no Read.
    if (PngWrite) RegisterGraphicCodec(TGraphicCodec{"png", {}, std::move(PngWrite)});
  }
  ~TCodecsReplaced() {
    for (const TGraphicCodec& C : FSaved)
      RegisterGraphicCodec(C);
  }
  // Not copyable, so the saved codecs are restored exactly once.
  TCodecsReplaced(const TCodecsReplaced&) = delete;
  TCodecsReplaced& operator=(const TCodecsReplaced&) = delete;

private:
  std::vector<TGraphicCodec> FSaved;
};

// A picture that cannot be stored is a writer's refusal like any other: EWriteError with the
// path of the property, and no text.
TEST(GraphicsStream, PictureThatCannotBeStoredRaisesTheWriteErrorWithItsPath) {
  const struct {
    const char* Name;
    std::function<std::vector<std::uint8_t>(const TGraphic&)> PngWrite;
    std::string Message;
  } Cases[] = {
      {"no codec", nullptr,
       "Host1.Picture.Data: no image format is registered to store the picture"},
      {"failing codec",
       [](const TGraphic&) -> std::vector<std::uint8_t> {
         throw EConvertError("the encoder ran out of room");
       },
       "Host1.Picture.Data: the encoder ran out of room"},
  };
  for (const auto& Case : Cases) {
    // This is built per case and goes out of scope at the end of each iteration, so every case
    // starts from the restored codecs.
    const TCodecsReplaced Codecs(Case.PngWrite);
    TGraphicsHost Host;
    // The name is the first part of the error path, "Host1.Picture.Data".
    Host.SetName("Host1");
    Host.Picture().SetGraphic(std::make_unique<TBitmap>(2, 2));
    try {
      WriteComponent(Host);
      ADD_FAILURE() << Case.Name << ": no exception";
    } catch (const EWriteError& E) {
      // A codec's own EConvertError text is passed on behind the same path prefix.
      EXPECT_EQ(std::string(E.what()), Case.Message) << Case.Name;
    }
    // Without a picture there is nothing to store, codec or not.
    Host.Picture().SetGraphic(nullptr);
    EXPECT_NO_THROW(WriteComponent(Host)) << Case.Name;
  }
}

} // namespace
} // namespace vx
