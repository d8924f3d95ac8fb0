/*
 * Checks the published description of TVXChart against real charts. The first test compares the
 * property names in their listed order and the kinds of four of them. The second creates a chart
 * through the description and checks that each declared default equals what the new chart's getter
 * returns, and that properties without a default carry none. The third calls the Stored predicates
 * on a probe chart before and after changing a property.
 */
#include "ChartTestSupport.h"

#include "platform/core/Published.h"

#include <gtest/gtest.h>

#include <memory>

namespace vx::test {
namespace {

// Throws instead of returning null, so a misspelt or removed property makes the test fail with its
// name rather than dereference a null pointer; gtest reports the uncaught exception as a failure
// of that test.
const TPropInfo& Prop(const TClassInfo& Info, const char* Name) {
  const TPropInfo* P = Info.FindProp(Name);
  if (!P) throw std::runtime_error(std::string("no property ") + Name);
  return *P;
}

// The comparison is of whole vectors, so adding, removing or reordering any published property
// fails here, not only a renamed one.
TEST(ChartPublished, PropertiesInOrderWithTheirKinds) {
  const TClassInfo* Info = FindClassInfo("TVXChart");
  ASSERT_NE(Info, nullptr);
  EXPECT_EQ(Info->ParentName, "TVXCustomChart");
  std::vector<std::string> Names;
  for (const TPropInfo* P : Info->Props)
    Names.push_back(P->Name);
  const std::vector<std::string> Expected{"Name",
                                          "Tag",
                                          "OnDrawing",
                                          "OnDraw",
                                          "OnChange",
                                          "OnValueChange",
                                          "OnValueSelectionChange",
                                          "OnValueVisibleChange",
                                          "Caption",
                                          "Brush",
                                          "Pen",
                                          "Font",
                                          "ParentFont",
                                          "Color",
                                          "Group",
                                          "GroupStyle",
                                          "ValueLabelFormat",
                                          "ValueLabelStyle",
                                          "HorizAxis",
                                          "Options",
                                          "OffsetVertical",
                                          "Parent",
                                          "VertAxis",
                                          "Values",
                                          "Preview",
                                          "SelectionColor",
                                          "ParentSelectionColor",
                                          "Visible"};
  EXPECT_EQ(Names, Expected);
  EXPECT_EQ(Prop(*Info, "Brush").Kind, TPropKind::Object);
  EXPECT_EQ(Prop(*Info, "Values").Kind, TPropKind::Collection);
  EXPECT_EQ(Prop(*Info, "Parent").Kind, TPropKind::Component);
  EXPECT_EQ(Prop(*Info, "OnDrawing").Kind, TPropKind::Event);
}

TEST(ChartPublished, DefaultsAreTheValuesOfANewChart) {
  const TClassInfo* Info = FindClassInfo("TVXChart");
  ASSERT_NE(Info, nullptr);
  // The created component is owned by the unique_ptr; the dynamic_cast confirms the description
  // creates a TVXChart and not only some TComponent.
  std::unique_ptr<TComponent> Created(Info->CreateComponent(nullptr, false));
  auto* Chart = dynamic_cast<TVXChart*>(Created.get());
  ASSERT_NE(Chart, nullptr);
  // Each case holds a declared default and the same number read back from a fresh chart;
  // enumerations, colours and booleans are compared as 64-bit integers.
  const struct {
    const char* Name;
    std::int64_t Default;
  } Cases[] = {{"ParentFont", 1},           {"Group", 0},
               {"GroupStyle", gsNone},      {"ValueLabelStyle", ltsCaption},
               {"HorizAxis", haBottomAxis}, {"Options", 23},
               {"VertAxis", vaLeftAxis},    {"SelectionColor", clActiveBorder},
               {"ParentSelectionColor", 1}, {"Visible", 1}};
  for (const auto& C : Cases) {
    const TPropInfo& P = Prop(*Info, C.Name);
    EXPECT_TRUE(P.HasDefault) << C.Name;
    EXPECT_EQ(P.DefaultInt, C.Default) << C.Name;
    // Reading through the description's getter ties the declared default to the value the
    // constructor really sets.
    EXPECT_EQ(P.GetInt(*Chart), C.Default) << C.Name;
  }
  // Preview is declared true (the designer's state); a chart made at run time is not in
  // preview, so the description says so.
  EXPECT_TRUE(Prop(*Info, "Preview").HasDefault);
  EXPECT_EQ(Prop(*Info, "Preview").DefaultInt, 1);
  EXPECT_FALSE(Chart->Preview());
  // These have no declared default, so they are written whatever their value.
  for (const char* AlwaysStored : {"Caption", "Color", "ValueLabelFormat", "OffsetVertical"})
    EXPECT_FALSE(Prop(*Info, AlwaysStored).HasDefault) << AlwaysStored;
}

TEST(ChartPublished, StoringRules) {
  const TClassInfo* Info = FindClassInfo("TVXChart");
  ASSERT_NE(Info, nullptr);
  auto ChartOwned = CreateUnique<TProbeChart>();
  TProbeChart& Chart = *ChartOwned;
  const TPropInfo& Values = Prop(*Info, "Values");
  // Stored may be empty; asserting first stops the call below from running on an empty callable.
  ASSERT_TRUE(Values.Stored);
  EXPECT_TRUE(Values.Stored(Chart));
  Chart.SetPreview(true);
  // With Preview set, Values is no longer stored.
  EXPECT_FALSE(Values.Stored(Chart));

  const TPropInfo& Selection = Prop(*Info, "SelectionColor");
  ASSERT_TRUE(Selection.Stored);
  // A new chart's SelectionColor is not stored; after setting it to clLime, it is.
  EXPECT_FALSE(Selection.Stored(Chart));
  Chart.SetSelectionColor(clLime);
  EXPECT_TRUE(Selection.Stored(Chart));
}

} // namespace
} // namespace vx::test
