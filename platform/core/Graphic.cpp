/*
 * Holds bitmaps as rows of 32-bit pixels, keeps a registry of image codecs keyed by lower-case
 * file extension, and gives TPicture one owned graphic that it loads from and saves to files
 * through those codecs. A bitmap's canvas is made on first use by a factory that a backend may
 * install, with a canvas that draws nothing as the fallback. Replacing the pixel buffer drops the
 * canvas first. Changes flow upward: a bitmap's Changed fires its OnChange, which a picture hooks
 * so that it fires its own. In a stored description a picture's Data property is the base64 text
 * of a PNG or BMP encoding, and the format is recognised by its signature on reading.
 */
#include "platform/core/Graphic.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Property.h"
#include "platform/core/Published.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace vx {

namespace {

// The canvas of a bitmap when no backend registered a factory: it knows its bitmap (so
// CopyRect can read from it) and its size, and draws nothing.
class TNullBitmapCanvas : public TCanvas {
  VX_CLASS_NAME(TNullBitmapCanvas)
public:
  explicit TNullBitmapCanvas(TBitmap& Bitmap) : FBitmap(Bitmap) {}
  TRect Bounds() const override { return {0, 0, FBitmap.Width(), FBitmap.Height()}; }
  const TBitmap* Bitmap() const override { return &FBitmap; }

private:
  // The canvas lives in the bitmap's FCanvas, so this reference is valid for as long as the canvas
  // is.
  TBitmap& FBitmap;
};

// A function-local static, so the factory exists whenever it is first asked for. An empty function
// means no backend registered one.
TBitmap::TCanvasFactory& CanvasFactory() {
  static TBitmap::TCanvasFactory Factory;
  return Factory;
}

// The same idiom for the codecs. Registration order is kept and lookup is a linear search.
std::vector<TGraphicCodec>& Codecs() {
  static std::vector<TGraphicCodec> List;
  return List;
}

// Normalises an extension: each byte is lower-cased (through unsigned char, so bytes above 127
// never reach tolower as negative values) and one leading dot is dropped, so ".PNG" and "png" both
// give "png".
std::string Lower(std::string S) {
  for (char& C : S)
    C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
  if (!S.empty() && S.front() == '.') S.erase(0, 1);
  return S;
}

// A bitmap larger than this many pixels (1 GiB of pixel data) is refused.
constexpr std::int64_t MaxBitmapPixels = std::int64_t{1} << 28;

// Alpha sits in the top byte of each pixel, as Pixel and SetPixel read and write it, so new pixels
// are fully opaque.
constexpr std::uint32_t OpaqueWhite = 0xFFFFFFFFu;

} // namespace

// ---- TGraphic ----

void TGraphic::SetTransparent(bool Value) {
  // Changed runs only when SetField returns true, so setting the value it already has notifies
  // nobody.
  if (SetField(FTransparent, Value)) Changed();
}

// Sets the field without notifying, so Assign can fold several field changes into one Changed.
bool TGraphic::StoreTransparent(bool Value) {
  return SetField(FTransparent, Value);
}

void TGraphic::Changed() {
  if (FOnChange) FOnChange(this);
}

// ---- TBitmap ----

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int Width, int Height) {
  SetSize(Width, Height);
}

TBitmap::~TBitmap() = default;

// Negative sizes clamp to 0. An unchanged size returns early and keeps pixels and canvas. Any
// other size discards the old content and refills with opaque white. The product is taken in 64
// bits: 20000 x 20000 = 400,000,000 exceeds 268,435,456 and throws without overflowing int.
void TBitmap::SetSize(int Width, int Height) {
  Width = std::max(Width, 0);
  Height = std::max(Height, 0);
  if (Width == FWidth && Height == FHeight) return;
  if (std::int64_t{Width} * Height > MaxBitmapPixels)
    throw EInvalidOperation("Bitmap of " + std::to_string(Width) + " x " + std::to_string(Height) +
                            " pixels is too large");
  // The new buffer is built before any field changes, so a throwing allocation leaves the bitmap
  // as it was.
  std::vector<std::uint32_t> Pixels(static_cast<std::size_t>(Width) * Height, OpaqueWhite);
  // The canvas may hold a view of the old pixels; it goes first.
  FCanvas.reset();
  FPixels = std::move(Pixels);
  FWidth = Width;
  FHeight = Height;
  Changed();
}

TCanvas& TBitmap::Canvas() {
  if (!FCanvas) {
    // A factory may still return null; that case also gets the null canvas.
    if (const TCanvasFactory& Factory = CanvasFactory()) FCanvas = Factory(*this);
    if (!FCanvas) FCanvas = std::make_unique<TNullBitmapCanvas>(*this);
  }
  return *FCanvas;
}

// Rows are stored back to back, Width pixels each: with Width 10, row 3 starts at offset 30. Only
// the row is checked; callers index columns themselves.
std::uint32_t* TBitmap::ScanLine(int Row) {
  if (Row < 0 || Row >= FHeight)
    throw ERangeError("Scan line index out of range (" + std::to_string(Row) + ")");
  return FPixels.data() + static_cast<std::size_t>(Row) * FWidth;
}

const std::uint32_t* TBitmap::ScanLine(int Row) const {
  return const_cast<TBitmap*>(this)->ScanLine(Row);
}

// Outside the bitmap the result is clNone. The alpha byte is dropped.
TColor TBitmap::Pixel(int X, int Y) const {
  if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight) return clNone;
  const std::uint32_t P = FPixels[static_cast<std::size_t>(Y) * FWidth + X];
  return RGB((P >> 16) & 0xFF, (P >> 8) & 0xFF, P & 0xFF);
}

// ColorToRGB turns colour values that are not plain RGB into RGB first. The pixel is always
// written opaque and nothing is notified.
void TBitmap::SetPixel(int X, int Y, TColor Color) {
  if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight) return;
  const TColor C = ColorToRGB(Color);
  FPixels[static_cast<std::size_t>(Y) * FWidth + X] =
      0xFF000000u | (std::uint32_t(GetRValue(C)) << 16) | (std::uint32_t(GetGValue(C)) << 8) |
      std::uint32_t(GetBValue(C));
}

std::unique_ptr<TGraphic> TBitmap::Clone() const {
  auto Copy = std::make_unique<TBitmap>();
  Copy->Assign(this);
  return Copy;
}

// clDefault means automatic: the bottom-left pixel (column 0, row Height - 1). An empty bitmap has
// clNone.
TColor TBitmap::TransparentColor() const {
  if (FTransparentColor != clDefault) return FTransparentColor;
  return Empty() ? clNone : Pixel(0, FHeight - 1);
}

void TBitmap::SetTransparentColor(TColor Value) {
  if (SetField(FTransparentColor, Value)) Changed();
}

void TBitmap::Assign(const TPersistent* Source) {
  if (!Source) {
    // As the toolkit does, assigning nothing empties the bitmap.
    if (!Empty()) {
      FCanvas.reset();
      FPixels.clear();
      FWidth = FHeight = 0;
      Changed();
    }
    return;
  }
  // Copying onto itself would only compare equal, so it returns at once.
  if (const auto* B = dynamic_cast<const TBitmap*>(Source)) {
    if (B == this) return;
    // Fields are copied directly; one notification for the whole copy, none when equal.
    bool Different = false;
    // Size is compared first, so the element-wise pixel comparison runs only for equal sizes.
    if (FWidth != B->FWidth || FHeight != B->FHeight || FPixels != B->FPixels) {
      FCanvas.reset(); // the canvas may hold a view of the old pixels
      FPixels = B->FPixels;
      FWidth = B->FWidth;
      FHeight = B->FHeight;
      Different = true;
    }
    // The compound or keeps both setters running even after an earlier difference.
    Different |= SetField(FTransparentColor, B->FTransparentColor);
    Different |= StoreTransparent(B->Transparent());
    if (Different) Changed();
    return;
  }
  TGraphic::Assign(Source);
}

// Only canvases made after this call use the new factory; canvases that already exist stay.
void TBitmap::SetCanvasFactory(TCanvasFactory Factory) {
  CanvasFactory() = std::move(Factory);
}

// ---- codecs ----

void RegisterGraphicCodec(TGraphicCodec Codec) {
  // A second codec for an extension replaces the first in place and keeps its position in the
  // search order.
  Codec.Extension = Lower(Codec.Extension);
  for (TGraphicCodec& C : Codecs())
    if (C.Extension == Codec.Extension) {
      C = std::move(Codec);
      return;
    }
  Codecs().push_back(std::move(Codec));
}

// Case-insensitive, and the leading dot is optional; nullptr when nothing matches.
const TGraphicCodec* FindGraphicCodec(const std::string& Extension) {
  const std::string Ext = Lower(Extension);
  for (const TGraphicCodec& C : Codecs())
    if (C.Extension == Ext) return &C;
  return nullptr;
}

// ---- TPicture ----

TPicture::TPicture() = default;

TPicture::~TPicture() = default;

void TPicture::SetGraphic(std::unique_ptr<TGraphic> Graphic) {
  // Two unique_ptrs compare equal only when both are null, so emptying an empty picture fires
  // nothing.
  if (Graphic == FGraphic) return;
  FGraphic = std::move(Graphic);
  // The graphic's OnChange is overwritten, so its changes reach the picture's own handler.
  if (FGraphic) FGraphic->SetOnChange([this](TObject*) { Changed(); });
  Changed();
}

// A non-bitmap graphic is replaced by a bitmap of its size, drawn through the backend canvas. The
// returned reference lasts until the picture's graphic is replaced again.
TBitmap& TPicture::Bitmap() {
  if (auto* B = dynamic_cast<TBitmap*>(FGraphic.get())) return *B;
  auto B = std::make_unique<TBitmap>();
  if (FGraphic) {
    // Another kind of graphic becomes a bitmap of its size, drawn through the backend.
    B->SetSize(FGraphic->Width(), FGraphic->Height());
    B->Canvas().Draw(0, 0, FGraphic.get());
    B->SetTransparent(FGraphic->Transparent());
  }
  // Taken before the move, since B is empty afterwards.
  TBitmap& Result = *B;
  SetGraphic(std::move(B));
  return Result;
}

namespace {

// The filesystem extension includes the dot, which Lower removes: "a.tar.PNG" gives "png", and a
// name without a dot gives "".
std::string ExtensionOf(const std::string& FileName) {
  const std::string Ext = std::filesystem::path(FileName).extension().string();
  return Lower(Ext);
}

std::string Quoted(const std::string& FileName) {
  return "\"" + FileName + "\"";
}

} // namespace

void TPicture::LoadFromFile(const std::string& FileName) {
  const std::string Prefix = "Cannot load picture " + Quoted(FileName) + ": ";
  // The error_code overloads return false on a filesystem error instead of throwing, so such
  // errors surface as the messages below.
  std::error_code Error;
  if (!std::filesystem::exists(FileName, Error))
    throw Exception(Prefix + "the file does not exist");
  if (!std::filesystem::is_regular_file(FileName, Error))
    throw Exception(Prefix + "it is not a file");
  const std::string Ext = ExtensionOf(FileName);
  const TGraphicCodec* Codec = FindGraphicCodec(Ext);
  if (!Codec || !Codec->Read)
    throw Exception(Prefix + (Ext.empty()
                                  ? std::string("the file name has no extension")
                                  : "no image format is registered for \"." + Ext + "\" files"));
  std::ifstream In(FileName, std::ios::binary);
  if (!In) throw Exception(Prefix + "the file cannot be opened");
  std::vector<std::uint8_t> Data{std::istreambuf_iterator<char>(In),
                                 std::istreambuf_iterator<char>()};
  // Reading to the end is expected to set eof, so only badbit counts as a read error.
  if (In.bad()) throw Exception(Prefix + "the file cannot be read");
  std::unique_ptr<TGraphic> Graphic;
  // Codec errors come back with the file name prefixed. SetGraphic comes last, so any failure
  // leaves the picture unchanged.
  try {
    Graphic = Codec->Read(Data);
  } catch (const std::exception& E) {
    throw Exception(Prefix + E.what());
  }
  if (!Graphic) throw Exception(Prefix + "the file is not a valid ." + Ext + " image");
  SetGraphic(std::move(Graphic));
}

// Encoding finishes before the file is opened, so a failed encode leaves an existing file
// untouched.
void TPicture::SaveToFile(const std::string& FileName) const {
  const std::string Prefix = "Cannot save picture " + Quoted(FileName) + ": ";
  if (!FGraphic) throw Exception(Prefix + "the picture is empty");
  const std::string Ext = ExtensionOf(FileName);
  const TGraphicCodec* Codec = FindGraphicCodec(Ext);
  if (!Codec || !Codec->Write)
    throw Exception(Prefix + (Ext.empty()
                                  ? std::string("the file name has no extension")
                                  : "no image format is registered for \"." + Ext + "\" files"));
  std::vector<std::uint8_t> Data;
  try {
    Data = Codec->Write(*FGraphic);
  } catch (const std::exception& E) {
    throw Exception(Prefix + E.what());
  }
  std::ofstream Out(FileName, std::ios::binary | std::ios::trunc);
  if (Out)
    Out.write(reinterpret_cast<const char*>(Data.data()),
              static_cast<std::streamsize>(Data.size()));
  // Closing flushes the data; the one check after it covers a failed open, write or flush.
  Out.close();
  if (!Out) throw Exception(Prefix + "the file cannot be written");
}

void TPicture::Assign(const TPersistent* Source) {
  if (!Source) {
    SetGraphic(nullptr);
    return;
  }
  if (const auto* P = dynamic_cast<const TPicture*>(Source)) {
    // The source's graphic is cloned, so the two pictures never share one.
    if (P != this) SetGraphic(P->FGraphic ? P->FGraphic->Clone() : nullptr);
    return;
  }
  if (const auto* G = dynamic_cast<const TGraphic*>(Source)) {
    SetGraphic(G->Clone());
    return;
  }
  TPersistent::Assign(Source);
}

void TPicture::Changed() {
  if (FOnChange) FOnChange(this);
}

// ---- stored form of a picture ----

namespace {

constexpr char Base64Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Each group of up to three bytes becomes four characters: N bytes give N + 1 digits and 3 - N '='
// signs. One byte 0x4D gives V = 0x4D0000, digits 19 and 16, so "TQ==".
std::string ToBase64(const std::vector<std::uint8_t>& Data) {
  std::string Out;
  Out.reserve((Data.size() + 2) / 3 * 4);
  for (std::size_t I = 0; I < Data.size(); I += 3) {
    const std::size_t N = std::min<std::size_t>(3, Data.size() - I);
    std::uint32_t V = std::uint32_t(Data[I]) << 16;
    if (N > 1) V |= std::uint32_t(Data[I + 1]) << 8;
    if (N > 2) V |= Data[I + 2];
    for (std::size_t K = 0; K < 4; ++K)
      Out += K <= N ? Base64Digits[(V >> (18 - 6 * K)) & 0x3F] : '=';
  }
  return Out;
}

// Six bits are added per character and a byte is emitted whenever eight are available. Bits stays
// below 8 after each emission, so the bits shifted out of the top of V are never read again, and
// leftover bits at the end are dropped.
std::vector<std::uint8_t> FromBase64(const std::string& Text) {
  std::vector<std::uint8_t> Out;
  std::uint32_t V = 0;
  int Bits = 0;
  std::size_t Padding = 0;
  for (char C : Text) {
    if (C == '=') {
      ++Padding;
      continue;
    }
    const char* P = std::strchr(Base64Digits, C);
    // strchr also finds the terminating NUL, hence the explicit test. A digit after any '=' is
    // rejected.
    if (!P || C == '\0' || Padding > 0)
      throw EConvertError("the picture data is not valid base64 text");
    V = (V << 6) | std::uint32_t(P - Base64Digits);
    Bits += 6;
    if (Bits >= 8) {
      Bits -= 8;
      Out.push_back(static_cast<std::uint8_t>((V >> Bits) & 0xFF));
    }
  }
  // Total length must be a multiple of four, with at most two '=' signs.
  if (Padding > 2 || (Text.size() % 4) != 0)
    throw EConvertError("the picture data is not valid base64 text");
  return Out;
}

// The codec of an image file's content, told by its signature.
const TGraphicCodec* CodecOfData(const std::vector<std::uint8_t>& Data) {
  static const std::uint8_t Png[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (Data.size() >= sizeof Png && std::equal(std::begin(Png), std::end(Png), Data.begin()))
    return FindGraphicCodec("png");
  if (Data.size() >= 2 && Data[0] == 'B' && Data[1] == 'M') return FindGraphicCodec("bmp");
  return nullptr;
}

// A picture is stored as the base64 text of a PNG file (BMP when only that codec exists).
std::string PictureData(const TPicture& P) {
  if (!P.Graphic()) return "";
  const TGraphicCodec* Codec = FindGraphicCodec("png");
  if (!Codec || !Codec->Write) Codec = FindGraphicCodec("bmp");
  if (!Codec || !Codec->Write)
    throw EConvertError("no image format is registered to store the picture");
  return ToBase64(Codec->Write(*P.Graphic()));
}

// "" clears the picture. Otherwise the format comes from the decoded content alone.
void SetPictureData(TPicture& P, const std::string& Text) {
  if (Text.empty()) {
    P.SetGraphic(nullptr);
    return;
  }
  const std::vector<std::uint8_t> Data = FromBase64(Text);
  const TGraphicCodec* Codec = CodecOfData(Data);
  if (!Codec || !Codec->Read)
    throw EConvertError("the picture data is not an image of a registered format");
  std::unique_ptr<TGraphic> Graphic = Codec->Read(Data);
  if (!Graphic) throw EConvertError("the picture data is not a valid image");
  P.SetGraphic(std::move(Graphic));
}

} // namespace

VX_PUBLISHED(TPicture, TPersistent) {
  P.String("Data", &PictureData, &SetPictureData, "");
}

} // namespace vx
