// The nestogram: values with sub-charts (ownership, sharing, copying), the collection's
// AddChart, and the chart with its sub-chart axes, drawing and sample values.

#include "charts/Nestogram.h"

#include "chart/Axis.h"
#include "chart/Shadow.h"
#include "charts/BarChart.h"
#include "charts/PieChart.h"
#include "charts/PreviewValues.h"
#include "graphics/Shapes.h"
#include "platform/core/Canvas.h"
#include "platform/core/Exceptions.h"
#include "platform/core/LifeGuard.h"
#include "platform/core/Property.h"
#include "platform/core/Published.h"
#include "platform/core/UpdateGuard.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <typeinfo>
#include <vector>

namespace vx {

// ---------------------------------------------------------------- sharing a sub-chart

namespace detail {

// The values that refer to one sub-chart. The sub-chart's OnChange holds it (through
// TSubChartHandler), and so does every value that refers to the chart, so the handler
// reaches each of them and a value that drops the chart leaves the others their link.
struct TSubChartUsers {
  std::vector<TVXNestogramValue*> Values;

  void Remove(const TVXNestogramValue* V) {
    Values.erase(std::remove(Values.begin(), Values.end(), V), Values.end());
  }
  bool Has(const TVXNestogramValue* V) const {
    return std::find(Values.begin(), Values.end(), V) != Values.end();
  }
  // A change of the sub-chart: every value referring to it reports itself changed. A handler
  // reached from one may drop the chart from others, or destroy them: the list is read anew.
  void Changed(TObject* Sender) {
    const std::vector<TVXNestogramValue*> Now = Values;
    for (TVXNestogramValue* V : Now)
      if (Has(V)) V->StyleChanged(Sender);
  }
};

} // namespace detail

namespace {

struct TSubChartHandler {
  std::shared_ptr<detail::TSubChartUsers> Users;
  void operator()(TObject* Sender) const {
    const std::shared_ptr<detail::TSubChartUsers> Keep = Users;
    Keep->Changed(Sender);
  }
};

// The users' list the chart's OnChange carries, or nullptr when the chart is nobody's
// sub-chart (or the application replaced the handler).
std::shared_ptr<detail::TSubChartUsers> UsersOf(const TVXCustomChart& Chart) {
  const auto* H = Chart.OnChange().target<TSubChartHandler>();
  return H ? H->Users : nullptr;
}

// Whether another value of the same nestogram as V refers to the chart of Users.
bool SameNestogramUses(const detail::TSubChartUsers& Users, const TVXNestogramValue* V,
                       const TVXNestogram* N) {
  for (const TVXNestogramValue* Other : Users.Values)
    if (Other != V && Other->Nestogram() == N) return true;
  return false;
}

} // namespace

bool ChartContains(const TVXCustomChart* Chart, const TVXCustomChart* Target) {
  if (!Chart || !Target) return false;
  // Shared sub-charts make the nesting a graph: each chart is looked into once.
  std::vector<const TVXCustomChart*> Seen;
  std::vector<const TVXCustomChart*> Open{Chart};
  while (!Open.empty()) {
    const TVXCustomChart* C = Open.back();
    Open.pop_back();
    if (C == Target) return true;
    if (std::find(Seen.begin(), Seen.end(), C) != Seen.end()) continue;
    Seen.push_back(C);
    if (const auto* N = dynamic_cast<const TVXNestogram*>(C))
      for (int I = 0; I < N->Values().Count(); ++I)
        if (const TVXCustomChart* S = N->Values().Items(I)->SubChart()) Open.push_back(S);
  }
  return false;
}

// ---------------------------------------------------------------- TVXNestogramValue

TVXNestogramValue::TVXNestogramValue() = default;

TVXNestogramValue::TVXNestogramValue(TCollection* Collection) : TVXShapeChartValue(Collection) {}

TVXNestogramValue::~TVXNestogramValue() {
  Release(false);
}

void TVXNestogramValue::BeforeDestruction() {
  // Still in the collection: the nestogram's watch can be ended. Nobody is told: the value
  // is going.
  Release(false);
  TVXShapeChartValue::BeforeDestruction();
}

TVXNestogram* TVXNestogramValue::Nestogram() const {
  const auto* Values = dynamic_cast<const TVXChartValues*>(Collection());
  return Values ? dynamic_cast<TVXNestogram*>(Values->Chart()) : nullptr;
}

void TVXNestogramValue::Release(bool Notify) {
  TVXCustomChart* S = FSubChart;
  if (!S) return;
  const std::shared_ptr<detail::TSubChartUsers> Users = std::move(FUsers);
  FSubChart = nullptr;
  FSubChartType = ctCustom;
  TVXNestogram* N = Nestogram();
  if (Users) Users->Remove(this);
  const bool Shared = Users && !Users->Values.empty();
  // Another value of the same nestogram still needs the watch, any other value the handler.
  if (N && !(Users && SameNestogramUses(*Users, this, N))) N->RemoveFreeNotification(S);
  if (!Shared && UsersOf(*S) == Users) S->SetOnChange(nullptr);
  if (!S->Owner() && !Shared) delete S;
  if (Notify) Changed(false);
}

void TVXNestogramValue::Forget() {
  if (FUsers) FUsers->Remove(this);
  FUsers.reset();
  FSubChart = nullptr;
  FSubChartType = ctCustom;
}

void TVXNestogramValue::SetSubChart(TVXCustomChart* Value) {
  if (Value == FSubChart) return;
  TVXNestogram* N = Nestogram();
  std::shared_ptr<detail::TSubChartUsers> Users = Value ? UsersOf(*Value) : nullptr;
  if (Value) {
    if (N && ChartContains(Value, N))
      throw EInvalidOperation("A nestogram cannot contain itself as a sub-chart");
    // An owner-less chart dies with its value: a second value would destroy it again.
    if (!Value->Owner() && Users && !Users->Values.empty())
      throw EInvalidOperation("The sub-chart " + std::string(Value->ClassName()) +
                              " has no owner and belongs to another value already");
  }
  // Destroying an owner-less chart detaches it from its panel, which reaches handlers.
  TLifeGuard Alive(Collection() ? &Collection()->LifeWatch() : nullptr, this);
  const bool InCollection = Collection() != nullptr;
  Release(false);
  if (InCollection && !Alive) return;
  FSubChart = Value;
  FSubChartType = ChartTypeOfClass(Value);
  if (Value) {
    if (!Users) {
      Users = std::make_shared<detail::TSubChartUsers>();
      Value->SetOnChange(TSubChartHandler{Users});
    }
    Users->Values.push_back(this);
    FUsers = std::move(Users);
    if (N) N->FreeNotification(Value);
  }
  Changed(false);
}

void TVXNestogramValue::SetSubChartType(TVXChartType Value) {
  if (static_cast<unsigned>(Value) > static_cast<unsigned>(ctNestogram))
    throw ERangeError("Chart type " + std::to_string(static_cast<unsigned>(Value)) +
                      " is out of range");
  if (Value == FSubChartType) return;
  if (Value == ctCustom) {
    SetSubChart(nullptr);
    return;
  }
  std::unique_ptr<TVXCustomChart> Chart = ChartClassOfType(Value).CreateUnique();
  if (!Chart) {
    SetSubChart(nullptr);
    return;
  }
  SetSubChart(Chart.get());
  (void)Chart.release();
}

void TVXNestogramValue::SetTextBoxAlignment(T2DTextAlignment Value) {
  if (SetField(FTextBoxAlignment, Value)) Changed(false);
}

namespace {

// A new chart of exactly Source's class with Owner, or nullptr when the class cannot be
// made by name (an application class without a registered name of its own).
TVXCustomChart* NewChartLike(const TVXCustomChart& Source, TComponent* Owner) {
  const TVXChartType Type = ChartTypeOfClass(&Source);
  if (Type != ctCustom) return ChartClassOfType(Type).Create(Owner);
  const TClassInfo* Info = FindClassInfo(Source.ClassName());
  if (!Info || !Info->CreateComponent) return nullptr;
  TComponent* Made = Info->CreateComponent(Owner, false);
  auto* Chart = dynamic_cast<TVXCustomChart*>(Made);
  if (!Chart || typeid(*Chart) != typeid(Source)) {
    delete Made;
    return nullptr;
  }
  return Chart;
}

} // namespace

void TVXNestogramValue::Assign(const TPersistent* Source) {
  if (const auto* Src = dynamic_cast<const TVXNestogramValue*>(Source)) {
    if (Src == this) return;
    // The copy is made and filled before anything of this value changes.
    TVXCustomChart* Copy = nullptr;
    if (const TVXCustomChart* S = Src->FSubChart) {
      Copy = NewChartLike(*S, S->Owner());
      if (!Copy)
        throw EInvalidOperation("Cannot copy a sub-chart of class " + std::string(S->ClassName()) +
                                ": the class is not registered");
      try {
        Copy->Assign(S);
      } catch (...) {
        delete Copy;
        throw;
      }
    }
    try {
      SetSubChart(Copy);
    } catch (...) {
      delete Copy;
      throw;
    }
    FTextBoxAlignment = Src->FTextBoxAlignment;
  }
  TVXShapeChartValue::Assign(Source);
}

// ---------------------------------------------------------------- TVXNestogramValues

TVXNestogramValues::TVXNestogramValues(TPersistent* AOwner, TVXChartValueClass ItemClass)
    : TVXShapeChartValues(AOwner, ItemClass) {}

TVXNestogramValue* TVXNestogramValues::AddChart(const TVXChartClass& ChartClass,
                                                const TVXRealRect& Rect, TVXShapeStyle Style,
                                                const std::string& Caption, TColor Color,
                                                int ImageIndex) {
  return AddInBracket<TVXNestogramValue>(
      [&] { return AddShape(Rect, Style, Caption, Color, ImageIndex); },
      [&ChartClass](TVXNestogramValue& Value) {
        if (!ChartClass) return;
        try {
          std::unique_ptr<TVXCustomChart> Chart = ChartClass.CreateUnique();
          Value.SetSubChart(Chart.get());
          (void)Chart.release();
        } catch (...) {
          Value.Free();
          throw;
        }
      });
}

// ---------------------------------------------------------------- TVXNestogram

TVXNestogram::~TVXNestogram() {
  // The values drop their sub-charts while the nestogram is complete (a collection being
  // destroyed no longer reaches it), and no notification goes out any more.
  BeginDestruction();
  Values().Clear();
  FSubChartHorizontalAxis.reset();
  FSubChartVerticalAxis.reset();
}

void TVXNestogram::InitDefaults() {
  TVXShapeChart::InitDefaults();
  FLabelThreshold = 100;
  const TNotifyEvent Repaint = [this](TObject*) {
    if (!FPainting) Changed();
  };
  FSubChartVerticalAxis = std::make_unique<TVXChartAxis>();
  FSubChartVerticalAxis->SetLocation(caRight);
  FSubChartVerticalAxis->SetOnChange(Repaint);
  FSubChartHorizontalAxis = std::make_unique<TVXChartAxis>();
  FSubChartHorizontalAxis->SetLocation(caTop);
  FSubChartHorizontalAxis->SetOnChange(Repaint);
}

std::unique_ptr<TVXChartValues> TVXNestogram::CreateValues() {
  auto Values = std::make_unique<TVXNestogramValues>(this);
  Values->SetOnItemNotify(
      [this](TCollectionItem* Item, TCollectionNotification Action) { ValueNotify(Item, Action); });
  return Values;
}

std::unique_ptr<TVXChartPointInfo> TVXNestogram::CreatePointsInfo() {
  auto Shape = std::make_unique<TVXDefaultShape>(this);
  Shape->SetAlignment(taTopCenter);
  Shape->SetStyle(ss3DRectangle);
  Shape->SetOnChange(PointsInfoHandler());
  return Shape;
}

void TVXNestogram::SetSubChartHorizontalAxis(const TVXChartAxis& Value) {
  FSubChartHorizontalAxis->Assign(&Value);
}

void TVXNestogram::SetSubChartVerticalAxis(const TVXChartAxis& Value) {
  FSubChartVerticalAxis->Assign(&Value);
}

void TVXNestogram::SetLabelThreshold(int Value) {
  if (SetField(FLabelThreshold, std::max(Value, 0))) Changed();
}

bool TVXNestogram::DoUpdateAxis(TVXChartAxis* Axis) {
  bool Handled = false;
  CallHandler(FOnUpdateAxis, this, Axis, Handled);
  return Handled;
}

void TVXNestogram::Notification(TComponent* AComponent, TOperation Operation) {
  TVXShapeChart::Notification(AComponent, Operation);
  if (Operation != opRemove || !AComponent) return;
  // The component is being destroyed and may be a chart only in part: compare pointers.
  // Every reference goes first; then each value reports its change, and a handler reached
  // from one may delete values or the nestogram.
  TVXNestogramValues& V = Values();
  std::vector<TVXNestogramValue*> Forgotten;
  for (int I = 0; I < V.Count(); ++I) {
    TVXNestogramValue* Value = V.Items(I);
    if (static_cast<TComponent*>(Value->FSubChart) != AComponent) continue;
    Value->Forget();
    Forgotten.push_back(Value);
  }
  TLifeGuard Alive(LifeWatch());
  for (TVXNestogramValue* Value : Forgotten) {
    if (!Alive) return;
    for (int I = 0; I < V.Count(); ++I)
      if (V.Items(I) == Value) {
        Value->Changed(false);
        break;
      }
  }
}

void TVXNestogram::Assign(const TPersistent* Source) {
  if (const auto* Src = dynamic_cast<const TVXNestogram*>(Source)) {
    if (Src == this) return;
    TUpdateGuard Guard(*this);
    FSubChartVerticalAxis->Assign(Src->FSubChartVerticalAxis.get());
    FSubChartHorizontalAxis->Assign(Src->FSubChartHorizontalAxis.get());
    FLabelThreshold = Src->FLabelThreshold;
    TVXShapeChart::Assign(Source);
    return;
  }
  TVXShapeChart::Assign(Source);
}

void TVXNestogram::CreatePreviewValues() {
  struct TRow {
    const char* Caption;
    bool Pie;
    double X, Y;
  };
  static constexpr TRow Rows[] = {{"Research", false, 5, 13},
                                  {"Purchases", true, 15, 75},
                                  {"Manufacturing", false, 100, 200},
                                  {"Marketing", true, 300, 100},
                                  {"Development", true, 400, 500}};
  AddPreviewValues(*this, [this] {
    for (const TRow& R : Rows) {
      const TVXChartClass Class =
          R.Pie ? TVXChartClass::Of<TVXPieChart>() : TVXChartClass::Of<TVXBarChart>();
      TVXNestogramValue* V =
          Values().AddChart(Class, {R.X, R.Y, 100, 100}, ssRectangle, R.Caption, -1, -1);
      if (TVXCustomChart* S = V ? V->SubChart() : nullptr) {
        S->CreatePreviewValues();
        S->SetOptions(S->Options() - coLabelEachPoint);
      }
    }
  });
}

void TVXNestogram::Draw(TCanvas& Canvas, const TRect& Rect) {
  // A nestogram inside its own sub-charts is refused; this keeps any other way back in out.
  if (FPainting) return;
  struct TPaintingScope {
    TVXNestogram& N;
    TLifeGuard Alive;
    explicit TPaintingScope(TVXNestogram& C) : N(C), Alive(C.LifeWatch()) { N.FPainting = true; }
    ~TPaintingScope() {
      if (Alive) N.FPainting = false;
    }
    TPaintingScope(const TPaintingScope&) = delete;
    TPaintingScope& operator=(const TPaintingScope&) = delete;
  } Scope(*this);
  TVXShapeChart::Draw(Canvas, Rect);
}

namespace {

constexpr std::int64_t Reach = std::int64_t{1} << 30;

int Clamped(std::int64_t P) {
  return static_cast<int>(std::clamp(P, -Reach, Reach));
}

TRect Ordered(const TRect& R) {
  return {std::min(R.Left, R.Right), std::min(R.Top, R.Bottom), std::max(R.Left, R.Right),
          std::max(R.Top, R.Bottom)};
}

TRect Moved(const TRect& R, std::int64_t DX, std::int64_t DY) {
  return {Clamped(R.Left + DX), Clamped(R.Top + DY), Clamped(R.Right + DX), Clamped(R.Bottom + DY)};
}

// The text box of a frame R: R moved by its own width and height as Alignment says.
TRect TextBox(const TRect& R, T2DTextAlignment Alignment) {
  const std::int64_t W = std::int64_t{R.Right} - R.Left, H = std::int64_t{R.Bottom} - R.Top;
  static constexpr int Moves[][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0},
                                     {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
  const auto I = static_cast<std::size_t>(Alignment);
  if (I >= std::size(Moves)) return R;
  return Moved(R, Moves[I][0] * W, Moves[I][1] * H);
}

TVXShapeStyle Mirrored(TVXShapeStyle Style) {
  switch (Style) {
  case ssLeftTriangle:
    return ssRightTriangle;
  case ssRightTriangle:
    return ssLeftTriangle;
  case ss3DLeftTriangle:
    return ss3DRightTriangle;
  case ss3DRightTriangle:
    return ss3DLeftTriangle;
  default:
    return Style;
  }
}

bool Overlaps(const TRect& A, const TRect& B) {
  return A.Left < B.Right && A.Right > B.Left && A.Top < B.Bottom && A.Bottom > B.Top;
}

TRect Union(const TRect& A, const TRect& B) {
  return {std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right),
          std::max(A.Bottom, B.Bottom)};
}

} // namespace

void TVXNestogram::DrawValue(TCanvas& Canvas, const TRect& Rect, const TVXShapeChartValue& Shape) {
  const auto* Value = dynamic_cast<const TVXNestogramValue*>(&Shape);
  if (!Value) {
    TVXShapeChart::DrawValue(Canvas, Rect, Shape);
    return;
  }
  TRect R;
  if (!GetShapeRect(Rect, *Value, R)) return;
  // An inverted axis puts Right left of Left: the frame is put in order first, so bevel,
  // face, threshold, text box and sub-chart are those of a normal axis (the frame's shape
  // mirrored).
  const TVXShapeStyle Style = R.Left > R.Right ? Mirrored(Value->Style()) : Value->Style();
  R = Ordered(R);
  const bool Labels = Options().Contains(coLabelEachPoint);
  TVXChartShadow* Shadow = ItemShadow();
  // Nothing to do where frame, shadow, outline and text box all miss the plot.
  const TRect Clip = Canvas.ClipRect();
  const int Grow =
      std::min(Value->Pen().Width(), 1 << 16) + (Shadow ? std::abs(Shadow->Size()) : 0) + 2;
  const TRect Box{std::max(Rect.Left, Clip.Left) - Grow, std::max(Rect.Top, Clip.Top) - Grow,
                  std::min(Rect.Right, Clip.Right) + Grow,
                  std::min(Rect.Bottom, Clip.Bottom) + Grow};
  const TRect Reached = Labels ? Union(R, TextBox(R, Value->TextBoxAlignment())) : R;
  if (!Overlaps(Reached, Box)) return;

  TLifeGuard Alive(LifeWatch());
  TLifeGuard ValueAlive(TVXChart::Values().LifeWatch(), Value);
  if (Shadow) {
    // The shadow's drawing events reach the application.
    TLifeGuard ShadowAlive(Shadow->LifeWatch());
    Shadow->DrawShadow(Canvas, R, Style);
    if (!Alive || !ValueAlive) return;
    if (ShadowAlive) R = Shadow->GetObjectRect(R);
  }
  const TRect T = R;
  Canvas.Brush().Assign(&Value->Brush());
  Canvas.Pen().Assign(&Value->Pen());
  Canvas.Font().Assign(&Value->Font());
  TColor Color = GetColor();
  if (Value->Selected())
    Color = SelectionColor();
  else if (Options().Contains(coColorEachPoint))
    Color = Value->Color();
  Canvas.Brush().SetColor(Color);
  const std::int64_t Width = std::int64_t{R.Right} - R.Left;
  const int Depth = static_cast<int>(std::clamp<std::int64_t>(Width / 20, 1, Reach));
  TRect Face;
  DrawShapeImage(Canvas, R, ImageList(), Value->ImageIndex(), Style, DefaultShape().DefaultStyle(),
                 true, clBtnHighlight, clBtnShadow, Depth, Face);
  if (TVXCustomChart* S = Value->SubChart()) {
    PaintSubChart(Canvas, Ordered(Face), *S);
    if (!Alive || !ValueAlive) return;
    Canvas.Font().Assign(&Value->Font());
  }
  if (Labels && Options().Contains(coLabelEachPoint))
    DrawValueLabelInRect(Canvas, *Value, TextBox(T, Value->TextBoxAlignment()));
}

void TVXNestogram::PaintSubChart(TCanvas& Canvas, const TRect& Face, TVXCustomChart& S) {
  if (const auto* Inner = dynamic_cast<const TVXNestogram*>(&S); Inner && Inner->FPainting) return;
  // Everything the paint changes on the sub-chart is put back without a word, also when an
  // exception passes, and only while the sub-chart lives.
  struct TKeep {
    TVXCustomChart& S;
    TLifeGuard Alive;
    TNotifyEvent OnChange;
    TChartOptions Options;
    explicit TKeep(TVXCustomChart& C)
        : S(C), Alive(C.LifeWatch()), OnChange(C.OnChange()), Options(C.Options()) {
      C.SetOnChange(nullptr);
    }
    ~TKeep() {
      if (!Alive) return;
      SetOptionsQuietly(S, Options);
      S.SetOnChange(std::move(OnChange));
    }
    TKeep(const TKeep&) = delete;
    TKeep& operator=(const TKeep&) = delete;
  } Keep(S);
  const std::int64_t W = std::int64_t{Face.Right} - Face.Left;
  const std::int64_t H = std::int64_t{Face.Bottom} - Face.Top;
  if (W < FLabelThreshold && H < FLabelThreshold)
    SetOptionsQuietly(S, S.Options() - coLabelEachPoint);
  TLifeGuard Alive(LifeWatch());
  const bool HandledH = DoUpdateAxis(FSubChartHorizontalAxis.get());
  if (!Alive || !Keep.Alive) return;
  const bool HandledV = DoUpdateAxis(FSubChartVerticalAxis.get());
  if (!Alive || !Keep.Alive) return;
  S.PaintWithAxes(Canvas, Face, FSubChartVerticalAxis.get(), FSubChartHorizontalAxis.get(),
                  !(HandledH && HandledV));
}

// ---------------------------------------------------------------- published properties

VX_PUBLISHED(TVXNestogramValue, TVXShapeChartValue) {
  // A value read back joins with the default shape's look (ss3DRectangle, taTopCenter):
  // style and alignment are always written, or a value set to the shape value's defaults
  // would come back in the default shape's.
  P.Enum("Style", &TVXNestogramValue::Style, &TVXNestogramValue::SetStyle);
  P.Enum("Alignment", &TVXNestogramValue::Alignment, &TVXNestogramValue::SetAlignment);
  // Always written: reading it back gives the value a new, empty sub-chart of its kind.
  P.Enum("SubChartType", &TVXNestogramValue::SubChartType, &TVXNestogramValue::SetSubChartType);
  P.Enum("TextBoxAlignment", &TVXNestogramValue::TextBoxAlignment,
         &TVXNestogramValue::SetTextBoxAlignment, taBottomCenter);
}

VX_PUBLISHED(TVXNestogramValues, TVXShapeChartValues) {}

VX_PUBLISHED(TVXNestogram, TVXShapeChart) {
  P.Collection("Values", [](const TVXNestogram& C) -> const TVXNestogramValues& {
     return C.Values();
   }).Stored([](const TVXNestogram& C) { return !C.Preview(); });
  P.Int("LabelThreshold", &TVXNestogram::LabelThreshold, &TVXNestogram::SetLabelThreshold, 100);
  P.Event("OnUpdateAxis", &TVXNestogram::OnUpdateAxis, &TVXNestogram::SetOnUpdateAxis);
  P.Object("SubChartHorizontalAxis",
           [](const TVXNestogram& C) -> const TVXChartAxis& { return C.SubChartHorizontalAxis(); });
  P.Object("SubChartVerticalAxis",
           [](const TVXNestogram& C) -> const TVXChartAxis& { return C.SubChartVerticalAxis(); });
}

} // namespace vx
