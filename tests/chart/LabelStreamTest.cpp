// Labels, header and footer in stored descriptions: what defaults write, the storing rule
// of the font's Deltas, and a round trip with every property changed.

#include "chart/ChartPanel.h"
#include "chart/Header.h"
#include "chart/Label.h"
#include "platform/core/Graphic.h"
#include "platform/core/Published.h"
#include "platform/core/Streaming.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vx {
namespace {

// A panel that owns a header, a footer, an axis title and value labels, made as the panel
// and the axes make theirs.
class TLabelHost : public TVXCustomChartPanel {
  VX_CLASS_NAME(TLabelHost)
public:
  TLabelHost(TCreateKey Key, TComponent* Owner)
      : TVXCustomChartPanel(Key, Owner), FHeader(std::make_unique<TVXChartHeader>(this, true)),
        FFooter(std::make_unique<TVXChartHeader>(this, false)) {
    FHeader->SetText("Chart");
    FFooter->SetText("Footer");
    FTitle->SetFont(Font());
    FTitle->Font().UpdateDeltas(Font());
    FLabels->SetFont(Font());
    FLabels->Font().UpdateDeltas(Font());
  }
  TVXChartHeader& Header() const { return *FHeader; }
  TVXChartHeader& Footer() const { return *FFooter; }
  TVXChartLabel& Title() const { return *FTitle; }
  TVXChartLabelMetaData& Labels() const { return *FLabels; }
  /// A label as it is made, without the panel's font.
  TVXChartLabel& Caption() const { return *FCaption; }

private:
  std::unique_ptr<TVXChartHeader> FHeader;
  std::unique_ptr<TVXChartHeader> FFooter;
  std::unique_ptr<TVXChartLabel> FTitle = std::make_unique<TVXChartLabel>();
  std::unique_ptr<TVXChartLabelMetaData> FLabels = std::make_unique<TVXChartLabelMetaData>();
  std::unique_ptr<TVXChartLabel> FCaption = std::make_unique<TVXChartLabel>();
};

VX_PUBLISHED(TLabelHost, TVXCustomChartPanel) {
  P.Object("Header", &TLabelHost::Header);
  P.Object("Footer", &TLabelHost::Footer);
  P.Object("Title", &TLabelHost::Title);
  P.Object("Labels", &TLabelHost::Labels);
  P.Object("Caption", &TLabelHost::Caption);
}

std::string Compact(const std::string& S) {
  std::string Out;
  for (char C : S)
    if (C != ' ' && C != '\n') Out += C;
  return Out;
}

bool Has(const std::string& Text, const std::string& Piece) {
  return Compact(Text).find(Piece) != std::string::npos;
}

TEST(LabelStream, DefaultsWriteTheAlwaysStoredProperties) {
  auto HostOwned = CreateUnique<TLabelHost>();
  auto& Host = *HostOwned;
  const std::string Text = WriteComponent(Host);
  // Header and footer: text, the whole font with its deltas, the band settings, the whole
  // brush (clear, unlike a new brush).
  EXPECT_TRUE(Has(Text, R"("Header":{"Text":"Chart","Font":{"Charset":1,"Color":"clBlue",)"
                        R"("Height":-11,"Name":"MSSansSerif","Orientation":0,"Pitch":"fpDefault",)"
                        R"("Style":[],"Deltas":["daColor"]},"Height":24,"Width":0,)"
                        R"("Brush":{"Color":"clBtnFace","Style":"bsClear"},)"
                        R"("ImageOptions":["ioStretch"],"Visible":true})"))
      << Text;
  EXPECT_TRUE(Has(Text, R"("Footer":{"Text":"Footer","Font":{"Charset":1,"Color":"clRed",)"))
      << Text;
  // Labels write their whole font too, but a font without deltas no Deltas entry.
  EXPECT_TRUE(Has(Text, R"("Title":{"Font":{"Charset":1,"Color":"clWindowText","Height":-11,)"
                        R"("Name":"MSSansSerif","Orientation":0,"Pitch":"fpDefault","Style":[]},)"
                        R"("Visible":true,"Text":""})"))
      << Text;
  EXPECT_TRUE(Has(Text, R"("Labels":{"Font":{"Charset":1,"Color":"clWindowText",)")) << Text;
  EXPECT_TRUE(Has(Text, R"("Caption":{"Font":{"Charset":1,"Color":"clBlack",)")) << Text;
  EXPECT_EQ(Compact(Text).find("OnGetOriginalFont"), std::string::npos) << Text;
}

// Values equal to a new object's defaults that the owner set up otherwise come back.
TEST(LabelStream, ValuesEqualToTheClassDefaultsRoundTrip) {
  auto HostOwned = CreateUnique<TLabelHost>();
  auto& Host = *HostOwned;
  Host.Header().Brush().SetStyle(bsSolid);      // a new brush's style; the header's is clear
  Host.Header().Brush().SetColor(clWhite);      // a new brush's colour
  Host.Footer().Font().SetColor(clWindowText);  // a new font's colour; the footer's is red
  Host.Caption().Font().SetColor(clWindowText); // a new font's colour; the label's is black
  const std::unique_ptr<TComponent> Read = ReadComponent(WriteComponent(Host));
  auto* Copy = dynamic_cast<TLabelHost*>(Read.get());
  ASSERT_NE(Copy, nullptr);
  EXPECT_EQ(Copy->Header().Brush().Style(), bsSolid);
  EXPECT_EQ(Copy->Header().Brush().Color(), clWhite);
  EXPECT_EQ(Copy->Footer().Font().Color(), clWindowText);
  EXPECT_EQ(Copy->Caption().Font().Color(), clWindowText);
}

// A stand-in image format for the pictures of this test program, which has no backend:
// "BM", width and height in one byte each, then the pixels, four bytes each.
void RegisterToyBitmapFormat() {
  TGraphicCodec Codec;
  Codec.Extension = "bmp";
  Codec.Write = [](const TGraphic& G) {
    const auto& B = dynamic_cast<const TBitmap&>(G);
    std::vector<std::uint8_t> D = {'B', 'M', std::uint8_t(B.Width()), std::uint8_t(B.Height())};
    for (int Y = 0; Y < B.Height(); ++Y)
      for (int X = 0; X < B.Width(); ++X)
        for (int Shift = 0; Shift < 32; Shift += 8)
          D.push_back(std::uint8_t(std::uint32_t(B.Pixel(X, Y)) >> Shift));
    return D;
  };
  Codec.Read = [](const std::vector<std::uint8_t>& D) -> std::unique_ptr<TGraphic> {
    if (D.size() < 4 || D.size() != 4u + 4u * D[2] * D[3]) return nullptr;
    auto B = std::make_unique<TBitmap>(D[2], D[3]);
    std::size_t I = 4;
    for (int Y = 0; Y < B->Height(); ++Y)
      for (int X = 0; X < B->Width(); ++X, I += 4)
        B->SetPixel(X, Y,
                    TColor(D[I] | D[I + 1] << 8 | D[I + 2] << 16 | std::uint32_t(D[I + 3]) << 24));
    return B;
  };
  RegisterGraphicCodec(Codec);
}

TEST(LabelStream, EveryPropertyChangedRoundTrips) {
  RegisterToyBitmapFormat();
  auto HostOwned = CreateUnique<TLabelHost>();
  auto& Host = *HostOwned;
  TVXChartHeader& H = Host.Header();
  H.SetAlignment(taLeftJustify);
  H.SetText("Sales \"2024\"\nby quarter");
  H.Font().SetName("Arial");
  H.Font().SetSize(14);
  H.Font().SetStyle({fsBold, fsUnderline});
  H.Font().UpdateDeltas(Host.Font());
  H.SetAngle(90);
  H.SetHeight(40);
  H.SetWidth(300);
  H.Brush().SetStyle(bsSolid);
  H.Brush().SetColor(clYellow);
  H.Pen().SetColor(clNavy);
  H.Pen().SetWidth(2);
  auto Picture = std::make_unique<TBitmap>(3, 2);
  Picture->SetPixel(1, 1, clRed);
  H.Image().SetGraphic(std::move(Picture));
  H.SetImageOptions({ioCenter, ioProportional, ioTransparent});
  H.SetVisible(false);

  TVXChartHeader& F = Host.Footer();
  F.SetAlignment(taRightJustify);
  F.SetAngle(-45);
  F.SetText("");
  // The footer follows the panel's font in everything again (the turn made it Arial).
  F.Font().SetColor(Host.Font().Color());
  F.Font().SetName(Host.Font().Name());
  F.Font().UpdateDeltas(Host.Font());
  F.SetImageOptions({ioTiled});
  F.SetHeight(0);

  TVXChartLabel& T = Host.Title();
  T.SetAlignment(taRightJustify);
  T.Font().SetName("Times New Roman");
  T.Font().SetStyle({fsItalic});
  T.Font().SetColor(clMaroon);
  T.Font().UpdateDeltas(Host.Font());
  T.SetAngle(270);
  T.SetText("Revenue");
  T.SetVisible(false);
  TFontEvent Handler = [](TObject*, TFont*&) {};
  T.Font().SetOnGetOriginalFont(NamedHandler("TitleBaseFont", Handler));

  TVXChartLabelMetaData& L = Host.Labels();
  L.SetAlignment(taLeftJustify);
  L.SetAngle(45);
  L.Font().SetHeight(-20); // in pixels
  L.Font().UpdateDeltas(Host.Font());

  const std::string Text = WriteComponent(Host);
  EXPECT_TRUE(Has(Text, R"("Deltas":[])")) << Text; // the footer's emptied deltas
  EXPECT_TRUE(Has(Text, R"("OnGetOriginalFont":"TitleBaseFont")")) << Text;

  THandlerTable Handlers;
  Handlers.Add<TFontEvent>("TitleBaseFont", Handler);
  const std::unique_ptr<TComponent> Read = ReadComponent(Text, &Handlers);
  auto* Copy = dynamic_cast<TLabelHost*>(Read.get());
  ASSERT_NE(Copy, nullptr);

  TVXChartHeader& H2 = Copy->Header();
  EXPECT_EQ(H2.Alignment(), taLeftJustify);
  EXPECT_EQ(H2.Text(), H.Text());
  EXPECT_EQ(H2.Angle(), 90);
  EXPECT_EQ(H2.Font().Name(), "Arial");
  EXPECT_EQ(H2.Font().Size(), 14);
  EXPECT_EQ(H2.Font().Style(), (TFontStyles{fsBold, fsUnderline}));
  EXPECT_EQ(H2.Font().Color(), clBlue);
  EXPECT_EQ(H2.Font().Orientation(), 900);
  EXPECT_EQ(H2.Font().Deltas(), (TDeltaAttributes{daBold, daColor, daFace, daSize, daUnderline}));
  EXPECT_EQ(H2.Height(), 40);
  EXPECT_EQ(H2.Width(), 300);
  EXPECT_EQ(H2.Brush().Style(), bsSolid);
  EXPECT_EQ(H2.Brush().Color(), clYellow);
  EXPECT_EQ(H2.Pen().Color(), clNavy);
  EXPECT_EQ(H2.Pen().Width(), 2);
  ASSERT_NE(H2.Image().Graphic(), nullptr);
  EXPECT_EQ(H2.Image().Width(), 3);
  EXPECT_EQ(H2.Image().Bitmap().Pixel(1, 1) & 0xFFFFFF, clRed);
  EXPECT_TRUE(H2.Image().Graphic()->Transparent());
  EXPECT_EQ(H2.ImageOptions(), (TImageOptions{ioCenter, ioProportional, ioTransparent}));
  EXPECT_FALSE(H2.Visible());

  const TVXChartHeader& F2 = Copy->Footer();
  EXPECT_FALSE(F2.IsHeader());
  EXPECT_EQ(F2.Alignment(), taRightJustify);
  EXPECT_EQ(F2.Angle(), -45);
  EXPECT_EQ(F2.Text(), "");
  EXPECT_EQ(F2.Font().Color(), Host.Font().Color());
  EXPECT_TRUE(F2.Font().Deltas().Empty());
  EXPECT_EQ(F2.ImageOptions(), TImageOptions{ioTiled});
  EXPECT_EQ(F2.Height(), 0);

  const TVXChartLabel& T2 = Copy->Title();
  EXPECT_EQ(T2.Alignment(), taRightJustify);
  EXPECT_EQ(T2.Angle(), 270);
  EXPECT_EQ(T2.Text(), "Revenue");
  EXPECT_EQ(T2.Font().Name(), "Times New Roman");
  EXPECT_EQ(T2.Font().Orientation(), 2700);
  EXPECT_EQ(T2.Font().Deltas(), (TDeltaAttributes{daColor, daFace, daItalic}));
  EXPECT_TRUE(T2.Font().OnGetOriginalFont());
  EXPECT_FALSE(T2.Visible());

  const TVXChartLabelMetaData& L2 = Copy->Labels();
  EXPECT_EQ(L2.Alignment(), taLeftJustify);
  EXPECT_EQ(L2.Angle(), 45);
  EXPECT_EQ(L2.Font().Height(), -20);
  // Turning the default face made it Arial, which the update recorded.
  EXPECT_EQ(L2.Font().Deltas(), (TDeltaAttributes{daFace, daSize}));

  EXPECT_EQ(WriteComponent(*Copy), Text);
}

TEST(LabelStream, ReadingCorrectsLikeTheSetters) {
  auto HostOwned = CreateUnique<TLabelHost>();
  auto& Host = *HostOwned;
  ReadComponentInto(Host, R"({"Class": "TLabelHost",
      "Header": {"Angle": -2147483648, "Height": -50, "ImageOptions": ["ioCenter", "ioStretch"]},
      "Title": {"Angle": 450}})");
  EXPECT_EQ(Host.Header().Angle(), -128);
  EXPECT_EQ(Host.Header().Height(), 0);
  // Read through the setter from the new header's [ioStretch]: ioCenter is what was added.
  EXPECT_EQ(Host.Header().ImageOptions(), TImageOptions{ioCenter});
  EXPECT_EQ(Host.Title().Angle(), 90);
}

} // namespace
} // namespace vx
