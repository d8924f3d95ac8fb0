#include "graphics/DeltaFont.h"

#include "platform/core/LifeGuard.h"
#include "platform/core/Published.h"

namespace vx {

// Sets one of the font's flags for its lifetime and clears it at the end, also when an
// exception passes, unless the font was destroyed meanwhile (then it touches nothing).
class TVXCustomDeltaFont::TScope {
public:
  TScope(TVXCustomDeltaFont& Font, bool& Flag) : FAlive(Font.FLifeWatch), FFlag(Flag) {
    FFlag = true;
  }
  ~TScope() {
    if (FAlive) FFlag = false;
  }
  TScope(const TScope&) = delete;
  TScope& operator=(const TScope&) = delete;

  bool Gone() const { return !FAlive; }

private:
  TLifeGuard FAlive;
  bool& FFlag;
};

TVXCustomDeltaFont::~TVXCustomDeltaFont() {
  FLifeWatch.EndAll();
}

void TVXCustomDeltaFont::UpdateDeltas(const TFont& Base) {
  if (FUpdating) return;
  TScope Updating(*this, FUpdating);
  TDeltaAttributes D;
  const TFontStyles Own = Style();
  const TFontStyles Other = Base.Style();
  const auto Differs = [&](TFontStyle S) { return Own.Contains(S) != Other.Contains(S); };
  if (Differs(fsBold)) D.Include(daBold);
  if (Differs(fsItalic)) D.Include(daItalic);
  if (Differs(fsStrikeOut)) D.Include(daStrikeOut);
  if (Differs(fsUnderline)) D.Include(daUnderline);
  if (Color() != Base.Color()) D.Include(daColor);
  if (Name() != Base.Name()) D.Include(daFace);
  if (Size() != Base.Size()) D.Include(daSize);
  FDeltas = D;
}

void TVXCustomDeltaFont::ApplyBaseFont(const TFont& Base) {
  if (FUpdating) return;
  TScope Updating(*this, FUpdating);
  // The new attributes are gathered in a copy and taken over in one step, so the owner
  // hears of the whole change once.
  TFont Next;
  Next.Assign(this);
  TFontStyles S = Style();
  const auto Take = [&](TDeltaAttribute A, TFontStyle F) {
    if (FDeltas.Contains(A)) return;
    if (Base.Style().Contains(F))
      S.Include(F);
    else
      S.Exclude(F);
  };
  Take(daBold, fsBold);
  Take(daItalic, fsItalic);
  Take(daStrikeOut, fsStrikeOut);
  Take(daUnderline, fsUnderline);
  Next.SetStyle(S);
  if (!FDeltas.Contains(daColor)) Next.SetColor(Base.Color());
  if (!FDeltas.Contains(daFace)) Next.SetName(Base.Name());
  if (!FDeltas.Contains(daSize)) Next.SetHeight(Base.Height());
  TFont::Assign(&Next); // Changed only fires OnChange while FUpdating is set
}

void TVXCustomDeltaFont::Assign(const TPersistent* Source) {
  if (const auto* D = dynamic_cast<const TVXCustomDeltaFont*>(Source)) FDeltas = D->FDeltas;
  TFont::Assign(Source);
}

void TVXCustomDeltaFont::Changed() {
  if (!FUpdating && !FAsking && FOnGetOriginalFont) {
    TFont* Base = nullptr;
    {
      TScope Asking(*this, FAsking);
      // A copy: the handler may replace itself.
      const TFontEvent Handler = FOnGetOriginalFont;
      Handler(this, Base);
      if (Asking.Gone()) return;
    }
    // The font is not its own base: comparing with itself would drop every delta.
    if (Base && Base != this) UpdateDeltas(*Base);
  }
  TFont::Changed();
}

VX_PUBLISHED(TVXCustomDeltaFont, TFont) {}

VX_PUBLISHED(TVXDeltaFont, TVXCustomDeltaFont) {
  P.Set("Deltas", &TVXDeltaFont::Deltas, &TVXDeltaFont::SetDeltas)
      .Stored(
          [](const TVXDeltaFont& F) { return !F.Deltas().Empty() || !F.InitialDeltas().Empty(); });
  P.Event("OnGetOriginalFont", &TVXDeltaFont::OnGetOriginalFont,
          &TVXDeltaFont::SetOnGetOriginalFont);
}

} // namespace vx
