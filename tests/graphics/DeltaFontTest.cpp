/*
 * Tests for TVXDeltaFont, a font that records as deltas the attributes in which it differs from a
 * base font. UpdateDeltas computes the deltas against a given base. ApplyBaseFont copies every
 * non-delta attribute from the base and raises OnChange at most once. A direct change asks
 * OnGetOriginalFont for the base and updates the deltas before OnChange runs. Further cases cover
 * exceptions, a handler that frees the font, Assign, and the published properties.
 */
#include "graphics/DeltaFont.h"

#include "platform/core/Published.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vx {
namespace {

// Turns a set into a readable list like "[daBold,daSize]" so that a failure shows names instead of
// bits. It walks the enum's names by ordinal.
std::string Names(TDeltaAttributes D) {
  std::string S;
  const TEnumInfo& Info = EnumInfoOf(daBold);
  for (std::size_t I = 0; I < Info.Names.size(); ++I)
    if (D.Contains(TDeltaAttribute(I))) S += std::string(S.empty() ? "" : ",") + Info.Names[I];
  return "[" + S + "]";
}

// The names are in alphabetical order, and each bit is 1 shifted by the ordinal: daColor at 1
// gives 2, daSize at 4 gives 16, daUnderline at 6 gives 64.
TEST(DeltaFont, AttributesHaveTheirOrdinalsAndNames) {
  const TEnumInfo& Info = EnumInfoOf(daBold);
  const std::vector<std::string> Expected{"daBold", "daColor",     "daFace",     "daItalic",
                                          "daSize", "daStrikeOut", "daUnderline"};
  ASSERT_EQ(Info.Names.size(), Expected.size());
  for (std::size_t I = 0; I < Expected.size(); ++I)
    EXPECT_EQ(Info.Names[I], Expected[I]);
  EXPECT_EQ((TDeltaAttributes{daColor}).ToBits(), 2u);
  EXPECT_EQ((TDeltaAttributes{daSize, daUnderline}).ToBits(), 16u + 64u);
}

// Each case starts with a copy of a -15 pixel base and with stale deltas, then applies one change.
// UpdateDeltas must give exactly the expected set, so an unchanged font ends with no deltas at
// all.
TEST(DeltaFont, UpdateDeltasRecordsEveryAttributeThatDiffers) {
  const struct {
    const char* Name;
    std::function<void(TFont&)> Change;
    TDeltaAttributes Expected;
  } Cases[] = {
      {"nothing", [](TFont&) {}, {}},
      {"bold", [](TFont& F) { F.SetStyle({fsBold}); }, {daBold}},
      {"italic and underline",
       [](TFont& F) {
         F.SetStyle({fsItalic, fsUnderline});
       },
       {daItalic, daUnderline}},
      {"strike-out", [](TFont& F) { F.SetStyle({fsStrikeOut}); }, {daStrikeOut}},
      {"colour", [](TFont& F) { F.SetColor(clBlue); }, {daColor}},
      {"face", [](TFont& F) { F.SetName("Arial"); }, {daFace}},
      {"size", [](TFont& F) { F.SetSize(12); }, {daSize}},
      // Decided in points: -14 and -15 pixels are both 11 points.
      {"pixels within one point", [](TFont& F) { F.SetHeight(-14); }, {}},
      // Pitch, character set and orientation are no attributes of a delta.
      {"pitch, charset, orientation",
       [](TFont& F) {
         F.SetPitch(fpFixed);
         F.SetCharset(0);
         F.SetOrientation(900);
       },
       {}},
      {"everything",
       [](TFont& F) {
         F.SetStyle({fsBold, fsItalic, fsUnderline, fsStrikeOut});
         F.SetColor(clRed);
         F.SetName("Arial");
         F.SetSize(20);
       },
       {daBold, daColor, daFace, daItalic, daSize, daStrikeOut, daUnderline}},
  };
  for (const auto& C : Cases) {
    TFont Base;
    Base.SetHeight(-15);
    TVXDeltaFont F;
    F.Assign(&Base);
    F.SetDeltas({daBold, daFace}); // replaced, not added to
    C.Change(F);
    F.UpdateDeltas(Base);
    EXPECT_EQ(Names(F.Deltas()), Names(C.Expected)) << C.Name;
  }
}

// The face comparison is case-sensitive: "Arial" against "arial" counts as a delta.
TEST(DeltaFont, FaceNamesDifferingOnlyInCaseAreADelta) {
  TFont Base;
  Base.SetName("Arial");
  TVXDeltaFont F;
  F.Assign(&Base);
  F.SetName("arial");
  F.UpdateDeltas(Base);
  EXPECT_EQ(F.Deltas(), TDeltaAttributes{daFace});
}

// Each case starts with a font that differs from Base in every tested attribute. Afterwards, only
// the delta attributes may keep the font's own values.
TEST(DeltaFont, ApplyBaseFontTakesOverEveryAttributeThatIsNoDelta) {
  TFont Base;
  Base.SetName("Arial");
  Base.SetHeight(-14); // pixels: taken over exactly, not through its 11 points (-15)
  Base.SetStyle({fsBold, fsUnderline});
  Base.SetColor(clGreen);
  Base.SetPitch(fpFixed);
  Base.SetCharset(0);
  Base.SetOrientation(450);
  const struct {
    TDeltaAttributes Deltas;
    const char* Name;
    int Height;
    TFontStyles Style;
    TColor Color;
  } Cases[] = {
      {{}, "Arial", -14, {fsBold, fsUnderline}, clGreen},
      {{daColor}, "Arial", -14, {fsBold, fsUnderline}, clBlue},
      {{daFace, daSize}, "Courier New", -20, {fsBold, fsUnderline}, clGreen},
      {{daBold, daItalic}, "Arial", -14, {fsItalic, fsUnderline}, clGreen},
      {{daUnderline, daStrikeOut}, "Arial", -14, {fsBold, fsStrikeOut}, clGreen},
      {{daBold, daColor, daFace, daItalic, daSize, daStrikeOut, daUnderline},
       "Courier New",
       -20,
       {fsItalic, fsStrikeOut},
       clBlue},
  };
  for (const auto& C : Cases) {
    TVXDeltaFont F;
    F.SetName("Courier New");
    F.SetHeight(-20);
    F.SetStyle({fsItalic, fsStrikeOut});
    F.SetColor(clBlue);
    F.SetOrientation(900);
    F.SetDeltas(C.Deltas);
    int Changes = 0;
    // Counts OnChange calls so the test can check that one call covers the whole change.
    F.SetOnChange([&](TObject*) { ++Changes; });
    F.ApplyBaseFont(Base);
    const std::string Why = Names(C.Deltas);
    EXPECT_EQ(F.Name(), C.Name) << Why;
    EXPECT_EQ(F.Height(), C.Height) << Why;
    EXPECT_EQ(F.Style(), C.Style) << Why;
    EXPECT_EQ(F.Color(), C.Color) << Why;
    // Never taken over: pitch, character set, and the turn of the font's own text.
    EXPECT_EQ(F.Pitch(), fpDefault) << Why;
    EXPECT_EQ(F.Charset(), DEFAULT_CHARSET) << Why;
    EXPECT_EQ(F.Orientation(), 900) << Why;
    // The deltas stay, and the owner hears of the whole change once (or not at all).
    EXPECT_EQ(F.Deltas(), C.Deltas) << Why;
    // 127 is all seven bits: when every attribute is a delta, nothing is taken over and no change
    // is reported.
    EXPECT_EQ(Changes, C.Deltas.ToBits() == 127u ? 0 : 1) << Why;
  }
}

// After the panel font changes, a header with only a colour delta follows the panel's face, size
// and style but keeps its own blue.
TEST(DeltaFont, ColourDeltaKeepsItsColourWhenThePanelFontChanges) {
  TFont Panel;
  TVXDeltaFont Header;
  Header.Assign(&Panel);
  Header.SetColor(clBlue);
  Header.UpdateDeltas(Panel);
  ASSERT_EQ(Header.Deltas(), TDeltaAttributes{daColor});
  Panel.SetName("Arial");
  Panel.SetSize(12);
  Panel.SetStyle({fsBold});
  Header.ApplyBaseFont(Panel);
  EXPECT_EQ(Header.Name(), "Arial");
  EXPECT_EQ(Header.Size(), 12);
  EXPECT_EQ(Header.Style(), TFontStyles{fsBold});
  EXPECT_EQ(Header.Color(), clBlue);
}

// 11 is the default height of a fresh font; the check shows that SetDeltas left it alone.
TEST(DeltaFont, SettingDeltasChangesNothingAndSendsNothing) {
  TVXDeltaFont F;
  int Changes = 0;
  F.SetOnChange([&](TObject*) { ++Changes; });
  F.SetDeltas({daBold, daSize});
  EXPECT_EQ(F.Deltas(), (TDeltaAttributes{daBold, daSize}));
  EXPECT_EQ(F.Style(), TFontStyles{});
  EXPECT_EQ(F.Height(), -11);
  EXPECT_EQ(Changes, 0);
}

// Without an OnGetOriginalFont handler there is no base to compare against, so a direct change
// records nothing.
TEST(DeltaFont, DirectChangesRecordNoDeltaWithoutAHandler) {
  TVXDeltaFont F;
  F.SetStyle({fsItalic});
  EXPECT_TRUE(F.Deltas().Empty());
}

// The handler receives the font itself as Sender and a null Base to fill in. The deltas are
// computed against that base before OnChange runs.
TEST(DeltaFont, HandlerReturningTheBaseRecordsAChangeAtOnce) {
  TFont Panel;
  TVXDeltaFont F;
  F.Assign(&Panel);
  int Asked = 0;
  TObject* Sender = nullptr;
  F.SetOnGetOriginalFont([&](TObject* S, TFont*& Base) {
    ++Asked;
    Sender = S;
    EXPECT_EQ(Base, nullptr);
    Base = &Panel;
  });
  int Changes = 0;
  F.SetOnChange([&](TObject*) {
    ++Changes;
    // The deltas are up to date when the owner hears of the change.
    EXPECT_EQ(F.Deltas(), TDeltaAttributes{daItalic});
  });
  F.SetStyle({fsItalic});
  EXPECT_EQ(F.Deltas(), TDeltaAttributes{daItalic});
  EXPECT_EQ(Sender, &F);
  EXPECT_EQ(Asked, 1);
  EXPECT_EQ(Changes, 1);
  // A handler that gives no font leaves the deltas alone.
  F.SetOnGetOriginalFont([](TObject*, TFont*&) {});
  F.SetStyle({});
  EXPECT_EQ(F.Deltas(), TDeltaAttributes{daItalic});
}

// A handler that changes the font while it is being asked still gets asked only once. Its own
// colour change ends up in the deltas along with the italic.
TEST(DeltaFont, HandlerThatChangesOrReturnsTheFontAsksOnlyOnce) {
  TFont Panel;
  const struct {
    const char* Name;
    std::function<void(TVXDeltaFont&, TFont*&)> Handler;
    TDeltaAttributes Expected;
  } Cases[] = {
      // Changes the font it is asked about, then answers with the panel's font.
      {"changes the font",
       [&Panel](TVXDeltaFont& F, TFont*& Base) {
         F.SetColor(clRed);
         Base = &Panel;
       },
       {daColor, daItalic}},
      // A font is not its own base: the deltas are kept, not emptied.
      {"returns the font", [](TVXDeltaFont& F, TFont*& Base) { Base = &F; }, {daSize}},
  };
  for (const auto& C : Cases) {
    TVXDeltaFont F;
    F.SetDeltas({daSize});
    int Asked = 0;
    F.SetOnGetOriginalFont([&](TObject*, TFont*& Base) {
      ++Asked;
      C.Handler(F, Base);
    });
    F.SetStyle({fsItalic});
    EXPECT_EQ(Asked, 1) << C.Name;
    EXPECT_EQ(Names(F.Deltas()), Names(C.Expected)) << C.Name;
  }
}

// An exception from OnChange passes out of ApplyBaseFont after the colour was already taken over.
// The calls that follow show that no internal guard stays set.
TEST(DeltaFont, FlagsAreClearedWhenAnExceptionPasses) {
  TFont Panel;
  TVXDeltaFont F;
  bool Throw = true;
  F.SetOnChange([&](TObject*) {
    if (Throw) throw std::runtime_error("owner failed");
  });
  Panel.SetColor(clRed);
  EXPECT_THROW(F.ApplyBaseFont(Panel), std::runtime_error);
  EXPECT_EQ(F.Color(), clRed);
  // Neither computing nor applying is blocked afterwards.
  Throw = false;
  Panel.SetColor(clLime);
  F.ApplyBaseFont(Panel);
  EXPECT_EQ(F.Color(), clLime);
  F.SetColor(clBlue);
  F.UpdateDeltas(Panel);
  EXPECT_EQ(F.Deltas(), TDeltaAttributes{daColor});

  // A throwing handler does not leave the font unable to ask again.
  int Asked = 0;
  // The first query throws and the second succeeds, so Asked reaches 2. The later SetStyle({})
  // leaves only the earlier colour delta.
  F.SetOnGetOriginalFont([&](TObject*, TFont*& Base) {
    if (++Asked == 1) throw std::runtime_error("handler failed");
    Base = &Panel;
  });
  EXPECT_THROW(F.SetStyle({fsBold}), std::runtime_error);
  F.SetStyle({});
  EXPECT_EQ(Asked, 2);
  EXPECT_EQ(F.Deltas(), TDeltaAttributes{daColor});
}

// Both handlers delete their sender. F is deleted inside the original-font query, so its OnChange
// must not run. G is deleted inside OnChange.
TEST(DeltaFont, HandlerMayFreeTheFont) {
  // Under the sanitizers this shows that nothing touches the font afterwards.
  auto* F = new TVXDeltaFont;
  bool Changed = false;
  F->SetOnChange([&](TObject*) { Changed = true; });
  F->SetOnGetOriginalFont([](TObject* Sender, TFont*&) { delete Sender; });
  F->SetColor(clRed);
  EXPECT_FALSE(Changed);

  TFont Panel;
  Panel.SetColor(clRed);
  auto* G = new TVXDeltaFont;
  G->SetOnChange([](TObject* Sender) { delete Sender; });
  G->ApplyBaseFont(Panel);
}

// Assigning from a plain TFont copies the font attributes but keeps the deltas. Assigning from
// another delta font copies its deltas as well.
TEST(DeltaFont, AssignCopiesDeltasOnlyFromAnotherDeltaFont) {
  TVXDeltaFont Source;
  Source.SetName("Arial");
  Source.SetDeltas({daBold, daFace});
  TVXDeltaFont F;
  F.SetDeltas({daColor});
  TFont Plain;
  Plain.SetName("Courier New");
  F.Assign(&Plain);
  EXPECT_EQ(F.Deltas(), TDeltaAttributes{daColor});
  EXPECT_EQ(F.Name(), "Courier New");
  F.Assign(&Source);
  EXPECT_EQ(F.Deltas(), (TDeltaAttributes{daBold, daFace}));
  EXPECT_EQ(F.Name(), "Arial");
}

// The font's own properties are published in alphabetical order, followed by Deltas and the
// handler.
TEST(DeltaFont, PublishesDeltasAndTheHandlerAfterTheFontsProperties) {
  const TClassInfo* Info = FindClassInfo("TVXDeltaFont");
  ASSERT_NE(Info, nullptr);
  std::vector<std::string> Names;
  for (const TPropInfo* P : Info->Props)
    Names.push_back(P->Name);
  const std::vector<std::string> Expected{"Charset", "Color",       "Height",
                                          "Name",    "Orientation", "Pitch",
                                          "Style",   "Deltas",      "OnGetOriginalFont"};
  EXPECT_EQ(Names, Expected);
  const TPropInfo* Deltas = Info->FindProp("Deltas");
  ASSERT_NE(Deltas, nullptr);
  ASSERT_TRUE(Deltas->Stored);
  TVXDeltaFont F;
  // Stored is a predicate on each object: false for empty deltas on a fresh font, true for bold,
  // and true again for empty deltas once the initial deltas hold colour.
  EXPECT_FALSE(Deltas->Stored(F)); // empty: no entry
  F.SetDeltas({daBold});
  EXPECT_TRUE(Deltas->Stored(F));
  F.SetDeltas({});
  F.SetInitialDeltas({daColor}); // an owner that starts it with deltas
  EXPECT_TRUE(Deltas->Stored(F));
}

} // namespace
} // namespace vx
