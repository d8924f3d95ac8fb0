// Graph charts: links with their targets and pens, nodes with levels and links, the node
// collection that relays link events to the chart and resolves stored link targets, and
// the drawing of nodes with their arrows. The layout is in GraphChartLayout.cpp.

#include "charts/GraphChart.h"

#include "chart/Axis.h"
#include "chart/AxisScale.h"
#include "platform/core/Exceptions.h"
#include "platform/core/LifeGuard.h"
#include "platform/core/Property.h"
#include "platform/core/Published.h"
#include "platform/core/UpdateGuard.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace vx {

// ---------------------------------------------------------------- TVXGraphChartLink

TVXGraphChartLink::TVXGraphChartLink() {
  Init(nullptr);
}

TVXGraphChartLink::TVXGraphChartLink(TCollection* Collection) : TGCollectionItem(Collection) {
  Init(Collection);
}

// Creates the pen and, when the link sits in a node's links collection, copies that node's pen
// into it. The change handler is hooked only after the copy, so the copy reports nothing; from
// then on every pen edit reports the link as changed.
void TVXGraphChartLink::Init(TCollection* Collection) {
  FPen = std::make_unique<TPen>();
  if (const auto* Links = dynamic_cast<const TVXGraphChartLinks*>(Collection))
    if (const TVXGraphChartValue* Node = Links->Node()) FPen->Assign(&Node->Pen());
  FPen->SetOnChange([this](TObject* Sender) { PenChanged(Sender); });
}

// The pen's handler captures this link, so it is cleared first and no pen change during teardown
// reaches a half-destroyed link.
TVXGraphChartLink::~TVXGraphChartLink() {
  FPen->SetOnChange(nullptr);
}

void TVXGraphChartLink::PenChanged(TObject* Sender) {
  (void)Sender;
  Changed(false);
}

void TVXGraphChartLink::SetConnectionPoint(TConnectionPoint Value) {
  if (SetField(FConnectionPoint, Value)) Changed(false);
}

void TVXGraphChartLink::SetValueConnectionPoint(TConnectionPoint Value) {
  if (SetField(FValueConnectionPoint, Value)) Changed(false);
}

void TVXGraphChartLink::SetCaption(const std::string& Value) {
  if (SetField(FCaption, Value)) Changed(false);
}

void TVXGraphChartLink::SetPen(const TPen& Value) {
  // Copying the link's own pen onto itself is skipped; a real copy reports through PenChanged.
  if (&Value != FPen.get()) FPen->Assign(&Value);
}

// Setting the same target again does nothing. Otherwise the old target's free notification is
// dropped and the new one registered, and a change is reported even when the new target ends up
// cleared.
void TVXGraphChartLink::SetValue(TVXGraphChartValue* Value) {
  if (Value == FValue) return;
  if (FValue) RemoveFreeNotification(FValue);
  FValue = Value;
  if (Value) {
    FreeNotification(Value);
    // A node that is being destroyed takes no new links: the link would dangle.
    const TGItemLinks* Links = FreeNotifies();
    if (!Links || !Links->Contains(Value)) FValue = nullptr;
  }
  Changed(false);
}

// When the target item reports its removal, the link forgets it, so FValue never outlives its
// node.
void TVXGraphChartLink::Notification(TGCollectionItem* Item) {
  TGCollectionItem::Notification(Item);
  if (Item && Item == FValue) {
    FValue = nullptr;
    Changed(false);
  }
}

// The owning node is the node of the links collection holding this link; null for a link outside
// such a collection.
TVXGraphChartValue* TVXGraphChartLink::Source() const {
  const auto* Links = dynamic_cast<const TVXGraphChartLinks*>(Collection());
  return Links ? Links->Node() : nullptr;
}

// -1 unless the link has a target and the target and the source node sit in the same node
// collection; otherwise the target's index there, which is what ValueIndex stores.
int TVXGraphChartLink::TargetIndex() const {
  const TVXGraphChartValue* Node = Source();
  if (!FValue || !Node || !Node->Collection() || FValue->Collection() != Node->Collection())
    return -1;
  return FValue->Index();
}

// Sources that are not links go to the base; copying a link onto itself does nothing. The
// connection sides are copied straight into the fields, without reports of their own.
void TVXGraphChartLink::Assign(const TPersistent* Source) {
  const auto* Src = dynamic_cast<const TVXGraphChartLink*>(Source);
  if (!Src) {
    TGCollectionItem::Assign(Source);
    return;
  }
  if (Src == this) return;
  FConnectionPoint = Src->FConnectionPoint;
  FValueConnectionPoint = Src->FValueConnectionPoint;
  // One report for the whole copy.
  const TNotifyEvent Handler = FPen->OnChange();
  FPen->SetOnChange(nullptr);
  // The pen handler is restored on both paths, also when a step throws, before the exception goes
  // on.
  try {
    SetValue(Src->FValue);
    FCaption = Src->FCaption;
    FPen->Assign(Src->FPen.get());
    FBendPoints = Src->FBendPoints;
  } catch (...) {
    FPen->SetOnChange(Handler);
    throw;
  }
  FPen->SetOnChange(Handler);
  Changed(false);
}

std::string TVXGraphChartLink::GetDisplayName() const {
  return FCaption.empty() ? TGCollectionItem::GetDisplayName() : FCaption;
}

// Maps a flow direction to the side the link leaves its source and the side it enters its target.
// For coLeftRight a link leaves the source's right side and enters the target's left; coTopDown
// and any other value give bottom and top.
void OrientationConnectionPoints(TVXChartOrientation Orientation, TConnectionPoint& Source,
                                 TConnectionPoint& Target) {
  switch (Orientation) {
  case coBottomUp:
    Source = cpTop;
    Target = cpBottom;
    return;
  case coLeftRight:
    Source = cpRight;
    Target = cpLeft;
    return;
  case coRightLeft:
    Source = cpLeft;
    Target = cpRight;
    return;
  case coTopDown:
    break;
  }
  Source = cpBottom;
  Target = cpTop;
}

// ---------------------------------------------------------------- TVXGraphChartLinks

TVXGraphChartLinks::TVXGraphChartLinks(TPersistent* AOwner)
    : TGCollection(AOwner, ItemClassOf<TVXGraphChartLink>()),
      FNode(dynamic_cast<TVXGraphChartValue*>(AOwner)) {}

// FNode is cleared before Clear, so the removals are not relayed to the node.
TVXGraphChartLinks::~TVXGraphChartLinks() {
  FNode = nullptr;
  Clear();
}

// The sides are worked out once; an empty collection stops there. The guard brackets the loop, so
// the setters' changes fall within one update of the collection.
void TVXGraphChartLinks::SetOrientation(TVXChartOrientation Orientation) {
  TConnectionPoint Source, Target;
  OrientationConnectionPoints(Orientation, Source, Target);
  if (Count() == 0) return;
  TUpdateGuard Guard(*this);
  for (int I = 0; I < Count(); ++I) {
    TVXGraphChartLink* Link = Items(I);
    Link->SetConnectionPoint(Source);
    Link->SetValueConnectionPoint(Target);
  }
}

// Changes nothing: throws for the first pending index that lies past ReadOrder or names a slot
// with no node. A negative index means nothing is pending.
void TVXGraphChartLinks::CheckPending(const std::vector<TVXGraphChartValue*>& ReadOrder) const {
  for (const TCollectionItem* Item : *this) {
    const int I = static_cast<const TVXGraphChartLink*>(Item)->PendingIndex();
    if (I < 0) continue;
    if (static_cast<std::size_t>(I) >= ReadOrder.size() || !ReadOrder[std::size_t(I)])
      throw EListError::Index(I);
  }
}

// Each pending index is cleared before the target is set. An index past ReadOrder leaves the
// target as it is; a null slot sets no target.
void TVXGraphChartLinks::Loaded(const std::vector<TVXGraphChartValue*>& ReadOrder) {
  for (int I = 0; I < Count(); ++I) {
    TVXGraphChartLink* Link = Items(I);
    const int P = Link->PendingIndex();
    if (P < 0) continue;
    Link->SetPendingIndex(-1);
    if (static_cast<std::size_t>(P) < ReadOrder.size()) Link->SetValue(ReadOrder[std::size_t(P)]);
  }
}

// The base handles the notification first, then it goes to the node; during destruction FNode is
// null and nothing is relayed.
void TVXGraphChartLinks::Notify(TCollectionItem* Item, TCollectionNotification Action) {
  TGCollection::Notify(Item, Action);
  if (FNode) FNode->LinkNotify(static_cast<TVXGraphChartLink*>(Item), Action);
}

void TVXGraphChartLinks::Update(TCollectionItem* Item) {
  TGCollection::Update(Item);
  if (FNode) FNode->LinkChanged(static_cast<TVXGraphChartLink*>(Item));
}

// ---------------------------------------------------------------- TVXGraphChartValue

TVXGraphChartValue::TVXGraphChartValue() : FLinks(std::make_unique<TVXGraphChartLinks>(this)) {
  // A node keeps five numbers, the level among them.
  SetDimensionCount(5);
}

TVXGraphChartValue::TVXGraphChartValue(TCollection* Collection)
    : TVXShapeChartValue(Collection), FLinks(std::make_unique<TVXGraphChartLinks>(this)) {
  // A base that already set more dimensions keeps them.
  SetDimensionCount(std::max(DimensionCount(), 5));
}

TVXGraphChartValue::~TVXGraphChartValue() {
  // The links go without telling this half-destroyed node.
  FLinks->FNode = nullptr;
  // The links are destroyed here, before the base part of the node goes.
  FLinks.reset();
}

// NaN reads as level 0 and values outside int saturate; 2.9 gives 2 and -2.9 gives -2.
int TVXGraphChartValue::Level() const {
  const double L = Numbers(LevelDimension);
  if (std::isnan(L)) return 0;
  if (L >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (L <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(L); // truncates toward zero
}

void TVXGraphChartValue::ValueChanged(int Dimension) {
  TVXChartValues* Values = ChartValues();
  // Handlers run by the base may destroy this node; the level is followed up only while it lives,
  // or when there is no collection to watch it with.
  TLifeGuard Alive(Values ? &Values->LifeWatch() : nullptr, this);
  TVXShapeChartValue::ValueChanged(Dimension);
  if (Dimension == LevelDimension && (!Values || Alive)) LevelChanged();
}

void TVXGraphChartValue::LevelChanged() {
  const int Mine = Level();
  // Drops each link whose target is not deeper than this node: a node at level 2 loses links to
  // levels 1 and 2 and keeps a link to level 3. The walk runs backward so a deletion moves no
  // unvisited link.
  for (int I = FLinks->Count() - 1; I >= 0; --I) {
    if (I >= FLinks->Count()) continue; // a handler deleted links
    const TVXGraphChartValue* Target = FLinks->Items(I)->Value();
    if (Target && Target->Level() <= Mine) FLinks->Delete(I);
  }
  // The collection then relays the change to the chart.
  if (auto* Values = dynamic_cast<TVXGraphChartValues*>(ChartValues()))
    Values->ValueLevelChanged(this);
}

void TVXGraphChartValue::LinkNotify(TVXGraphChartLink* Link, TCollectionNotification Action) {
  if (auto* Values = dynamic_cast<TVXGraphChartValues*>(ChartValues()))
    Values->LinkNotify(Link, Action);
}

void TVXGraphChartValue::LinkChanged(TVXGraphChartLink* Link) {
  if (auto* Values = dynamic_cast<TVXGraphChartValues*>(ChartValues())) Values->LinkChanged(Link);
}

// Adds a node to the same collection one level deeper, gives it the caption, and links this node
// to it with the same caption and the sides of the chart's orientation. Returns null when there is
// no graph collection, Add gives nothing, or a handler destroyed the child.
TVXGraphChartValue* TVXGraphChartValue::AddChild(const std::string& Caption) {
  auto* Values = dynamic_cast<TVXGraphChartValues*>(ChartValues());
  if (!Values) return nullptr;
  TVXGraphChartValue* Child = Values->Add();
  if (!Child) return nullptr;
  TLifeGuard ChildAlive(Values->LifeWatch(), Child);
  TLifeGuard SelfAlive(Values->LifeWatch(), this);
  // One level deeper, saturating at the deepest level.
  Child->SetNumbers(LevelDimension, double(Level()) + 1);
  if (!ChildAlive) return nullptr;
  Child->SetCaption(Caption);
  // Setters may run handlers that destroy either node: when this node is gone, a living child is
  // returned unlinked.
  if (!ChildAlive || !SelfAlive) return ChildAlive ? Child : nullptr;
  TVXGraphChartLink* Link = FLinks->Add();
  TLifeGuard LinkAlive(FLinks->LifeWatch(), Link);
  // Each link setter may delete the link, so every step checks it again.
  if (LinkAlive) Link->SetValue(Child);
  if (LinkAlive) Link->SetCaption(Caption);
  if (LinkAlive) {
    if (const TVXGraphChart* Chart = Values->GraphChart()) {
      TConnectionPoint Source, Target;
      OrientationConnectionPoints(Chart->Orientation(), Source, Target);
      Link->SetConnectionPoint(Source);
      if (LinkAlive) Link->SetValueConnectionPoint(Target);
    }
  }
  return ChildAlive ? Child : nullptr;
}

void TVXGraphChartValue::Assign(const TPersistent* Source) {
  if (const auto* Src = dynamic_cast<const TVXGraphChartValue*>(Source)) {
    if (Src == this) return;
    // The links are copied before the base part; they still target the source's nodes until
    // TVXGraphChartValues::Assign redirects them.
    FLinks->Assign(Src->FLinks.get());
  }
  TVXShapeChartValue::Assign(Source);
}

void TVXGraphChartValue::LoadLinks(const std::vector<TVXGraphChartValue*>& ReadOrder) {
  FLinks->Loaded(ReadOrder);
}

// ---------------------------------------------------------------- TVXGraphChartValues

TVXGraphChartValues::TVXGraphChartValues(TPersistent* AOwner, TVXChartValueClass ItemClass)
    : TVXShapeChartValues(AOwner, ItemClass) {
  SetDimensionCount(5);
  // Nodes sort by their level.
  FSortByDimension = TVXGraphChartValue::LevelDimension;
}

TVXGraphChartValues::~TVXGraphChartValues() {
  // The nodes go while this collection is complete, and tell no chart.
  FGraphChart = nullptr;
  Clear();
}

void TVXGraphChartValues::ValueLevelChanged(TVXGraphChartValue* Value) {
  // Relays to the chart only while one is attached; the destructors clear FGraphChart first.
  if (FGraphChart) FGraphChart->ValueLevelChanged(Value);
}

void TVXGraphChartValues::LinkNotify(TVXGraphChartLink* Link, TCollectionNotification Action) {
  if (FGraphChart) FGraphChart->LinkNotify(Link, Action);
}

void TVXGraphChartValues::LinkChanged(TVXGraphChartLink* Link) {
  if (FGraphChart) FGraphChart->LinkChanged(Link);
}

void TVXGraphChartValues::Notify(TCollectionItem* Item, TCollectionNotification Action) {
  // The nodes read from a description are numbered as they arrive: a sorted collection
  // moves them while their levels are read, and stored link targets name this order.
  if (Action == cnAdded && FGraphChart && FGraphChart->ComponentState().Contains(csLoading)) {
    // The first node of a load restarts the count, so the nodes are numbered 0, 1, 2 in the order
    // they are read.
    if (Count() == 1) FReadCount = 0;
    static_cast<TVXGraphChartValue*>(Item)->FReadOrdinal = FReadCount++;
  }
  TVXShapeChartValues::Notify(Item, Action);
}

// Builds the table from read number to node. Read A, B, C and sorted into C, A, B, a stored index
// of 1 still names B. Nodes without a number leave a null slot, which CheckPending rejects. When
// nothing was numbered, the current order serves.
void TVXGraphChartValues::Loaded() {
  std::vector<TVXGraphChartValue*> Order;
  if (FReadCount > 0) {
    Order.assign(static_cast<std::size_t>(FReadCount), nullptr);
    for (int I = 0; I < Count(); ++I) {
      TVXGraphChartValue* Node = Items(I);
      if (Node->FReadOrdinal >= 0 && Node->FReadOrdinal < FReadCount)
        Order[std::size_t(Node->FReadOrdinal)] = Node;
    }
  } else {
    for (int I = 0; I < Count(); ++I)
      Order.push_back(Items(I));
  }
  // Every stored target is checked before any is resolved: a bad one leaves no link
  // half-connected.
  for (int I = 0; I < Count(); ++I)
    Items(I)->Links().CheckPending(Order);
  // The numbering is reset before any target is resolved, so the next load starts from 0.
  FReadCount = 0;
  for (int I = 0; I < Count(); ++I)
    Items(I)->FReadOrdinal = -1;
  // Resolving may run handlers: it stops once this collection is destroyed, and the base's Loaded
  // runs only while it lives.
  TLifeGuard Alive(LifeWatch());
  for (int I = 0; I < Count() && Alive; ++I)
    Items(I)->LoadLinks(Order);
  if (Alive) TVXShapeChartValues::Loaded();
}

void TVXGraphChartValues::Assign(const TPersistent* Source) {
  const auto* Src = dynamic_cast<const TVXGraphChartValues*>(Source);
  if (!Src || Src == this) {
    TVXShapeChartValues::Assign(Source);
    return;
  }
  TUpdateGuard Guard(*this);
  // The base copies the nodes, and through them their links, whose targets are still the source's
  // nodes.
  TVXShapeChartValues::Assign(Source);
  // The copied links point into Source: each takes the node of the same index here.
  std::unordered_map<const TVXGraphChartValue*, int> IndexOf;
  IndexOf.reserve(static_cast<std::size_t>(Src->Count()));
  for (int I = 0; I < Src->Count(); ++I)
    IndexOf.emplace(Src->Items(I), I);
  for (int I = 0; I < Count(); ++I) {
    TVXGraphChartLinks& Links = Items(I)->Links();
    for (int K = 0; K < Links.Count(); ++K) {
      TVXGraphChartLink* Link = Links.Items(K);
      const auto It = IndexOf.find(Link->Value());
      if (It == IndexOf.end()) continue;
      // A target found in the source takes the node at the same index here, or none when this
      // collection is shorter. A target outside the source is kept.
      Link->SetValue(It->second < Count() ? Items(It->second) : nullptr);
    }
  }
}

// ---------------------------------------------------------------- TVXGraphChart

TVXGraphChart::~TVXGraphChart() {
  BeginDestruction();
  // The chart is detached before the nodes go, so their removals reach no chart. The arrow pen's
  // handler captures this chart and is cleared.
  Values().FGraphChart = nullptr;
  Values().Clear();
  if (FArrowPen) FArrowPen->SetOnChange(nullptr);
}

void TVXGraphChart::InitDefaults() {
  // Before the base: sample values made at design time take the arrow pen.
  FArrowPen = std::make_unique<TPen>();
  FLevelGapPercent = 50;
  TVXShapeChart::InitDefaults();
  // The line family sorts its values by X; nodes sort by level.
  Values().SetSortByDimension(TVXGraphChartValue::LevelDimension);
  if (Values().Count() > 0) ArrangeValues(); // design-time samples made under the old order
}

// Relies on the arrow pen made in InitDefaults. Its changes go to GraphicChanged.
void TVXGraphChart::HookGraphics() {
  TVXShapeChart::HookGraphics();
  FArrowPen->SetOnChange([this](TObject* Sender) { GraphicChanged(Sender); });
}

std::unique_ptr<TVXChartValues> TVXGraphChart::CreateValues() {
  auto Values = std::make_unique<TVXGraphChartValues>(this);
  // The collection knows the chart, so node and link events are relayed to it.
  Values->FGraphChart = this;
  Values->SetOnItemNotify(
      [this](TCollectionItem* Item, TCollectionNotification Action) { ValueNotify(Item, Action); });
  return Values;
}

void TVXGraphChart::SetLevelGapPercent(int Value) {
  if (SetField(FLevelGapPercent, Value)) Changed();
}

void TVXGraphChart::SetOrientation(TVXChartOrientation Value) {
  // A new orientation lays the nodes out again.
  if (SetField(FOrientation, Value)) ArrangeValues();
}

void TVXGraphChart::Assign(const TPersistent* Source) {
  if (const auto* Src = dynamic_cast<const TVXGraphChart*>(Source)) {
    if (Src == this) return;
    FArrowPen->Assign(Src->FArrowPen.get());
  }
  TVXShapeChart::Assign(Source);
}

void TVXGraphChart::UpdateVisibleRange(TVXChartAxis* Axis) {
  (void)Axis;
  // The range always covers every node and ignores the axis; with no nodes it is 0 .. -1.
  SetVisibleRange(0, Values().Count() - 1);
}

void TVXGraphChart::ValueLevelChanged(TVXGraphChartValue* Value) {
  (void)Value;
}

void TVXGraphChart::LinkNotify(TVXGraphChartLink* Link, TCollectionNotification Action) {
  // Only arrivals are handled: a new link takes the arrow pen in place of the pen copied from its
  // node.
  if (Action != cnAdded || !Link) return;
  // The pen of a new link is part of its arrival, not a change of its own.
  TPen& Pen = Link->Pen();
  const TNotifyEvent Handler = Pen.OnChange();
  Pen.SetOnChange(nullptr);
  Pen.Assign(FArrowPen.get());
  Pen.SetOnChange(Handler);
}

void TVXGraphChart::LinkChanged(TVXGraphChartLink* Link) {
  (void)Link;
  // Links change in bulk while the nodes are laid out or copied: the end of the values'
  // bracket repaints once.
  if (Values().UpdateCount() == 0) Changed();
}

void TVXGraphChart::ArrangeValues() {
  DoArrangeValues();
}

void TVXGraphChart::CreatePreviewValues() {
  // Nothing is built while loading. Each helper passes a null through, so a failed Add cuts off
  // only its branch.
  if (ComponentState().Contains(csLoading)) return;
  TLifeGuard Alive(LifeWatch());
  TVXGraphChartValues& V = Values();
  const auto Link = [](TVXGraphChartValue* From, TVXGraphChartValue* To) {
    if (From && To) From->Links().Add()->SetValue(To);
  };
  const auto Child = [](TVXGraphChartValue* Parent, const char* Caption) {
    return Parent ? Parent->AddChild(Caption) : nullptr;
  };
  const auto Finish = [this, &Alive] {
    if (Alive) ArrangeValues();
    if (Alive) SetPreview(true);
  };
  try {
    // The guard lives only inside the try block, so Finish lays out the samples after the bracket
    // has closed.
    TUpdateGuard Guard(V);
    TVXGraphChartValue* Startup = V.Add();
    if (Startup) Startup->SetCaption("Startup");
    TVXGraphChartValue* Research = Child(Startup, "Research");
    TVXGraphChartValue* Development = Child(Startup, "Development");
    // Development is raised from 1 to 2, so the link from Research at level 1 survives
    // LevelChanged. Its children get level 3, and Purchases gets level 4, below Marketing at 3.
    if (Development) Development->SetLevel(2);
    Link(Research, Development);
    TVXGraphChartValue* Manufacturing = Child(Development, "Manufacturing");
    TVXGraphChartValue* Marketing = Child(Development, "Marketing");
    Child(Development, "Testing");
    TVXGraphChartValue* Purchases = Child(Manufacturing, "Purchases");
    Link(Marketing, Purchases);
  } catch (...) {
    // Layout and the preview flag happen also after a failure, and the first exception is then
    // rethrown.
    try {
      Finish();
    } catch (...) {
      // The first failure is the one to report.
    }
    throw;
  }
  Finish();
}

void TVXGraphChart::DrawValue(TCanvas& Canvas, const TRect& Rect, const TVXShapeChartValue& Value) {
  // The base draw may run handlers that destroy the chart or the node; the links are drawn only
  // when both still live.
  TLifeGuard Alive(LifeWatch());
  TLifeGuard ValueAlive(TVXChart::Values().LifeWatch(), &Value);
  TVXShapeChart::DrawValue(Canvas, Rect, Value);
  if (!Alive || !ValueAlive) return;
  if (const auto* Node = dynamic_cast<const TVXGraphChartValue*>(&Value))
    DrawLinks(Canvas, Rect, *Node);
}

void TVXGraphChart::DrawLinks(TCanvas& Canvas, const TRect& Rect, const TVXGraphChartValue& Value) {
  const TVXGraphChartLinks& Links = Value.Links();
  for (int I = 0; I < Links.Count(); ++I) {
    const TVXGraphChartLink& Link = *Links.Items(I);
    // Links with no target or with a hidden target are not drawn.
    if (Link.Value() && Link.Value()->Visible()) DrawLink(Canvas, Rect, Link);
  }
}

namespace {

// Bend points are kept within the reach of every canvas, as shape sides are.
constexpr double Reach = 1 << 30;

int PixelWithin(double P) {
  // For example, 3e9 becomes 1073741824, and -3e9 becomes -1073741824.
  return static_cast<int>(std::clamp(P, -Reach, Reach));
}

} // namespace

// Both shapes need a rectangle, or nothing is drawn. A selected target draws its link in the
// selection colour.
void TVXGraphChart::DrawLink(TCanvas& Canvas, const TRect& Rect, const TVXGraphChartLink& Link) {
  const TVXGraphChartValue* Source = Link.Source();
  const TVXGraphChartValue* Target = Link.Value();
  if (!Source || !Target) return;
  TRect From, To;
  if (!GetShapeRect(Rect, *Source, From) || !GetShapeRect(Rect, *Target, To)) return;
  Canvas.Pen().Assign(&Link.Pen());
  if (Target->Selected()) Canvas.Pen().SetColor(SelectionColor());
  const TPoint P1 = GetConnectionPoint(From, Link.ConnectionPoint());
  const TPoint P2 = GetConnectionPoint(To, Link.ValueConnectionPoint());
  const TArrowOptions Options{aoArrowAtEnd};
  const TVXPoints& Bends = Link.BendPoints();
  if (Bends.empty()) {
    DrawArrowLine(Canvas, P1.X, P1.Y, P2.X, P2.Y, 10, Link.Caption(), Options, 1);
    return;
  }
  // The bend points are axis values: X goes through the horizontal map and Y, shifted by the
  // vertical offset, through the vertical one. The ends are the connection points of the shapes.
  const TAxisScaleMap Hm = HorizAxisObject()->ScaleMap(Rect);
  const TAxisScaleMap Vm = VertAxisObject()->ScaleMap(Rect);
  const double Offset = GetVerticalOffset();
  TPoints Points;
  Points.reserve(Bends.size() + 2);
  Points.push_back(P1);
  for (const TVXRealPoint& B : Bends) {
    const double X = Hm.PixelOf(B.X), Y = Vm.PixelOf(B.Y + Offset);
    if (std::isnan(X) || std::isnan(Y)) continue; // a point that is nowhere is left out
    Points.push_back(TPoint{PixelWithin(X), PixelWithin(Y)});
  }
  Points.push_back(P2);
  DrawArrowPolyline(Canvas, Points, 10, Link.Caption(), Options, 1, -1);
}

// ---------------------------------------------------------------- published properties

VX_PUBLISHED(TVXGraphChartLink, TGCollectionItem) {
  // The default sides are those of coTopDown.
  P.Enum("ConnectionPoint", &TVXGraphChartLink::ConnectionPoint,
         &TVXGraphChartLink::SetConnectionPoint, cpBottom);
  P.Enum("ValueConnectionPoint", &TVXGraphChartLink::ValueConnectionPoint,
         &TVXGraphChartLink::SetValueConnectionPoint, cpTop);
  P.String("Caption", &TVXGraphChartLink::Caption, &TVXGraphChartLink::SetCaption, "");
  // Every pen attribute is written: a link read back starts with the chart's arrow pen, not
  // with a new pen's defaults.
  P.Object("Pen", [](const TVXGraphChartLink& L) -> const TPen& { return L.Pen(); }).WithDefaults();
  // The target as its index among the nodes, written only while it has one there.
  P.Int(
       "ValueIndex", [](const TVXGraphChartLink& L) { return L.TargetIndex(); },
       [](TVXGraphChartLink& L, int I) { L.SetPendingIndex(I); })
      .Stored([](const TVXGraphChartLink& L) { return L.TargetIndex() >= 0; });
}

VX_PUBLISHED(TVXGraphChartLinks, TGCollection) {}

VX_PUBLISHED(TVXGraphChartValue, TVXShapeChartValue) {
  P.Int("Level", &TVXGraphChartValue::Level, &TVXGraphChartValue::SetLevel, 0);
  P.Collection("Links",
               [](const TVXGraphChartValue& V) -> const TVXGraphChartLinks& { return V.Links(); });
}

VX_PUBLISHED(TVXGraphChartValues, TVXShapeChartValues) {
  P.Int("SortByDimension", &TVXGraphChartValues::SortByDimension,
        &TVXGraphChartValues::SetSortByDimension, TVXGraphChartValue::LevelDimension);
}

VX_PUBLISHED(TVXGraphChart, TVXShapeChart) {
  P.Collection("Values", [](const TVXGraphChart& C) -> const TVXGraphChartValues& {
     return C.Values();
   }).Stored([](const TVXGraphChart& C) { return !C.Preview(); });
  P.Object("ArrowPen", [](const TVXGraphChart& C) -> const TPen& { return C.ArrowPen(); });
  // The default matches the gap set in InitDefaults.
  P.Int("LevelGapPercent", &TVXGraphChart::LevelGapPercent, &TVXGraphChart::SetLevelGapPercent, 50);
  P.Enum("Orientation", &TVXGraphChart::Orientation, &TVXGraphChart::SetOrientation, coTopDown);
}

} // namespace vx
