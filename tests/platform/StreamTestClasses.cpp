/*
 * Implements the shared streaming test classes. One process-wide TCounters is updated by
 * TTestPanel and TTestChart when they are built, destroyed and loaded. TTestChart holds a
 * non-owning panel pointer that free notification keeps valid, and at Loaded it records what that
 * pointer was. The VX_PUBLISHED blocks list the stored properties of these classes and of
 * TTestFont, TTestPoint and TTestPoints. Two of those properties are written only under a
 * condition.
 */
#include "tests/platform/StreamTestClasses.h"

#include "platform/core/Exceptions.h"

namespace vx::streamtest {

// A single instance for the whole process, built on first call, so counts keep adding up across
// every test that uses it.
TCounters& Counters() {
  static TCounters C;
  return C;
}

// Created only ever rises, while Live is undone by the destructor, so Live counts panels and
// charts not yet destroyed.
TTestPanel::TTestPanel(TComponent* Owner) : TComponent(Owner) {
  ++Counters().Live;
  ++Counters().Created;
}

TTestPanel::~TTestPanel() {
  --Counters().Live;
}

// Appending the name keeps the order in which components finished loading.
void TTestPanel::Loaded() {
  TComponent::Loaded();
  Counters().Loaded.push_back(Name());
}

TTestChart::TTestChart(TComponent* Owner) : TComponent(Owner) {
  ++Counters().Live;
  ++Counters().Created;
}

TTestChart::~TTestChart() {
  // The link is dropped first so the panel cannot notify a chart that is being destroyed.
  SetPanel(nullptr);
  --Counters().Live;
}

void TTestChart::SetPanel(TTestPanel* V) {
  if (V == FPanel) return;
  if (FPanel) FPanel->RemoveFreeNotification(this);
  FPanel = V;
  if (FPanel) FPanel->FreeNotification(this);
}

void TTestChart::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FPanel) FPanel = nullptr;
}

// PanelAtLoaded keeps FPanel as it was when Loaded ran.
void TTestChart::Loaded() {
  TComponent::Loaded();
  PanelAtLoaded = FPanel;
  Counters().Loaded.push_back(Name());
}

VX_PUBLISHED(TTestFont, TPersistent) {
  P.Int("Size", &TTestFont::Size, &TTestFont::SetSize, 8);
  P.String("Name", &TTestFont::Name, &TTestFont::SetName, "Arial");
  P.Color("Color", &TTestFont::Color, &TTestFont::SetColor, 0);
}

VX_PUBLISHED(TTestPoint, TCollectionItem) {
  P.Double("X", &TTestPoint::X, &TTestPoint::SetX);
  P.String("Caption", &TTestPoint::Caption, &TTestPoint::SetCaption, "");
  P.Enum("Mark", &TTestPoint::Mark, &TTestPoint::SetMark, mkCircle);
}

VX_PUBLISHED(TTestPoints, TOwnedCollection) {
  P.Int("Limit", &TTestPoints::Limit, &TTestPoints::SetLimit, 0);
}

VX_PUBLISHED(TTestPanel, TComponent) {
  P.Object("Font", &TTestPanel::Font);
  P.String("Caption", &TTestPanel::Caption, &TTestPanel::SetCaption, "");
  P.Int("Width", &TTestPanel::Width, &TTestPanel::SetWidth, 100);
  P.Int("Alpha", &TTestPanel::Alpha, &TTestPanel::SetAlpha, 255);
  P.Enum("Shade", &TTestPanel::Shade, &TTestPanel::SetShade, shMedium);
  P.Set("Marks", &TTestPanel::Marks, &TTestPanel::SetMarks, TMarks{mkCircle});
  P.Color("Color", &TTestPanel::Color, &TTestPanel::SetColor, 0xFFFFFF);
  P.Double("Ratio", &TTestPanel::Ratio, &TTestPanel::SetRatio, 1.0);
  P.Bool("Visible", &TTestPanel::Visible, &TTestPanel::SetVisible, true);
  P.Strings("Lines", &TTestPanel::Lines);
  P.Event("OnChange", &TTestPanel::OnChange, &TTestPanel::SetOnChange);
}

VX_PUBLISHED(TTestChart, TComponent) {
  P.Component("Panel", &TTestChart::Panel, &TTestChart::SetPanel);
  P.Bool("Preview", &TTestChart::Preview, &TTestChart::SetPreview, false);
  // Points is written only when Preview is false, and the Secret property below is written only
  // when Secret is 0 or more, so -1 is left out.
  P.Collection("Points", &TTestChart::Points).Stored([](const TTestChart& C) {
    return !C.Preview();
  });
  P.Double("Value", &TTestChart::Value, &TTestChart::SetValue);
  P.Event("OnClick", &TTestChart::OnClick, &TTestChart::SetOnClick);
  // A custom stored property: no getter or setter of its own, written only when set.
  P.Int(
       "Secret", [](const TTestChart& C) { return C.Secret; },
       [](TTestChart& C, int V) { C.Secret = V; })
      .Stored([](const TTestChart& C) { return C.Secret >= 0; });
}

} // namespace vx::streamtest
