// The chart panel: construction and destruction, the owned decorations and their setters,
// axis lookup, the selection colour and the published properties. Layout and painting are
// in ChartPanelPaint.cpp, change handling in ChartPanelChanges.cpp, user actions in
// ChartPanelMouse.cpp.

#include "chart/ChartPanel.h"

#include "chart/Axis.h"
#include "chart/Chart.h"
#include "chart/Gradient.h"
#include "chart/Header.h"
#include "chart/Layer.h"
#include "chart/Legend.h"
#include "chart/Shadow.h"
#include "graphics/ObjectRect.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Published.h"

#include <vector>

namespace vx {

// Builds nothing itself. The decorations, the chart list and the defaults are made in
// AfterConstruction, which runs on the finished object, so the factory methods a derived panel
// supplies are the ones reached.
TVXCustomChartPanel::TVXCustomChartPanel(TCreateKey, TComponent* AOwner) : TCustomPanel(AOwner) {}

// Installs a factory's object and routes its OnChange to SubObjectChanged. Once AfterConstruction
// has finished, every decoration field is therefore set and hooked.
template <typename T>
T& TVXCustomChartPanel::Hook(std::unique_ptr<T>& Field, std::unique_ptr<T> Made, const char* What) {
  // Every other member relies on the decorations: a factory that makes none is a bug of
  // the derived panel, reported at once.
  if (!Made) throw EInvalidOperation(std::string(What) + " made no object");
  Field = std::move(Made);
  Field->SetOnChange([this](TObject* Sender) { SubObjectChanged(Sender); });
  return *Field;
}

void TVXCustomChartPanel::AfterConstruction() {
  TCustomPanel::AfterConstruction();
  // The panel's own font notifies through the same path as the decorations, so a font change is
  // handled like a decoration change.
  Font().SetOnChange([this](TObject* Sender) { SubObjectChanged(Sender); });
  SetCaption("");
  // The four axes are made first. Their field, not their location, decides which property they
  // become: FLeftAxis is the axis made with caLeft.
  Hook(FBottomAxis, CreateAxis(caBottom), "CreateAxis");
  Hook(FLeftAxis, CreateAxis(caLeft), "CreateAxis");
  Hook(FRightAxis, CreateAxis(caRight), "CreateAxis");
  Hook(FTopAxis, CreateAxis(caTop), "CreateAxis");
  // Only the background is opaque and shown. The chart background and foreground start transparent
  // and hidden (see CreateLayer).
  Hook(FBackground, CreateLayer(false), "CreateLayer");
  Hook(FChartBackground, CreateLayer(true), "CreateLayer");
  Hook(FForeground, CreateLayer(true), "CreateLayer");
  // Footer and header share one class. The flag and the text ("Footer", "Chart") are what tell
  // them apart.
  Hook(FFooter, CreateHeader("Footer", false), "CreateHeader");
  Hook(FHeader, CreateHeader("Chart", true), "CreateHeader");
  // Margins are not a decoration, so they are made and hooked here by hand. The values {3, 4, 3,
  // 4} must stay equal to DefaultMargins below.
  FMargins = std::make_unique<TVXObjectRect>();
  FMargins->SetRect({3, 4, 3, 4});
  FMargins->SetOnChange([this](TObject* Sender) { SubObjectChanged(Sender); });
  Hook(FLegend, CreateLegend(), "CreateLegend");
  Hook(FChartShadow, CreateShadow(), "CreateShadow");
  Hook(FGradient, CreateGradient(), "CreateGradient");
  // The list is given this panel, so its Add attaches charts through SetParent. Its hook runs
  // ChartListChanged after each addition or removal the list makes.
  FCharts = std::make_unique<TVXChartList>(this);
  FCharts->SetOnChange([this] { ChartListChanged(); });
  FUserActions = TChartUserActions{cuaZoom, cuaPan};
  FUserZoom = TShiftState{ssLeft};
  FUserPan = TShiftState{ssAlt, ssLeft};
  FUserSelect = TShiftState{ssCtrl, ssLeft};
  FAspectShift = TShiftState{ssShift};
  FDragAction = dgNone;
  FSelectionColor = clActiveBorder;
  // Keeps the current position and sets the default size of 400 x 300, the Width and Height
  // defaults of the published description.
  SetBounds(Left(), Top(), 400, 300);
}

std::unique_ptr<TVXChartAxis> TVXCustomChartPanel::CreateAxis(TVXChartAxisLocation Location) {
  auto Axis = std::make_unique<TVXChartAxis>(this);
  // Side axes get rotated titles: the left one 90, the right one 270; top and bottom keep the
  // title's own angle.
  if (Location == caLeft) Axis->Title().SetAngle(90);
  if (Location == caRight) Axis->Title().SetAngle(270);
  Axis->SetLocation(Location);
  if (ComponentState().Contains(csDesigning)) {
    // Indexed by Location, so the order of the names must follow the order of the location values.
    static constexpr const char* Names[] = {"caLeft", "caRight", "caBottom", "caTop"};
    Axis->Title().SetText(Names[Location]);
    // Only in the designer are the top and right axes hidden and every title named after its
    // location. At run time the axis keeps its own defaults.
    Axis->SetVisible(Location == caLeft || Location == caBottom);
  }
  return Axis;
}

// A transparent layer is also made invisible. Its brush takes the panel's current Color, so a
// colour set later does not reach layers already made.
std::unique_ptr<TVXChartLayer> TVXCustomChartPanel::CreateLayer(bool Transparent) {
  auto Layer = std::make_unique<TVXChartLayer>();
  Layer->SetTransparent(Transparent);
  Layer->SetVisible(!Transparent);
  Layer->Brush().SetColor(Color());
  return Layer;
}

// IsHeader goes to the header's constructor; Text becomes its initial caption.
std::unique_ptr<TVXChartHeader> TVXCustomChartPanel::CreateHeader(const std::string& Text,
                                                                  bool IsHeader) {
  auto Header = std::make_unique<TVXChartHeader>(this, IsHeader);
  Header->SetText(Text);
  return Header;
}

std::unique_ptr<TVXChartLegend> TVXCustomChartPanel::CreateLegend() {
  return std::make_unique<TVXChartLegend>(this);
}

// The only default the shadow gets from the panel is a size of 2.
std::unique_ptr<TVXChartShadow> TVXCustomChartPanel::CreateShadow() {
  auto Shadow = std::make_unique<TVXChartShadow>();
  Shadow->SetSize(2);
  return Shadow;
}

std::unique_ptr<TVXChartGradient> TVXCustomChartPanel::CreateGradient() {
  return std::make_unique<TVXChartGradient>();
}

TVXCustomChartPanel::~TVXCustomChartPanel() {
  Destroying();
  // Every panel event is cleared before any teardown. A handler reached while charts detach or
  // decorations go then finds no application callback into the panel.
  FOnChange = nullptr;
  FOnChartChange = nullptr;
  FOnChartValueChange = nullptr;
  FOnChartValueVisibleChange = nullptr;
  FOnChartValueSelectionChange = nullptr;
  FOnGetLegendStrings = nullptr;
  FOnDrawing = nullptr;
  FOnDraw = nullptr;
  FOnDrawingCharts = nullptr;
  FOnDrawCharts = nullptr;
  FOnZoom = nullptr;
  FOnUnzoom = nullptr;
  FOnPan = nullptr;
  // The decorations' drawing events and change handlers go first: detaching the charts
  // below hides axes, which would otherwise reach the panel being destroyed.
  for (TVXChartGraphic* G : std::initializer_list<TVXChartGraphic*>{
           FGradient.get(), FBottomAxis.get(), FLeftAxis.get(), FRightAxis.get(), FTopAxis.get(),
           FBackground.get(), FChartBackground.get(), FForeground.get(), FFooter.get(),
           FHeader.get(), FLegend.get(), FChartShadow.get()}) {
    if (!G) continue; // a factory failed during construction
    G->SetOnChange(nullptr);
    G->SetOnDrawing(nullptr);
    G->SetOnDraw(nullptr);
  }
  // The margins and the font hold handlers that capture this panel; cleared so later changes do
  // not reach SubObjectChanged.
  if (FMargins) FMargins->SetOnChange(nullptr);
  Font().SetOnChange(nullptr);
  if (FCharts) {
    // Without this, each detach below would run ChartListChanged on the panel being destroyed.
    FCharts->SetOnChange(nullptr);
    // Detach while the axes still exist: detaching unbinds them.
    while (FCharts->Count() > 0) {
      // Count is read again each pass and the last chart is taken. SetParent(nullptr) normally
      // removes the chart already; the direct removal then finds nothing, so each pass still
      // shrinks the list by one chart.
      TVXCustomChart* Chart = FCharts->Items(FCharts->Count() - 1);
      if (Chart->Parent() == this) Chart->SetParent(nullptr);
      FCharts->TComponentList::Remove(Chart); // in case the chart did not know of this panel
    }
  }
  // Explicit resets fix the order in which the decorations, margins and chart list are destroyed,
  // after the charts have left, instead of leaving it to the member declarations.
  FGradient.reset();
  FBottomAxis.reset();
  FLeftAxis.reset();
  FRightAxis.reset();
  FTopAxis.reset();
  FBackground.reset();
  FChartBackground.reset();
  FForeground.reset();
  FFooter.reset();
  FHeader.reset();
  FMargins.reset();
  FLegend.reset();
  FCharts.reset();
  FChartShadow.reset();
}

// ---------------------------------------------------------------- axes and decorations

TVXChartAxis* TVXCustomChartPanel::GetHorizAxis(THorizontalAxis Axis) const {
  // Only the bottom and top axes are horizontal. Any other value yields nullptr, which callers
  // must expect.
  switch (Axis) {
  case haBottomAxis:
    return FBottomAxis.get();
  case haTopAxis:
    return FTopAxis.get();
  default:
    return nullptr;
  }
}

TVXChartAxis* TVXCustomChartPanel::GetVertAxis(TVerticalAxis Axis) const {
  switch (Axis) {
  case vaLeftAxis:
    return FLeftAxis.get();
  case vaRightAxis:
    return FRightAxis.get();
  default:
    return nullptr;
  }
}

// Each setter copies Value into the panel's own object with Assign and never replaces it.
// References handed out earlier stay valid, and the copy's change notification reaches
// SubObjectChanged through the hook.
void TVXCustomChartPanel::SetBackground(const TVXChartLayer& Value) {
  FBackground->Assign(&Value);
}
void TVXCustomChartPanel::SetChartBackground(const TVXChartLayer& Value) {
  FChartBackground->Assign(&Value);
}
void TVXCustomChartPanel::SetForeground(const TVXChartLayer& Value) {
  FForeground->Assign(&Value);
}
void TVXCustomChartPanel::SetGradient(const TVXChartGradient& Value) {
  FGradient->Assign(&Value);
}
void TVXCustomChartPanel::SetHeader(const TVXChartHeader& Value) {
  FHeader->Assign(&Value);
}
void TVXCustomChartPanel::SetFooter(const TVXChartHeader& Value) {
  FFooter->Assign(&Value);
}
void TVXCustomChartPanel::SetLegend(const TVXChartLegend& Value) {
  FLegend->Assign(&Value);
}
void TVXCustomChartPanel::SetChartShadow(const TVXChartShadow& Value) {
  FChartShadow->Assign(&Value);
}
void TVXCustomChartPanel::SetMargins(const TVXObjectRect& Value) {
  FMargins->Assign(&Value);
}
void TVXCustomChartPanel::SetBottomAxis(const TVXChartAxis& Value) {
  FBottomAxis->Assign(&Value);
}
void TVXCustomChartPanel::SetTopAxis(const TVXChartAxis& Value) {
  FTopAxis->Assign(&Value);
}
void TVXCustomChartPanel::SetLeftAxis(const TVXChartAxis& Value) {
  FLeftAxis->Assign(&Value);
}
void TVXCustomChartPanel::SetRightAxis(const TVXChartAxis& Value) {
  FRightAxis->Assign(&Value);
}

// A snapshot of the list at call time. A caller can walk it while handlers attach or detach charts
// without indices shifting under it; entries may be destroyed meanwhile, see Attached.
std::vector<TVXCustomChart*> TVXCustomChartPanel::ChartsNow() const {
  std::vector<TVXCustomChart*> Result;
  Result.reserve(static_cast<std::size_t>(FCharts->Count()));
  for (int I = 0; I < FCharts->Count(); ++I)
    Result.push_back(FCharts->Items(I));
  return Result;
}

bool TVXCustomChartPanel::Attached(const TVXCustomChart* Chart) const {
  // Compares pointers only: the chart may have been destroyed by a handler.
  return FCharts->IndexOf(Chart) >= 0;
}

// Pixel Y grows downward, so the rectangle's bottom edge gives Top and its top edge gives Bottom.
// Example: R.Top 10 and R.Bottom 50 give V.Top from pixel 50 and V.Bottom from pixel 10. A nullptr
// axis leaves its pair of V as TVXRealRect makes it.
TVXRealRect TVXCustomChartPanel::PixelRectToValueRect(const TRect& R, const TVXChartAxis* HorizAxis,
                                                      const TVXChartAxis* VertAxis) const {
  // Through this panel's plot, whoever owns the axis: a chart of this panel bound to
  // another panel's axis is painted in this panel's plot.
  TVXRealRect V;
  if (HorizAxis) {
    V.Left = HorizAxis->PixelToValue(R.Left, FChartRect, false);
    V.Right = HorizAxis->PixelToValue(R.Right, FChartRect, false);
  }
  if (VertAxis) {
    V.Top = VertAxis->PixelToValue(R.Bottom, FChartRect, false);
    V.Bottom = VertAxis->PixelToValue(R.Top, FChartRect, false);
  }
  // An inverted axis mirrors the pixels; the value rectangle stays in order for the hit
  // tests, which compare Left <= X <= Right.
  if (V.Left > V.Right) std::swap(V.Left, V.Right);
  if (V.Top > V.Bottom) std::swap(V.Top, V.Bottom);
  return V;
}

// ---------------------------------------------------------------- published properties

VX_PUBLISHED(TVXCustomChartPanel, TComponent) {}

namespace {

// The drawing events of a decoration, published as the panel's own.
template <typename G>
void DecorationEvents(TClassBuilder<TVXChartPanel>& P, const char* Drawing, const char* Draw,
                      G Get) {
  // Get is copied into both lambdas of each event. They read and write the decoration's own
  // handler, so the panel keeps no copy and Paint of the decoration calls it directly.
  P.Event(
      Drawing,
      [Get](const TVXChartPanel& C) -> const TVXChartDrawingEvent& { return Get(C).OnDrawing(); },
      [Get](TVXChartPanel& C, TVXChartDrawingEvent E) { Get(C).SetOnDrawing(std::move(E)); });
  P.Event(
      Draw, [Get](const TVXChartPanel& C) -> const TVXChartDrawEvent& { return Get(C).OnDraw(); },
      [Get](TVXChartPanel& C, TVXChartDrawEvent E) { Get(C).SetOnDraw(std::move(E)); });
}

// Tests the exact rectangle AfterConstruction sets; the two must change together, or Margins would
// be stored or skipped wrongly.
bool DefaultMargins(const TVXObjectRect& M) {
  return M.Left() == 3 && M.Top() == 4 && M.Right() == 3 && M.Bottom() == 4;
}

} // namespace

// The defaults given here (size, colour, bevels, selection colour, user actions and shift states)
// are those AfterConstruction and the panel base set. A changed default on either side must be
// repeated on the other.
VX_PUBLISHED(TVXChartPanel, TVXCustomChartPanel) {
  using C = TVXChartPanel;
  // The control's own properties.
  P.Int("Left", &C::Left, &C::SetLeft, 0);
  P.Int("Top", &C::Top, &C::SetTop, 0);
  P.Int("Width", &C::Width, &C::SetWidth, 400);
  P.Int("Height", &C::Height, &C::SetHeight, 300);
  P.Enum("Align", &C::Align, &C::SetAlign, alNone);
  P.Color("Color", &C::Color, &C::SetColor, clBtnFace);
  P.Object("Font", [](const C& Panel) -> const TFont& { return Panel.Font(); });
  P.Enum("BevelInner", &C::BevelInner, &C::SetBevelInner, bvNone);
  P.Enum("BevelOuter", &C::BevelOuter, &C::SetBevelOuter, bvRaised);
  P.Int("BevelWidth", &C::BevelWidth, &C::SetBevelWidth, 1);
  P.Int("BorderWidth", &C::BorderWidth, &C::SetBorderWidth, 0);
  P.Enum("BorderStyle", &C::BorderStyle, &C::SetBorderStyle, bsNone);
  P.Event("OnMouseDown", &C::OnMouseDown, &C::SetOnMouseDown);
  P.Event("OnMouseMove", &C::OnMouseMove, &C::SetOnMouseMove);
  P.Event("OnMouseUp", &C::OnMouseUp, &C::SetOnMouseUp);
  P.Event("OnResize", &C::OnResize, &C::SetOnResize);
  // The chart panel's. The layers' brushes take the panel's colour, unlike a new brush:
  // their own descriptions write them whole.
  P.Object("ChartShadow",
           [](const C& Panel) -> const TVXChartShadow& { return Panel.ChartShadow(); });
  P.Object("Background", [](const C& Panel) -> const TVXChartLayer& { return Panel.Background(); });
  P.Object("ChartBackground",
           [](const C& Panel) -> const TVXChartLayer& { return Panel.ChartBackground(); });
  P.Object("Foreground", [](const C& Panel) -> const TVXChartLayer& { return Panel.Foreground(); });
  // The axis getters return pointers and are dereferenced here. Hook's check in AfterConstruction
  // keeps them non-null for a constructed panel.
  P.Object("BottomAxis", [](const C& Panel) -> const TVXChartAxis& { return *Panel.BottomAxis(); });
  P.Object("TopAxis", [](const C& Panel) -> const TVXChartAxis& { return *Panel.TopAxis(); });
  P.Object("LeftAxis", [](const C& Panel) -> const TVXChartAxis& { return *Panel.LeftAxis(); });
  P.Object("RightAxis", [](const C& Panel) -> const TVXChartAxis& { return *Panel.RightAxis(); });
  P.Object("Gradient", [](const C& Panel) -> const TVXChartGradient& { return Panel.Gradient(); });
  // Whole when stored: a side equal to a new rectangle's 0 would otherwise read back as
  // the panel's 3 or 4.
  P.Object("Margins", [](const C& Panel) -> const TVXObjectRect& { return Panel.Margins(); })
      .WithDefaults()
      .Stored([](const C& Panel) { return !DefaultMargins(Panel.Margins()); });
  P.Object("Footer", [](const C& Panel) -> const TVXChartHeader& { return Panel.Footer(); });
  P.Object("Header", [](const C& Panel) -> const TVXChartHeader& { return Panel.Header(); });
  P.Object("Legend", [](const C& Panel) -> const TVXChartLegend& { return Panel.Legend(); });
  P.Color("SelectionColor", &C::SelectionColor, &C::SetSelectionColor, clActiveBorder);
  P.Set("UserActions", &C::UserActions, &C::SetUserActions, TChartUserActions{cuaZoom, cuaPan});
  P.Set("UserZoom", &C::UserZoom, &C::SetUserZoom, TShiftState{ssLeft});
  P.Set("UserPan", &C::UserPan, &C::SetUserPan, TShiftState{ssAlt, ssLeft});
  P.Set("UserSelect", &C::UserSelect, &C::SetUserSelect, TShiftState{ssCtrl, ssLeft});
  P.Event("OnChange", &C::OnChange, &C::SetOnChange);
  P.Event("OnChartChange", &C::OnChartChange, &C::SetOnChartChange);
  P.Event("OnChartValueChange", &C::OnChartValueChange, &C::SetOnChartValueChange);
  P.Event("OnChartValueSelectionChange", &C::OnChartValueSelectionChange,
          &C::SetOnChartValueSelectionChange);
  P.Event("OnChartValueVisibleChange", &C::OnChartValueVisibleChange,
          &C::SetOnChartValueVisibleChange);
  P.Event("OnGetLegendStrings", &C::OnGetLegendStrings, &C::SetOnGetLegendStrings);
  P.Event("OnDrawing", &C::OnDrawing, &C::SetOnDrawing);
  P.Event("OnDraw", &C::OnDraw, &C::SetOnDraw);
  P.Event("OnDrawingCharts", &C::OnDrawingCharts, &C::SetOnDrawingCharts);
  P.Event("OnDrawCharts", &C::OnDrawCharts, &C::SetOnDrawCharts);
  P.Event("OnPan", &C::OnPan, &C::SetOnPan);
  P.Event("OnZoom", &C::OnZoom, &C::SetOnZoom);
  P.Event("OnUnzoom", &C::OnUnzoom, &C::SetOnUnzoom);
  // Each decoration's OnDrawing and OnDraw appear under the panel's own event names, so they are
  // stored and loaded with the panel although they live on the decoration.
  DecorationEvents(P, "OnDrawingChartShadow", "OnDrawChartShadow",
                   [](const C& Panel) -> TVXChartShadow& { return Panel.ChartShadow(); });
  DecorationEvents(P, "OnDrawingBackground", "OnDrawBackground",
                   [](const C& Panel) -> TVXChartLayer& { return Panel.Background(); });
  DecorationEvents(P, "OnDrawingChartBackground", "OnDrawChartBackground",
                   [](const C& Panel) -> TVXChartLayer& { return Panel.ChartBackground(); });
  DecorationEvents(P, "OnDrawingForeground", "OnDrawForeground",
                   [](const C& Panel) -> TVXChartLayer& { return Panel.Foreground(); });
  DecorationEvents(P, "OnDrawingBottomAxis", "OnDrawBottomAxis",
                   [](const C& Panel) -> TVXChartAxis& { return *Panel.BottomAxis(); });
  DecorationEvents(P, "OnDrawingTopAxis", "OnDrawTopAxis",
                   [](const C& Panel) -> TVXChartAxis& { return *Panel.TopAxis(); });
  DecorationEvents(P, "OnDrawingLeftAxis", "OnDrawLeftAxis",
                   [](const C& Panel) -> TVXChartAxis& { return *Panel.LeftAxis(); });
  DecorationEvents(P, "OnDrawingRightAxis", "OnDrawRightAxis",
                   [](const C& Panel) -> TVXChartAxis& { return *Panel.RightAxis(); });
  DecorationEvents(P, "OnDrawingGradient", "OnDrawGradient",
                   [](const C& Panel) -> TVXChartGradient& { return Panel.Gradient(); });
  DecorationEvents(P, "OnDrawingFooter", "OnDrawFooter",
                   [](const C& Panel) -> TVXChartHeader& { return Panel.Footer(); });
  DecorationEvents(P, "OnDrawingHeader", "OnDrawHeader",
                   [](const C& Panel) -> TVXChartHeader& { return Panel.Header(); });
  DecorationEvents(P, "OnDrawingLegend", "OnDrawLegend",
                   [](const C& Panel) -> TVXChartLegend& { return Panel.Legend(); });
}

} // namespace vx
