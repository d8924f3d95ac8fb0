#pragma once
// The header and the footer of the panel: a band of fixed height at the top or the bottom
// with a text, a font that follows the panel's font, a background picture and a brush.

#include "chart/ImageArea.h"
#include "graphics/DeltaFont.h"
#include "platform/core/Alignment.h"

#include <memory>
#include <string>

namespace vx {

class TVXCustomChartPanel;

class TVXChartHeader : public TVXChartImageArea {
  VX_CLASS_NAME(TVXChartHeader)
public:
  /// A header (AIsHeader) or a footer. Height 24 (three times the 8-point size of a new
  /// font), centred, upright, [ioStretch], clear brush. The font is a copy of the panel's
  /// font (when a panel is given) in clBlue for the header and clRed for the footer, its
  /// Deltas computed against the panel's font ([daColor]). The panel sets Text.
  explicit TVXChartHeader(TVXCustomChartPanel* APanel = nullptr, bool AIsHeader = true);
  ~TVXChartHeader() override;

  /// True for the header, false for the footer.
  bool IsHeader() const { return FIsHeader; }

  /// Horizontal placement of the text. Notifies on a change.
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment Value);
  /// Turn of the text in degrees, stored modulo 360 (the remainder keeps the sign). A new
  /// angle turns the font and notifies once.
  int Angle() const { return FAngle; }
  void SetAngle(int Value);
  const std::string& Text() const { return FText; }
  void SetText(const std::string& Value);
  /// The font (owned); its changes notify.
  TVXDeltaFont& Font() { return *FFont; }
  const TVXDeltaFont& Font() const { return *FFont; }
  /// Copies Value into the font (with its Deltas when Value is a delta font), turned to
  /// Angle (orientation 0 for Angle 0).
  void SetFont(const TFont& Value);
  /// Height of the band in pixels: never below 0, nor below a positive font Height (a
  /// cell height). A value corrected to the stored one sends nothing.
  int Height() const { return FHeight; }
  void SetHeight(int Value);
  /// Kept and copied; layout and painting do not use it.
  int Width() const { return FWidth; }
  void SetWidth(int Value);

  /// Keeps rival options apart: the options that Value adds to the stored set, taken in
  /// the order ioCenter, ioTiled, ioStretch, ioProportional and each only while the
  /// earlier rules left it in the set, remove their rivals (ioCenter: ioStretch and
  /// ioTiled; ioTiled: ioCenter and ioStretch; ioStretch: ioCenter, ioProportional and
  /// ioTiled; ioProportional: ioStretch). ioTransparent combines with everything. A result
  /// equal to the stored set sends nothing.
  void SetImageOptions(TImageOptions Value) override;

  /// From another header copies Angle, Text, Alignment, Height and Width and the font
  /// (turned to the copied angle), then the image area's members.
  void Assign(const TPersistent* Source) override;
  /// The band (Rect's top Height pixels for the header, its bottom Height pixels for the
  /// footer, edges saturated at the int range), the picture into it (clipped to it within
  /// the clip in force, which is restored), then the text clipped to it with TextRect (a
  /// brush other than bsClear fills the band first). The
  /// text is placed by its upright extent; an Angle whose remainder modulo 180 lies in
  /// 46..134 counts as turned, which moves a left-justified text to the band's bottom.
  void Draw(TCanvas& Canvas, const TRect& Rect) override;
  /// The band of Draw for Rect.
  TRect BandRect(const TRect& Rect) const;

protected:
  void SubObjectChanged(TObject* Sender) override;

private:
  std::unique_ptr<TVXDeltaFont> FFont;
  std::string FText;
  int FAngle = 0;
  int FHeight = 0;
  int FWidth = 0;
  TAlignment FAlignment = taCenter;
  bool FIsHeader;
  bool FQuiet = false;
};

} // namespace vx
