// The decorations in stored descriptions: what is written for defaults and changes, and
// that a description rebuilds the same settings.

#include "chart/Gradient.h"
#include "chart/Layer.h"
#include "chart/Shadow.h"
#include "platform/core/Component.h"
#include "platform/core/Published.h"
#include "platform/core/Streaming.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vx {
namespace {

// A component that owns one decoration of each kind, as the panel does.
class TDecorationHost : public TComponent {
  VX_CLASS_NAME(TDecorationHost)
public:
  // Each decoration is created with the host and owned by it, so the accessors below dereference a
  // pointer that is set for the host's whole life.
  explicit TDecorationHost(TComponent* Owner = nullptr) : TComponent(Owner) {}
  TVXChartShadow& Shadow() const { return *FShadow; }
  TVXChartGradient& Gradient() const { return *FGradient; }
  TVXChartLayer& Layer() const { return *FLayer; }

private:
  std::unique_ptr<TVXChartShadow> FShadow = std::make_unique<TVXChartShadow>();
  std::unique_ptr<TVXChartGradient> FGradient = std::make_unique<TVXChartGradient>();
  std::unique_ptr<TVXChartLayer> FLayer = std::make_unique<TVXChartLayer>();
};

// Registers the three decorations as object properties under these names, which WriteComponent
// writes and ReadComponent reads back.
VX_PUBLISHED(TDecorationHost, TComponent) {
  P.Object("Shadow", &TDecorationHost::Shadow);
  P.Object("Gradient", &TDecorationHost::Gradient);
  P.Object("Layer", &TDecorationHost::Layer);
}

// Drops spaces and newlines, including those inside string values, so the checks match regardless
// of the writer's layout; tabs and other whitespace stay.
std::string Compact(std::string S) {
  std::string Out;
  for (char C : S)
    if (C != ' ' && C != '\n') Out += C;
  return Out;
}

TEST(DecorationStream, DefaultsWriteOnlyTheAlwaysStoredProperties) {
  TDecorationHost Host;
  const std::string Text = Compact(WriteComponent(Host));
  // Visible is always stored, and so is the shadow's brush (it differs from a plain brush).
  EXPECT_NE(Text.find("\"Shadow\":{\"Brush\":{\"Color\":"), std::string::npos) << Text;
  EXPECT_NE(Text.find("\"Gradient\":{\"Visible\":true}"), std::string::npos) << Text;
  // ImageMode has no declared default: always stored; the layer's brush is written whole
  // (a panel's layers take the panel's colour).
  EXPECT_NE(Text.find("\"Layer\":{\"Brush\":{\"Color\":\"clWhite\",\"Style\":\"bsSolid\"},"
                      "\"ImageMode\":\"imCenter\",\"Visible\":true}"),
            std::string::npos)
      << Text;
  // Each name would appear only if its property were written. "Image\"" carries the quote so it
  // does not match ImageMode.
  for (const char* Absent : {"Direction", "Size", "Coarseness", "StartColor", "EndColor",
                             "Transparent", "Zoomable", "Image\"", "Pen"})
    EXPECT_EQ(Text.find(Absent), std::string::npos) << Absent << " in " << Text;
}

// Every setting is moved off its default. The text is read into a new host and checked property by
// property, then written again, and it must equal the first text exactly.
TEST(DecorationStream, ChangedSettingsRoundTrip) {
  TDecorationHost Host;
  Host.Shadow().SetDirection(sdTopLeft);
  Host.Shadow().SetSize(2);
  Host.Shadow().Brush().SetColor(clGray);
  Host.Shadow().SetVisible(false);
  Host.Gradient().SetDirection(gdUpLeft);
  Host.Gradient().SetCoarseness(4);
  Host.Gradient().SetStartColor(clBtnFace);
  Host.Gradient().SetEndColor(RGB(1, 2, 3));
  Host.Layer().Brush().SetColor(clBtnFace);
  Host.Layer().Pen().SetWidth(2);
  Host.Layer().SetImageMode(imProportionalCenter);
  Host.Layer().SetTransparent(true);
  Host.Layer().SetZoomable(false);
  const std::string Text = WriteComponent(Host);
  EXPECT_NE(Compact(Text).find("\"Direction\":\"gdUpLeft\""), std::string::npos) << Text;
  EXPECT_NE(Compact(Text).find("\"Direction\":\"sdTopLeft\""), std::string::npos) << Text;

  // The class is created from the name in the text; the cast confirms a TDecorationHost came back.
  std::unique_ptr<TComponent> Read = ReadComponent(Text);
  auto* Copy = dynamic_cast<TDecorationHost*>(Read.get());
  ASSERT_NE(Copy, nullptr);
  EXPECT_EQ(Copy->Shadow().Direction(), sdTopLeft);
  EXPECT_EQ(Copy->Shadow().Size(), 2);
  EXPECT_EQ(Copy->Shadow().Brush().Color(), clGray);
  EXPECT_FALSE(Copy->Shadow().Visible());
  EXPECT_EQ(Copy->Gradient().Direction(), gdUpLeft);
  EXPECT_EQ(Copy->Gradient().Coarseness(), 4);
  EXPECT_EQ(Copy->Gradient().StartColor(), clBtnFace);
  EXPECT_EQ(Copy->Gradient().EndColor(), RGB(1, 2, 3));
  EXPECT_EQ(Copy->Layer().Brush().Color(), clBtnFace);
  EXPECT_EQ(Copy->Layer().Pen().Width(), 2);
  EXPECT_EQ(Copy->Layer().ImageMode(), imProportionalCenter);
  EXPECT_TRUE(Copy->Layer().Transparent());
  EXPECT_FALSE(Copy->Layer().Zoomable());
  EXPECT_EQ(WriteComponent(*Copy), Text);
}

// The shadow's brush is black by default, so white differs and must be written and read back even
// though it matches a plain brush.
TEST(DecorationStream, AShadowBrushWithANewBrushsSettingsRoundTrips) {
  TDecorationHost Host;
  Host.Shadow().Brush().SetColor(clWhite); // a new brush's colour; the shadow's is black
  const std::unique_ptr<TComponent> Read = ReadComponent(WriteComponent(Host));
  auto* Copy = dynamic_cast<TDecorationHost*>(Read.get());
  ASSERT_NE(Copy, nullptr);
  EXPECT_EQ(Copy->Shadow().Brush().Color(), clWhite);
}

TEST(DecorationStream, ReadingACoarsenessBelowOneStoresOne) {
  TDecorationHost Host;
  // ReadComponentInto fills the existing host; the out-of-range -5 is raised to 1.
  ReadComponentInto(Host, R"({"Class": "TDecorationHost", "Gradient": {"Coarseness": -5}})");
  EXPECT_EQ(Host.Gradient().Coarseness(), 1);
}

} // namespace
} // namespace vx
