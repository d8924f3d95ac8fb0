/*
 * Fills a rectangle with a brush and paints a picture into it in one of several image modes,
 * following the zoom of the axes the layer is painted with. PaintWithAxes stores the two axes in
 * FPaintVertAxis and FPaintHorizAxis for the span of the inherited paint, and its guard clears
 * them again. DrawPicture takes the zoomed path only while both are set. The brush, pen and
 * picture report their changes to the owner, except while Draw adjusts the picture under
 * FAdjusting.
 */
#include "chart/Layer.h"

#include "chart/LayerAxes.h"
#include "chart/LayerPlacement.h"
#include "graphics/CanvasGuards.h"
#include "graphics/Geometry.h"
#include "platform/core/Property.h"
#include "platform/core/Published.h"
#include "platform/core/UpdateGuard.h"

#include <cstdint>

namespace vx {

namespace {

// Width and Height are 64-bit, so the right and bottom edges are summed without wrapping and then
// saturated. For example, Left 2147483000 with Width 1000 gives Right at the int maximum.
TRect Sized(int Left, int Top, std::int64_t Width, std::int64_t Height) {
  return {Left, Top, ClampToInt(Left + Width), ClampToInt(Top + Height)};
}

} // namespace

TVXChartLayer::TVXChartLayer()
    : FBrush(std::make_unique<TBrush>()), FPen(std::make_unique<TPen>()),
      FImage(std::make_unique<TPicture>()) {
  FBrush->SetOnChange(SubObjectHandler());
  FPen->SetOnChange(SubObjectHandler());
  FImage->SetOnChange(SubObjectHandler());
}

// The handlers are cleared first, so that changes to the owned objects during teardown no longer
// reach this layer.
TVXChartLayer::~TVXChartLayer() {
  SetOnChange(nullptr);
  FBrush->SetOnChange(nullptr);
  FPen->SetOnChange(nullptr);
  FImage->SetOnChange(nullptr);
}

void TVXChartLayer::SetImageMode(TImageMode Value) {
  if (SetField(FImageMode, Value)) DoChange();
}

void TVXChartLayer::SetTransparent(bool Value) {
  if (SetField(FTransparent, Value)) DoChange();
}

void TVXChartLayer::SetZoomable(bool Value) {
  if (SetField(FZoomable, Value)) DoChange();
}

void TVXChartLayer::SubObjectChanged(TObject* Sender) {
  // Painting brings the picture in line with the layer's own settings; that changes
  // nothing the owner has not painted already.
  if (FAdjusting) return;
  TVXChartGraphic::SubObjectChanged(Sender);
}

void TVXChartLayer::Assign(const TPersistent* Source) {
  // The fields are written directly rather than through their setters, so this step sends no
  // notification per field.
  if (const auto* L = dynamic_cast<const TVXChartLayer*>(Source)) {
    FBrush->Assign(L->FBrush.get());
    FImageMode = L->FImageMode;
    FPen->Assign(L->FPen.get());
    FImage->Assign(L->FImage.get());
    FTransparent = L->FTransparent;
    FZoomable = L->FZoomable;
  }
  TVXChartGraphic::Assign(Source);
}

void TVXChartLayer::PaintWithAxes(TCanvas& Canvas, const TRect& Rect, TVXChartAxis* VertAxis,
                                  TVXChartAxis* HorizAxis) {
  // Also when an exception passes; not when a drawing handler destroyed the layer (with
  // its panel).
  struct TAxesGuard {
    TVXChartLayer& L;
    TLifeGuard Alive;
    ~TAxesGuard() {
      if (Alive) L.FPaintVertAxis = L.FPaintHorizAxis = nullptr;
    }
  } Guard{*this, TLifeGuard(LifeWatch())};
  FPaintVertAxis = VertAxis;
  FPaintHorizAxis = HorizAxis;
  TVXChartGraphic::PaintWithAxes(Canvas, Rect, VertAxis, HorizAxis);
}

void TVXChartLayer::Draw(TCanvas& Canvas, const TRect& Rect) {
  Canvas.Brush().Assign(FBrush.get());
  // The canvas takes the brush even when the layer is transparent; only the fill is skipped.
  if (!FTransparent) Canvas.FillRect(Rect);
  if (!FImage->Graphic()) return;
  TBitmap* Picture = nullptr;
  {
    // Changing the graphic's transparency and converting it to a bitmap both fire the picture's
    // change event, which SubObjectChanged drops while this flag is set.
    TFlagGuard Adjusting(FAdjusting);
    FImage->Graphic()->SetTransparent(FTransparent);
    Picture = &FImage->Bitmap(); // converts another kind of graphic once, and keeps it
  }
  // A picture without pixels draws nothing (and no tile walk can start).
  if (Picture->Empty()) return;
  // Pictures of natural size, and the last tiles, can reach past Rect; the clip keeps them inside
  // it.
  TClipGuard Clip(Canvas, Rect);
  DrawPicture(Canvas, Rect, *Picture);
}

void TVXChartLayer::DrawPicture(TCanvas& Canvas, const TRect& R, TBitmap& Picture) {
  // The zoomed form needs Zoomable and both axes, and at least one of the axes must be zoomed.
  if (FZoomable && FPaintVertAxis && FPaintHorizAxis &&
      (AxisIsZoomed(*FPaintHorizAxis) || AxisIsZoomed(*FPaintVertAxis))) {
    DrawZoomed(Canvas, R, Picture);
    return;
  }
  const int W = Picture.Width();
  const int Hp = Picture.Height();
  const TPoint C = RectCenter(R);
  // This is the top-left corner that centres the picture. For example, a 40x20 picture centred at
  // (50,25) starts at (30,15).
  const TPoint P{C.X - W / 2, C.Y - Hp / 2};
  const std::int64_t Width = std::int64_t{R.Right} - R.Left;
  const std::int64_t Height = std::int64_t{R.Bottom} - R.Top;
  switch (FImageMode) {
  case imCenter:
    Canvas.Draw(P.X, P.Y, &Picture);
    break;
  case imLeft:
    Canvas.Draw(R.Left, P.Y, &Picture);
    break;
  case imRight:
    Canvas.Draw(ClampToInt(std::int64_t{R.Right} - W), P.Y, &Picture);
    break;
  case imTop:
    Canvas.Draw(P.X, R.Top, &Picture);
    break;
  case imBottom:
    Canvas.Draw(P.X, ClampToInt(std::int64_t{R.Bottom} - Hp), &Picture);
    break;
  case imStretch:
    Canvas.StretchDraw(R, &Picture);
    break;
  case imTile:
    // TileDraw takes the top edge before the left edge.
    TileDraw(Canvas, R, R.Top, R.Left, &Picture);
    break;
  case imProportional:
  case imProportionalCenter: {
    // Unlike the image area, the layer scales the picture up as well as down.
    const TSize Fit = ProportionalFit(R, W, Hp);
    // Proportional mode anchors the fitted size at the top-left corner. The centred variant shifts
    // it by half the slack: a width of 200 with Fit.cx 100 moves it 50 pixels right.
    TRect D = Sized(R.Left, R.Top, Fit.cx, Fit.cy);
    if (FImageMode == imProportionalCenter)
      D = Sized(ClampToInt(R.Left + (Width - Fit.cx) / 2),
                ClampToInt(R.Top + (Height - Fit.cy) / 2), Fit.cx, Fit.cy);
    Canvas.StretchDraw(D, &Picture);
    break;
  }
  }
}

void TVXChartLayer::DrawZoomed(TCanvas& Canvas, const TRect& R, TBitmap& Picture) {
  const int W = Picture.Width();
  const int Hp = Picture.Height();
  // The last argument tells AxisZoom which direction it maps: false for horizontal, true for
  // vertical.
  const TVXAxisZoom H = AxisZoom(*FPaintHorizAxis, R, W, false);
  const TVXAxisZoom V = AxisZoom(*FPaintVertAxis, R, Hp, true);
  switch (FImageMode) {
  case imStretch: {
    TRect Source;
    // Nothing is drawn when no source rectangle results.
    if (ZoomedStretchSource(W, Hp, H, V, Source)) Canvas.CopyRect(R, Picture.Canvas(), Source);
    break;
  }
  case imTile: {
    TVXZoomedTiles Tiles;
    if (ZoomedTiles(R, W, Hp, H, V, Tiles))
      TileStretchDraw(Canvas, R, Tiles.Top, Tiles.Left, Tiles.Height, Tiles.Width, &Picture);
    break;
  }
  case imLeft: {
    TRect Dest;
    if (ZoomedLeftRect(R, W, Hp, RectCenter(R).Y - Hp / 2, H, V, Dest))
      Canvas.StretchDraw(Dest, &Picture);
    break;
  }
  default: // the other modes have no zoomed form: nothing is drawn while zoomed
    break;
  }
}

VX_PUBLISHED(TVXChartLayer, TVXChartGraphic) {
  // Whole: a panel's layers take the panel's colour, unlike a new brush.
  P.Object("Brush", [](const TVXChartLayer& L) -> const TBrush& {
     return L.Brush();
   }).WithDefaults();
  P.Object("Image", [](const TVXChartLayer& L) -> const TPicture& { return L.Image(); });
  P.Enum("ImageMode", &TVXChartLayer::ImageMode, &TVXChartLayer::SetImageMode);
  P.Object("Pen", [](const TVXChartLayer& L) -> const TPen& { return L.Pen(); });
  P.Bool("Transparent", &TVXChartLayer::Transparent, &TVXChartLayer::SetTransparent, false);
  // New layers follow the axes' zoom unless this is turned off.
  P.Bool("Zoomable", &TVXChartLayer::Zoomable, &TVXChartLayer::SetZoomable, true);
  P.Bool("Visible", &TVXChartLayer::Visible, &TVXChartLayer::SetVisible);
}

} // namespace vx
