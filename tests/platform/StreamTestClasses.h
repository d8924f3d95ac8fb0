/*
 * Declares the component family that the streaming tests write and read. TTestPanel carries one
 * published property of each kind: integer, byte, enumeration, set, colour, double, boolean,
 * string list, nested font and event. TTestChart holds a plain, unowned pointer to a panel and
 * owns a collection of TTestPoint items. The shared counters let a test see how many components a
 * read created and how many are still alive.
 */
#pragma once
// A small component family that uses every kind of published property; shared by the
// streaming tests and the reader's fuzz target (tests/support/DescriptionCheck.h).

#include "platform/core/Collection.h"
#include "platform/core/Component.h"
#include "platform/core/Published.h"
#include "platform/core/Strings.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace vx::streamtest {

// A description holds these names rather than numbers: shDark is written as "shDark", and an
// unlisted name such as shPurple is refused.
enum TShade : std::uint8_t { shLight, shMedium, shDark };
VX_ENUM_NAMES(TShade, "shLight", "shMedium", "shDark")
enum TMark : std::uint8_t { mkCircle, mkSquare, mkCross };
// A TMarks set is written as an array of these names, and reading refuses a name that is not
// listed here.
VX_ENUM_NAMES(TMark, "mkCircle", "mkSquare", "mkCross")
using TMarks = TSet<TMark>;
using TColorValue = std::int32_t;

/// Counts live test components, so a test can see that a failed read left nothing.
struct TCounters {
  // The tests expect Live to be 0 after every refused read, and Created to be 0 when a description
  // is refused before any component is built.
  int Live = 0;
  int Created = 0;
  // Component names in the order their Loaded ran; the reader test expects the owner first, then
  // its children in description order.
  std::vector<std::string> Loaded;
};
// One instance is shared by all tests, and the fixture's SetUp resets it by assigning TCounters{}.
TCounters& Counters();

class TTestFont : public TPersistent {
  VX_CLASS_NAME(TTestFont)
public:
  int Size() const { return FSize; }
  void SetSize(int V) { FSize = V; }
  const std::string& Name() const { return FName; }
  void SetName(const std::string& V) { FName = V; }
  TColorValue Color() const { return FColor; }
  void SetColor(TColorValue V) { FColor = V; }

private:
  // The defaults decide what the writer leaves out; a refused ReadComponentInto must leave Size at
  // 8.
  int FSize = 8;
  std::string FName = "Arial";
  TColorValue FColor = 0;
};

class TTestPoint : public TCollectionItem {
  VX_CLASS_NAME(TTestPoint)
public:
  double X() const { return FX; }
  void SetX(double V) { FX = V; }
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& V) { FCaption = V; }
  TMark Mark() const { return FMark; }
  void SetMark(TMark V) { FMark = V; }

private:
  double FX = 0;
  std::string FCaption;
  TMark FMark = mkCircle;
};

class TTestPoints : public TOwnedCollection {
  VX_CLASS_NAME(TTestPoints)
public:
  // Passing TTestPoint as the item class makes Add() create TTestPoint items, which is what makes
  // the static_casts in Point and AddPoint valid.
  explicit TTestPoints(TPersistent* Owner) : TOwnedCollection(Owner, ItemClassOf<TTestPoint>()) {}
  TTestPoint* Point(int I) const { return static_cast<TTestPoint*>(Items(I)); }
  TTestPoint* AddPoint(double X) {
    auto* P = static_cast<TTestPoint*>(Add());
    P->SetX(X);
    return P;
  }
  // The refused cases show that points may be given either as an array or as an object with Limit
  // and Items.
  int Limit() const { return FLimit; }
  void SetLimit(int V) { FLimit = V; }

private:
  int FLimit = 0;
};

class TTestPanel : public TComponent {
  VX_CLASS_NAME(TTestPanel)
public:
  explicit TTestPanel(TComponent* Owner = nullptr);
  ~TTestPanel() override;

  TTestFont* Font() const { return FFont.get(); }
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& V) { FCaption = V; }
  int Width() const { return FWidth; }
  void SetWidth(int V) { FWidth = V; }
  std::uint8_t Alpha() const { return FAlpha; }
  void SetAlpha(std::uint8_t V) { FAlpha = V; }
  TShade Shade() const { return FShade; }
  void SetShade(TShade V) { FShade = V; }
  TMarks Marks() const { return FMarks; }
  void SetMarks(TMarks V) { FMarks = V; }
  TColorValue Color() const { return FColor; }
  void SetColor(TColorValue V) { FColor = V; }
  double Ratio() const { return FRatio; }
  void SetRatio(double V) { FRatio = V; }
  bool Visible() const { return FVisible; }
  void SetVisible(bool V) { FVisible = V; }
  TStringList* Lines() const { return FLines.get(); }
  const TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent V) { FOnChange = std::move(V); }
  /// Whether csLoading was set when AfterConstruction ran.
  bool LoadingWhenInitialised = false;

protected:
  // This records csLoading at construction time; the reader test expects true, so reading sets
  // csLoading before AfterConstruction runs.
  void AfterConstruction() override {
    LoadingWhenInitialised = ComponentState().Contains(csLoading);
  }
  void Loaded() override;

private:
  // The font has no setter, so a reader must fill the existing object from a nested description.
  std::unique_ptr<TTestFont> FFont = std::make_unique<TTestFont>();
  std::unique_ptr<TStringList> FLines = std::make_unique<TStringList>();
  std::string FCaption;
  int FWidth = 100;
  // One byte wide, so a read value must lie in 0..255: both 256 and -1 are refused.
  std::uint8_t FAlpha = 255;
  TShade FShade = shMedium;
  // The set defaults to {mkCircle}, not to the empty set.
  TMarks FMarks{mkCircle};
  TColorValue FColor = 0xFFFFFF;
  double FRatio = 1.0;
  bool FVisible = true;
  TNotifyEvent FOnChange;
};

using TClickEvent = std::function<void(TObject* Sender, int X, int Y)>;

class TTestChart : public TComponent {
  VX_CLASS_NAME(TTestChart)
public:
  explicit TTestChart(TComponent* Owner = nullptr);
  ~TTestChart() override;

  TTestPanel* Panel() const { return FPanel; }
  void SetPanel(TTestPanel* V);
  TTestPoints* Points() const { return FPoints.get(); }
  bool Preview() const { return FPreview; }
  void SetPreview(bool V) { FPreview = V; }
  double Value() const { return FValue; }
  void SetValue(double V) { FValue = V; }
  const TClickEvent& OnClick() const { return FOnClick; }
  void SetOnClick(TClickEvent V) { FOnClick = std::move(V); }
  /// Not a property of its own: stored through a custom stored property "Secret".
  int Secret = -1;
  /// The panel reference as Loaded saw it.
  TTestPanel* PanelAtLoaded = nullptr;

protected:
  // When the referenced panel is deleted, the reader test expects Panel() to become null.
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void Loaded() override;

private:
  // The chart does not own this panel: a description stores it by name, and a reader resolves that
  // name in the tree.
  TTestPanel* FPanel = nullptr;
  // The chart is passed as owner of its own points collection.
  std::unique_ptr<TTestPoints> FPoints = std::make_unique<TTestPoints>(this);
  bool FPreview = false;
  double FValue = 0;
  TClickEvent FOnClick;
};

} // namespace vx::streamtest
