#pragma once
// Graph charts: shape values (nodes) on levels, joined by arrows (links). Each node owns
// the links that start at it; a link refers to its target node without owning it and loses
// it when the target is destroyed. ArrangeValues lays the nodes out in rows, one row per
// run of equal levels, in the direction Orientation gives.
//
// Links are drawn as given: cycles, self-links, links against the level order and several
// links between two nodes are all drawn, and nothing walks links transitively.

#include "charts/ShapeChart.h"
#include "foundation/Collection.h"
#include "graphics/Arrows.h"

#include <memory>
#include <string>
#include <vector>

namespace vx {

class TVXGraphChart;
class TVXGraphChartLinks;
class TVXGraphChartValue;
class TVXGraphChartValues;

/// An arrow from the node owning its collection to the target node Value.
class TVXGraphChartLink : public TGCollectionItem {
  VX_CLASS_NAME(TVXGraphChartLink)
public:
  TVXGraphChartLink();
  /// A link made for Collection: its pen copies the owning node's pen (a chart then gives
  /// it its ArrowPen when it joins).
  explicit TVXGraphChartLink(TCollection* Collection);
  ~TVXGraphChartLink() override;

  /// Where the arrow leaves the source node's shape rectangle (cpBottom).
  TConnectionPoint ConnectionPoint() const { return FConnectionPoint; }
  void SetConnectionPoint(TConnectionPoint Value);
  /// Where the arrow reaches the target's shape rectangle (cpTop).
  TConnectionPoint ValueConnectionPoint() const { return FValueConnectionPoint; }
  void SetValueConnectionPoint(TConnectionPoint Value);
  /// The target node, or nullptr; cleared when the target is destroyed.
  TVXGraphChartValue* Value() const { return FValue; }
  void SetValue(TVXGraphChartValue* Value);
  /// Drawn at the middle of the arrow; also the display name.
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& Value);
  /// The arrow's pen (owned); the setter copies into it.
  TPen& Pen() const { return *FPen; }
  void SetPen(const TPen& Value);
  /// Points in value coordinates the arrow passes through; never stored, never filled by
  /// the library.
  TVXPoints& BendPoints() { return FBendPoints; }
  const TVXPoints& BendPoints() const { return FBendPoints; }

  /// The node whose links hold this link, or nullptr.
  TVXGraphChartValue* Source() const;
  /// The target's index in the source node's collection, or -1 when there is no target or
  /// it lives in another collection (such a link writes no "ValueIndex").
  int TargetIndex() const;
  /// The target index read from a description, -1 for none; resolved after loading.
  int PendingIndex() const { return FPendingIndex; }
  void SetPendingIndex(int Value) { FPendingIndex = Value; }

  /// From another link: connection points, target (through SetValue), caption, pen and
  /// bend points, then one change.
  void Assign(const TPersistent* Source) override;
  /// Forgets a target that is being destroyed.
  void Notification(TGCollectionItem* Item) override;

protected:
  /// The caption, or the default display name when it is empty.
  std::string GetDisplayName() const override;

private:
  void Init(TCollection* Collection);
  void PenChanged(TObject* Sender);

  TConnectionPoint FConnectionPoint = cpBottom;
  TConnectionPoint FValueConnectionPoint = cpTop;
  TVXGraphChartValue* FValue = nullptr;
  std::string FCaption;
  std::unique_ptr<TPen> FPen;
  TVXPoints FBendPoints;
  int FPendingIndex = -1;
};

/// The connection points of a link for an orientation: source and target.
void OrientationConnectionPoints(TVXChartOrientation Orientation, TConnectionPoint& Source,
                                 TConnectionPoint& Target);

/// The links of one node (its owner).
class TVXGraphChartLinks : public TGCollection {
  VX_CLASS_NAME(TVXGraphChartLinks)
public:
  explicit TVXGraphChartLinks(TPersistent* AOwner);
  ~TVXGraphChartLinks() override;

  TVXGraphChartLink* Add() { return static_cast<TVXGraphChartLink*>(TCollection::Add()); }
  TVXGraphChartLink* Items(int Index) const {
    return static_cast<TVXGraphChartLink*>(TCollection::Items(Index));
  }
  /// The owning node, or nullptr.
  TVXGraphChartValue* Node() const { return FNode; }
  /// Gives every link the connection points of Orientation, in one update bracket.
  virtual void SetOrientation(TVXChartOrientation Orientation);
  /// The loading hook: every link with a pending index of 0 or more takes ReadOrder[index]
  /// as its target (ReadOrder: the nodes in the order they were read); the pending index
  /// is cleared. CheckPending must have accepted the indexes.
  void Loaded(const std::vector<TVXGraphChartValue*>& ReadOrder);
  /// EListError "List index out of bounds (N)" for a pending index that names no node
  /// of ReadOrder.
  void CheckPending(const std::vector<TVXGraphChartValue*>& ReadOrder) const;

protected:
  void Notify(TCollectionItem* Item, TCollectionNotification Action) override;
  void Update(TCollectionItem* Item) override;

private:
  friend class TVXGraphChartValue;
  TVXGraphChartValue* FNode = nullptr;
};

/// A node: a shape value with a Level (dimension 4) and the links that start at it.
class TVXGraphChartValue : public TVXShapeChartValue {
  VX_CLASS_NAME(TVXGraphChartValue)
public:
  static constexpr int LevelDimension = 4;

  TVXGraphChartValue();
  explicit TVXGraphChartValue(TCollection* Collection);
  ~TVXGraphChartValue() override;

  /// Trunc of dimension 4, saturated to the 32-bit range; NaN counts as 0.
  int Level() const;
  void SetLevel(int Value) { SetNumbers(LevelDimension, Value); }
  /// The links starting at this node (owned); the setter copies Value into them.
  TVXGraphChartLinks& Links() const { return *FLinks; }
  void SetLinks(const TVXGraphChartLinks& Value) { FLinks->Assign(&Value); }

  /// A new node in this node's collection one level deeper with Caption, and a link to it
  /// with Caption (with the chart orientation's connection points). nullptr outside a
  /// collection, or when a handler removed the new node.
  virtual TVXGraphChartValue* AddChild(const std::string& Caption);

  /// From another graph value: the links first (keeping their targets), then the shape.
  void Assign(const TPersistent* Source) override;
  /// Resolves the links' pending indexes against the nodes in read order.
  void LoadLinks(const std::vector<TVXGraphChartValue*>& ReadOrder);

protected:
  /// Deletes every link (last first) whose target's Level is not greater than Level, then
  /// tells the collection.
  virtual void LevelChanged();
  virtual void LinkNotify(TVXGraphChartLink* Link, TCollectionNotification Action);
  virtual void LinkChanged(TVXGraphChartLink* Link);
  /// LevelChanged after a change of dimension 4 has been reported.
  void ValueChanged(int Dimension) override;

private:
  friend class TVXGraphChartLinks;
  friend class TVXGraphChartValues;
  std::unique_ptr<TVXGraphChartLinks> FLinks;
  int FReadOrdinal = -1; // position among the nodes read from a description
};

/// The nodes of a graph chart: five dimensions, sorted (when Sorted) by Level.
class TVXGraphChartValues : public TVXShapeChartValues {
  VX_CLASS_NAME(TVXGraphChartValues)
public:
  explicit TVXGraphChartValues(TPersistent* AOwner,
                               TVXChartValueClass ItemClass = ValueClassOf<TVXGraphChartValue>());
  ~TVXGraphChartValues() override;

  TVXGraphChartValue* Items(int Index) const {
    return static_cast<TVXGraphChartValue*>(TVXChartValues::Items(Index));
  }
  TVXGraphChartValue* Add() { return static_cast<TVXGraphChartValue*>(TVXShapeChartValues::Add()); }
  TVXGraphChartValue* AddY(const std::string& Caption, TColor Color, double Y) {
    return static_cast<TVXGraphChartValue*>(TVXShapeChartValues::AddY(Caption, Color, Y));
  }
  /// The graph chart owning the collection, or nullptr (also while it is destroyed).
  TVXGraphChart* GraphChart() const { return FGraphChart; }

  /// Relays to the graph chart.
  virtual void ValueLevelChanged(TVXGraphChartValue* Value);
  virtual void LinkNotify(TVXGraphChartLink* Link, TCollectionNotification Action);
  virtual void LinkChanged(TVXGraphChartLink* Link);

  /// Checks every stored link target against the nodes as they were read, then resolves
  /// them all (a bad index leaves every link unresolved), then the values' hook.
  void Loaded() override;
  /// From another node collection: the copies' links that pointed into Source point to
  /// the node of the same index here.
  void Assign(const TPersistent* Source) override;

protected:
  void Notify(TCollectionItem* Item, TCollectionNotification Action) override;

private:
  friend class TVXGraphChart;
  TVXGraphChart* FGraphChart = nullptr;
  int FReadCount = 0; // nodes read so far from a description
};

class TVXGraphChart : public TVXShapeChart {
  VX_CLASS_NAME(TVXGraphChart)
public:
  using TVXShapeChart::TVXShapeChart;
  ~TVXGraphChart() override;

  TVXGraphChartValues& Values() { return static_cast<TVXGraphChartValues&>(TVXChart::Values()); }
  const TVXGraphChartValues& Values() const {
    return static_cast<const TVXGraphChartValues&>(TVXChart::Values());
  }
  /// The pen every new link takes (owned); the setter copies into it.
  TPen& ArrowPen() const { return *FArrowPen; }
  void SetArrowPen(const TPen& Value) { FArrowPen->Assign(&Value); }
  /// Gap between levels and neighbours in percent of the largest node size (50). A change
  /// repaints; it moves no node.
  int LevelGapPercent() const { return FLevelGapPercent; }
  void SetLevelGapPercent(int Value);
  /// The direction levels follow each other (coTopDown); a change lays the nodes out.
  TVXChartOrientation Orientation() const { return FOrientation; }
  void SetOrientation(TVXChartOrientation Value);

  /// ArrowPen, then the point chart's assignment.
  void Assign(const TPersistent* Source) override;
  /// Every node is in the visible range (the layout, not the zoom, places them).
  void UpdateVisibleRange(TVXChartAxis* Axis) override;
  /// The sample tree "Startup" ... "Purchases", laid out.
  void CreatePreviewValues() override;
  /// The node's shape, then its links.
  void DrawValue(TCanvas& Canvas, const TRect& Rect, const TVXShapeChartValue& Value) override;
  /// One arrow from the source's connection point to the target's (through the bend points
  /// when there are any), in the link's pen, or in the selection colour when the target is
  /// selected. Changes only the canvas.
  virtual void DrawLink(TCanvas& Canvas, const TRect& Rect, const TVXGraphChartLink& Link);
  /// Every link of Value whose target exists and is visible.
  virtual void DrawLinks(TCanvas& Canvas, const TRect& Rect, const TVXGraphChartValue& Value);
  virtual void ValueLevelChanged(TVXGraphChartValue* Value);
  /// A new link takes the attributes of ArrowPen.
  virtual void LinkNotify(TVXGraphChartLink* Link, TCollectionNotification Action);
  /// A changed link repaints the chart.
  virtual void LinkChanged(TVXGraphChartLink* Link);
  /// Lays the nodes out (DoArrangeValues).
  virtual void ArrangeValues();

protected:
  void InitDefaults() override;
  void HookGraphics() override;
  std::unique_ptr<TVXChartValues> CreateValues() override;
  /// With Values.Sorted and two nodes or more: one row per run of equal levels, cells of
  /// the largest node size plus the gap, rows along the orientation.
  virtual void DoArrangeValues();

private:
  std::unique_ptr<TPen> FArrowPen;
  int FLevelGapPercent = 50;
  TVXChartOrientation FOrientation = coTopDown;
};

} // namespace vx
