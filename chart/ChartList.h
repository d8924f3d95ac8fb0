#pragma once
// TVXChartList: the charts attached to a panel or bound to an axis, in attachment order.
// The list never owns its charts; a chart destroyed elsewhere drops out of it at once.
//
// A panel's list attaches and detaches: Add sets the chart's Parent to the panel, Remove
// sets it to nullptr (the chart's SetParent keeps the list and the axes in step).
// VisibleCount and FirstVisibleChart scan the list on every call: a chart's Assign copies
// Visible without its setter, so counters kept alongside would drift.

#include "platform/core/ComponentList.h"

#include <functional>

namespace vx {

class TVXCustomChart;
class TVXCustomChartPanel;

class TVXChartList : public TComponentList {
public:
  /// A list of the panel's charts, or with nullptr the chart list of an axis.
  explicit TVXChartList(TVXCustomChartPanel* APanel = nullptr);

  /// The panel the list belongs to, or nullptr for an axis's list.
  TVXCustomChartPanel* Panel() const { return FPanel; }
  /// The chart at Index; EListError outside 0..Count - 1.
  TVXCustomChart* Items(int Index) const;
  TVXCustomChart* operator[](int Index) const { return Items(Index); }
  /// A panel's list: attaches Chart to the panel (its Parent becomes the panel, which adds
  /// it once). An axis's list: AddUnique. Returns the chart's index, or -1 when a handler
  /// reached from the attachment detached or destroyed it.
  int Add(TVXCustomChart* Chart);
  /// Adds Chart unless it is in the list already; returns its index.
  int AddUnique(TVXCustomChart* Chart);
  /// A panel's list: detaches a chart attached to the panel (its Parent becomes nullptr).
  /// Removes Chart from the list (never destroys it); returns its former index or -1.
  int Remove(TVXCustomChart* Chart);
  /// Number of charts whose Visible is true.
  int VisibleCount() const;
  /// The first chart whose Visible is true, or nullptr.
  TVXCustomChart* FirstVisibleChart() const;
  /// The last visible chart before Chart in the list with Chart's Group, whatever its
  /// class and GroupStyle (the chart a stacked bar starts on); nullptr when there is none
  /// or Chart is not in the list.
  TVXCustomChart* GetPreviousGroupChart(const TVXCustomChart* Chart) const;

  /// Called after AddUnique added a chart or Remove removed one, when the list's work is
  /// done (the handler may destroy the list); axes and the panel hook it. Charts unbind
  /// themselves through Remove; a chart destroyed while still listed drops out without
  /// the hook (it runs with the next change).
  void SetOnChange(std::function<void()> Handler) { FOnChange = std::move(Handler); }

protected:
  void Removed(TComponent* Component) override;

private:
  void NotifyChanged();

  TVXCustomChartPanel* FPanel;
  std::function<void()> FOnChange;
  bool FChanged = false;
};

} // namespace vx
