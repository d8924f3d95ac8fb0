#pragma once
// Labels: a text with a font, an angle and an alignment that paints itself into a box.
// Every axis owns a TVXChartLabel as its title and a TVXChartLabelMetaData whose font,
// angle and alignment govern its value labels; the legend derives from the meta data.

#include "chart/ChartGraphic.h"
#include "graphics/DeltaFont.h"
#include "platform/core/Alignment.h"

#include <memory>
#include <string>

namespace vx {

class TVXCustomChartLabel : public TVXChartGraphic {
  VX_CLASS_NAME(TVXCustomChartLabel)
public:
  /// Centred, upright, no text, the default font in clBlack.
  TVXCustomChartLabel();
  ~TVXCustomChartLabel() override;

  /// Counter-clockwise turn of the text in degrees, stored modulo 360 (the remainder
  /// keeps the sign: 450 is 90, -90 stays, -2147483648 is -128).
  int Angle() const { return FAngle; }
  /// A new angle turns the font (SetFontAngle) and notifies once. Setting the stored angle
  /// again turns a font replaced in the meantime (when the angle is not 0); only the
  /// font's own change, if any, notifies then.
  void SetAngle(int Value);

  const std::string& Text() const { return FText; }
  /// Notifies on a change.
  virtual void SetText(const std::string& Value);
  /// The text painted; the base returns Text.
  virtual std::string GetText() const { return FText; }

  /// The font of the text (owned), following the panel's font through its deltas. Its
  /// changes notify the owner.
  TVXDeltaFont& Font() { return *FFont; }
  const TVXDeltaFont& Font() const { return *FFont; }
  /// Copies Value into the font (with its Deltas when Value is a delta font) and turns the
  /// copy to Angle: the orientation always matches Angle, also 0. The font's change event
  /// notifies, once.
  virtual void SetFont(const TFont& Value);

  /// Placement of the text in the box. Notifies on a change.
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment Value);

  /// From another label copies Alignment, Angle and Text, then the font through SetFont
  /// (so the copied angle turns it), then the inherited members; one notification.
  void Assign(const TPersistent* Source) override;
  /// Selects the font, measures the turned text (GetRotatedTextExtent) and places its box
  /// at the top-left (taLeftJustify), the top-right (taRightJustify) or the centre of Rect;
  /// then TextOut at the box's corner plus the offset. The brush is left alone: the caller
  /// decides whether the text has a background. The canvas keeps the font.
  void Draw(TCanvas& Canvas, const TRect& Rect) override;

protected:
  void SubObjectChanged(TObject* Sender) override;

private:
  std::unique_ptr<TVXDeltaFont> FFont;
  std::string FText;
  int FAngle = 0;
  TAlignment FAlignment = taCenter;
  bool FQuiet = false; // the font's changes are part of a change that notifies itself
};

/// The published label without text: Alignment, Font, Angle, Visible (the axis's value
/// labels; the legend derives from it).
class TVXChartLabelMetaData : public TVXCustomChartLabel {
  VX_CLASS_NAME(TVXChartLabelMetaData)
};

/// The published label with its text (an axis title).
class TVXChartLabel : public TVXChartLabelMetaData {
  VX_CLASS_NAME(TVXChartLabel)
};

/// The font as it is after a Font setter of a label or a header: Value copied over Font
/// (with its Deltas when Value is a delta font), turned to Angle by SetFontAngle, or with
/// orientation 0 when Angle is 0.
void AssignTurnedFont(TVXDeltaFont& Font, const TFont& Value, int Angle);

/// Angle modulo 360, the remainder keeping the sign of Angle.
constexpr int NormalizeAngle(int Angle) {
  return Angle % 360;
}

} // namespace vx
