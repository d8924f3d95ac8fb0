#pragma once
// A font that follows a base font (the panel's) except in the attributes where it was set
// apart from it, its deltas. Header, footer, legend and the axis labels and titles use it,
// so a header made bold stays bold when the application changes the panel's font.

#include "platform/core/GraphicsObjects.h"
#include "platform/core/LifeGuard.h"
#include "platform/core/Published.h"
#include "platform/core/Set.h"

#include <cstdint>
#include <functional>

namespace vx {

enum TDeltaAttribute : std::uint8_t {
  daBold,      ///< fsBold in Style
  daColor,     ///< Color
  daFace,      ///< Name
  daItalic,    ///< fsItalic in Style
  daSize,      ///< Size (the Height that carries it)
  daStrikeOut, ///< fsStrikeOut in Style
  daUnderline  ///< fsUnderline in Style
};
VX_ENUM_NAMES(TDeltaAttribute, "daBold", "daColor", "daFace", "daItalic", "daSize", "daStrikeOut",
              "daUnderline")
using TDeltaAttributes = TSet<TDeltaAttribute>;

/// Asks for the base font of Sender: the handler sets Font (which starts as nullptr) to it,
/// or leaves it nullptr.
using TFontEvent = std::function<void(TObject* Sender, TFont*& Font)>;

class TVXCustomDeltaFont : public TFont {
  VX_CLASS_NAME(TVXCustomDeltaFont)
public:
  TVXCustomDeltaFont() = default;
  ~TVXCustomDeltaFont() override;

  /// The attributes that differ from the base font.
  TDeltaAttributes Deltas() const { return FDeltas; }
  /// Stores the set and does nothing else: no attribute changes, no OnChange.
  void SetDeltas(TDeltaAttributes Value) { FDeltas = Value; }

  /// The set the owner gives the font at construction (header and footer: [daColor]).
  /// While it is not empty, Deltas is stored even when empty, so a font emptied to follow
  /// the base font in everything keeps that in a stored description.
  TDeltaAttributes InitialDeltas() const { return FInitialDeltas; }
  void SetInitialDeltas(TDeltaAttributes Value) { FInitialDeltas = Value; }

  /// Asked for the base font whenever the font changes; the answer, when there is one,
  /// recomputes Deltas at once. Without a handler a direct change records no delta: the
  /// owner (or the application) calls UpdateDeltas. A handler that changes this font
  /// or returns it causes no second question: the font asks at most once per change.
  const TFontEvent& OnGetOriginalFont() const { return FOnGetOriginalFont; }
  void SetOnGetOriginalFont(TFontEvent Handler) { FOnGetOriginalFont = std::move(Handler); }

  /// Recomputes Deltas by comparing this font with Base: a style flag, the colour, the
  /// face name (case-sensitive) or the size in points that differ. Nothing while the font
  /// is already computing or applying deltas.
  virtual void UpdateDeltas(const TFont& Base);
  /// Takes over from Base every attribute that is not a delta: the four style flags,
  /// colour, face and size (as Base's Height, which carries the size, so a base sized in
  /// pixels is followed exactly). Pitch, character set and orientation stay. One OnChange
  /// when anything changed; Deltas is not recomputed.
  virtual void ApplyBaseFont(const TFont& Base);

  /// Copies every attribute of another font; from another delta font also its Deltas.
  void Assign(const TPersistent* Source) override;

protected:
  /// Asks OnGetOriginalFont (unless deltas are being computed or applied, or the font is
  /// already asking) and updates the deltas against the answer; then OnChange.
  void Changed() override;

private:
  class TScope;

  TDeltaAttributes FDeltas;
  TDeltaAttributes FInitialDeltas;
  TFontEvent FOnGetOriginalFont;
  bool FUpdating = false;
  bool FAsking = false;
  // Ended by the destructor, so that a scope in progress whose handler freed the font
  // does not touch it afterwards.
  TLifeWatch FLifeWatch;
};

/// The published delta font: the font's properties, Deltas and OnGetOriginalFont.
class TVXDeltaFont : public TVXCustomDeltaFont {
  VX_CLASS_NAME(TVXDeltaFont)
};

} // namespace vx
