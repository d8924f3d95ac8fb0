// Draws the world map of the Nestogram program from land polygons: an 8-bit palette bitmap
// (uncompressed BMP) whose columns run linearly from longitude -180 to 180 and whose rows
// run linearly from latitude 90 down to -90, so that a point's pixel is
//   x = (lon + 180) / 360 * Width,  y = (90 - lat) / 180 * Height.
// Land and sea are filled in two calm colours, with the coast a lighter shade of the land,
// dark enough for white labels and green frames to read on both.
//
//   make_world_map LAND.json OUT.bmp [WIDTH HEIGHT]
//
// LAND.json is TopoJSON (quantized, delta-encoded arcs) with one object "land" whose
// geometries are polygons or multi-polygons of [longitude, latitude] rings.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using json = nlohmann::json;

struct TPoint {
  double Lon, Lat;
};
using TRing = std::vector<TPoint>;

// The arcs of the topology in degrees.
std::vector<TRing> DecodeArcs(const json& Topology) {
  const json& T = Topology.at("transform");
  const double Sx = T.at("scale")[0], Sy = T.at("scale")[1];
  const double Tx = T.at("translate")[0], Ty = T.at("translate")[1];
  std::vector<TRing> Arcs;
  for (const json& Arc : Topology.at("arcs")) {
    TRing Points;
    long long X = 0, Y = 0;
    for (const json& P : Arc) {
      X += P[0].get<long long>();
      Y += P[1].get<long long>();
      Points.push_back({Tx + double(X) * Sx, Ty + double(Y) * Sy});
    }
    Arcs.push_back(std::move(Points));
  }
  return Arcs;
}

// A ring from arc indexes; a negative index ~i is arc i backwards, and consecutive arcs
// share their joining point.
TRing RingOf(const json& Indexes, const std::vector<TRing>& Arcs) {
  TRing Ring;
  for (const json& J : Indexes) {
    const long long I = J.get<long long>();
    const bool Reversed = I < 0;
    const std::size_t K = std::size_t(Reversed ? ~I : I);
    if (K >= Arcs.size()) throw std::runtime_error("arc index out of range");
    TRing Arc = Arcs[K];
    if (Reversed) std::reverse(Arc.begin(), Arc.end());
    Ring.insert(Ring.end(), Arc.begin() + (Ring.empty() ? 0 : 1), Arc.end());
  }
  return Ring;
}

std::vector<TRing> LandRings(const json& Topology) {
  const std::vector<TRing> Arcs = DecodeArcs(Topology);
  std::vector<TRing> Rings;
  const auto AddPolygon = [&](const json& Polygon) {
    for (const json& Ring : Polygon)
      Rings.push_back(RingOf(Ring, Arcs));
  };
  const json& Land = Topology.at("objects").at("land");
  const json Geometries = Land.contains("geometries") ? Land.at("geometries") : json::array({Land});
  for (const json& G : Geometries) {
    const std::string Type = G.at("type");
    if (Type == "Polygon")
      AddPolygon(G.at("arcs"));
    else if (Type == "MultiPolygon")
      for (const json& P : G.at("arcs"))
        AddPolygon(P);
  }
  return Rings;
}

// Inverts the pixels whose centres lie inside Ring (at x positions in pixels, possibly
// beyond the map's edges, which are cut off).
void FillRing(std::vector<std::uint8_t>& Mask, const std::vector<TPoint>& Ring, int W, int H) {
  std::vector<std::vector<double>> Crossings(static_cast<std::size_t>(H));
  for (std::size_t I = 0; I < Ring.size(); ++I) {
    const TPoint A = Ring[I], B = Ring[(I + 1) % Ring.size()];
    if (A.Lat == B.Lat) continue;
    // Rows whose centre lies in [low, high) of the edge: each crossing counted once.
    const double Lo = std::min(A.Lat, B.Lat), Hi = std::max(A.Lat, B.Lat);
    const int First = std::max(0, int(std::ceil(Lo - 0.5)));
    const int Last = std::min(H - 1, int(std::ceil(Hi - 0.5)) - 1);
    for (int Y = First; Y <= Last; ++Y) {
      const double C = Y + 0.5;
      Crossings[std::size_t(Y)].push_back(A.Lon + (C - A.Lat) / (B.Lat - A.Lat) * (B.Lon - A.Lon));
    }
  }
  for (int Y = 0; Y < H; ++Y) {
    std::vector<double>& Xs = Crossings[std::size_t(Y)];
    std::sort(Xs.begin(), Xs.end());
    for (std::size_t I = 0; I + 1 < Xs.size(); I += 2) {
      const int From = std::max(0, int(std::ceil(Xs[I] - 0.5)));
      const int To = std::min(W - 1, int(std::ceil(Xs[I + 1] - 0.5)) - 1);
      for (int X = From; X <= To; ++X)
        Mask[std::size_t(Y) * std::size_t(W) + std::size_t(X)] ^= 1;
    }
  }
}

// Even-odd fill at pixel centres, ring by ring: 1 for land, 0 for sea (holes, such as
// inland seas, are rings too). A ring that crosses the date line jumps from 180 to -180
// degrees; it is drawn unwrapped (each point within half a turn of the one before) and once
// more a whole map width to the other side. A ring around a pole does not close when
// unwrapped and is closed through the pole.
std::vector<std::uint8_t> Rasterise(const std::vector<TRing>& Rings, int W, int H) {
  std::vector<std::uint8_t> Land(std::size_t(W) * std::size_t(H), 0);
  for (const TRing& Ring : Rings) {
    if (Ring.size() < 3) continue;
    std::vector<TPoint> Unwrapped{Ring[0]};
    for (std::size_t I = 1; I < Ring.size(); ++I) {
      double Lon = Ring[I].Lon;
      const double Prev = Unwrapped.back().Lon;
      while (Lon - Prev > 180)
        Lon -= 360;
      while (Prev - Lon > 180)
        Lon += 360;
      Unwrapped.push_back({Lon, Ring[I].Lat});
    }
    // The last point joins the first: unwrapped, they lie together unless the ring goes
    // around a pole, which it then encloses (Antarctica): it is closed through that pole.
    if (std::abs(Unwrapped.back().Lon - Unwrapped.front().Lon) >= 180) {
      double Sum = 0;
      for (const TPoint& P : Ring)
        Sum += P.Lat;
      const double Pole = Sum < 0 ? -91 : 91; // beyond the last row's centre
      Unwrapped.push_back({Unwrapped.back().Lon, Pole});
      Unwrapped.push_back({Unwrapped.front().Lon, Pole});
    }
    const std::vector<TPoint>& Use = Unwrapped;
    double MinLon = Use[0].Lon, MaxLon = Use[0].Lon;
    for (const TPoint& P : Use)
      MinLon = std::min(MinLon, P.Lon), MaxLon = std::max(MaxLon, P.Lon);
    for (double Offset : {-360.0, 0.0, 360.0}) {
      if (MaxLon + Offset <= -180 || MinLon + Offset >= 180) continue;
      std::vector<TPoint> Scaled;
      for (const TPoint& P : Use)
        Scaled.push_back({(P.Lon + Offset + 180) / 360 * W, (90 - P.Lat) / 180 * H});
      FillRing(Land, Scaled, W, H);
    }
  }
  return Land;
}

void Put16(std::vector<std::uint8_t>& B, unsigned V) {
  B.push_back(std::uint8_t(V));
  B.push_back(std::uint8_t(V >> 8));
}
void Put32(std::vector<std::uint8_t>& B, std::uint32_t V) {
  Put16(B, V & 0xFFFF);
  Put16(B, V >> 16);
}

// Palette indexes of the picture.
enum : std::uint8_t { Sea, Land, Coast, Corner };

void WriteBmp(const std::string& Path, const std::vector<std::uint8_t>& Pixels, int W, int H) {
  // Calm, dark enough for white text: slate-blue sea, olive-brown land, a lighter coast.
  // Corner: the bottom-left pixel in a colour of its own. A transparent picture loses the
  // colour of that pixel everywhere, and it must not be the land's.
  const std::uint8_t Rgb[4][3] = {{52, 82, 116}, {104, 110, 84}, {146, 150, 118}, {104, 110, 85}};
  const std::uint32_t Colors = 256;
  const std::uint32_t Stride = (std::uint32_t(W) + 3) / 4 * 4;
  const std::uint32_t Offset = 14 + 40 + Colors * 4;
  const std::uint32_t Size = Offset + Stride * std::uint32_t(H);
  std::vector<std::uint8_t> B;
  B.reserve(Size);
  B.push_back('B');
  B.push_back('M');
  Put32(B, Size);
  Put32(B, 0);
  Put32(B, Offset);
  Put32(B, 40); // BITMAPINFOHEADER
  Put32(B, std::uint32_t(W));
  Put32(B, std::uint32_t(H)); // positive: rows bottom-up
  Put16(B, 1);
  Put16(B, 8);
  Put32(B, 0); // BI_RGB, uncompressed
  Put32(B, Stride * std::uint32_t(H));
  Put32(B, 3780); // 96 dpi
  Put32(B, 3780);
  Put32(B, Colors);
  Put32(B, 0);
  for (std::uint32_t I = 0; I < Colors; ++I) {
    const std::uint8_t* C = I < 4 ? Rgb[I] : Rgb[Sea];
    B.insert(B.end(), {C[2], C[1], C[0], 0}); // blue, green, red, reserved
  }
  for (int Y = H - 1; Y >= 0; --Y) {
    const auto Row = Pixels.begin() + std::ptrdiff_t(Y) * W;
    B.insert(B.end(), Row, Row + W);
    B.insert(B.end(), Stride - std::uint32_t(W), 0);
  }
  std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
  Out.write(reinterpret_cast<const char*>(B.data()), std::streamsize(B.size()));
  if (!Out) throw std::runtime_error("cannot write " + Path);
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 5) {
    std::fprintf(stderr, "usage: make_world_map LAND.json OUT.bmp [WIDTH HEIGHT]\n");
    return 2;
  }
  try {
    const int W = argc == 5 ? std::stoi(argv[3]) : 2500;
    const int H = argc == 5 ? std::stoi(argv[4]) : 1250;
    if (W < 2 || H < 2 || W > 20000 || H > 20000) throw std::runtime_error("bad size");
    std::ifstream In(argv[1], std::ios::binary);
    if (!In) throw std::runtime_error(std::string("cannot read ") + argv[1]);
    const std::vector<std::uint8_t> IsLand = Rasterise(LandRings(json::parse(In)), W, H);
    // Land pixels next to the sea become coast.
    std::vector<std::uint8_t> Pixels(IsLand.size(), Sea);
    for (int Y = 0; Y < H; ++Y)
      for (int X = 0; X < W; ++X) {
        const std::size_t I = std::size_t(Y) * std::size_t(W) + std::size_t(X);
        if (!IsLand[I]) continue;
        const auto SeaAt = [&](int Xn, int Yn) {
          Xn = (Xn + W) % W; // the map wraps around at the date line
          return Yn >= 0 && Yn < H && !IsLand[std::size_t(Yn) * std::size_t(W) + std::size_t(Xn)];
        };
        Pixels[I] =
            SeaAt(X - 1, Y) || SeaAt(X + 1, Y) || SeaAt(X, Y - 1) || SeaAt(X, Y + 1) ? Coast : Land;
      }
    Pixels[std::size_t(H - 1) * std::size_t(W)] = Corner;
    WriteBmp(argv[2], Pixels, W, H);
  } catch (const std::exception& E) {
    std::fprintf(stderr, "make_world_map: %s\n", E.what());
    return 1;
  }
  return 0;
}
