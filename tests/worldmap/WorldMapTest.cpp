// The world map that the build draws for the Nestogram program: the file's format (an
// uncompressed 8-bit palette bitmap of 2500 x 1250 pixels) and its geometry (longitude
// -180 .. 180 left to right and latitude 90 .. -90 top to bottom, linearly), checked at
// places whose land or sea is beyond doubt, including rings that cross the date line or
// surround a pole and the holes of inland seas.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct TMap {
  std::vector<std::uint8_t> File;
  std::uint32_t U32(std::size_t At) const {
    std::uint32_t V = 0;
    std::memcpy(&V, File.data() + At, 4);
    return V;
  }
  std::uint16_t U16(std::size_t At) const {
    std::uint16_t V = 0;
    std::memcpy(&V, File.data() + At, 2);
    return V;
  }
  int Width() const { return int(U32(18)); }
  int Height() const { return int(U32(22)); }
  // The palette index at a pixel counted from the top (rows are stored bottom-up).
  int Index(int X, int Y) const {
    const std::size_t Stride = (std::size_t(Width()) + 3) / 4 * 4;
    return File[U32(10) + std::size_t(Height() - 1 - Y) * Stride + std::size_t(X)];
  }
  // The palette index where a longitude and latitude fall.
  int At(double Lon, double Lat) const {
    return Index(int((Lon + 180) / 360 * Width()), int((90 - Lat) / 180 * Height()));
  }
};

TMap ReadMap() {
  std::ifstream In(std::string(VX_WORLD_MAP_DIR) + "/WorldMap.bmp", std::ios::binary);
  TMap Map;
  Map.File.assign(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
  return Map;
}

constexpr int Sea = 0, Land = 1, Coast = 2, Corner = 3;

TEST(WorldMap, IsAnUncompressedEightBitPaletteBitmapOfTheWholeWorld) {
  const TMap Map = ReadMap();
  ASSERT_GT(Map.File.size(), 54u) << "the build writes " << VX_WORLD_MAP_DIR << "/WorldMap.bmp";
  EXPECT_EQ(Map.File[0], 'B');
  EXPECT_EQ(Map.File[1], 'M');
  EXPECT_EQ(Map.U32(2), Map.File.size());
  EXPECT_EQ(Map.Width(), 2500);
  EXPECT_EQ(Map.Height(), 1250);
  EXPECT_EQ(Map.U16(28), 8) << "bits per pixel";
  EXPECT_EQ(Map.U32(30), 0u) << "uncompressed";
  EXPECT_EQ(Map.U32(46), 256u) << "palette entries";
  EXPECT_EQ(Map.File.size(), 54u + 256 * 4 + 2500u * 1250);
  // Three calm colours, and the bottom-left pixel's own (a transparent picture drops the
  // colour of that pixel).
  EXPECT_EQ(Map.Index(0, 1249), 3);
  for (std::size_t P = 54 + 4 * 4; P < 54 + 256 * 4; P += 4)
    EXPECT_EQ(std::memcmp(&Map.File[P], &Map.File[54], 3), 0) << "unused entries repeat the sea";
}

TEST(WorldMap, PlacesLieWhereLongitudeAndLatitudeMapLinearly) {
  const TMap Map = ReadMap();
  ASSERT_EQ(Map.Width(), 2500);
  struct TPlace {
    const char* Name;
    double Lon, Lat;
    int Expected;
  };
  const TPlace Places[] = {
      {"Sahara", 10, 25, Land},
      {"Siberia", 100, 62, Land},
      {"Brazil", -55, -10, Land},
      {"Central Australia", 134, -25, Land},
      {"Greenland", -42, 75, Land},
      {"Antarctica, around the pole", 0, -85, Land},
      {"Antarctica at the date line", 179.9, -85, Land},
      {"Chukotka, east of the date line", -175, 66.5, Land},
      {"Chukotka, west of the date line", 175, 67.5, Land},
      {"Pacific", -150, 0, Sea},
      {"Atlantic", -35, 30, Sea},
      {"Indian Ocean", 80, -30, Sea},
      {"Arctic Ocean", 0, 87, Sea},
      {"Arctic Ocean at the date line", 179, 80, Sea},
      {"Caspian Sea, a hole in the land", 50.5, 42, Sea},
      {"Black Sea", 34, 43, Sea},
      {"Mediterranean", 18, 35, Sea},
  };
  for (const TPlace& P : Places) {
    const int I = Map.At(P.Lon, P.Lat);
    // Coast counts as land: it is the land's outer pixel.
    EXPECT_EQ(I == Coast || I == Corner ? Land : I, P.Expected) << P.Name;
  }
  // Every row has sea and land where the ocean and the continents are: no row is filled
  // across by a ring that jumps the date line.
  for (int Y = 0; Y < Map.Height() - 30; Y += 5) {
    bool AnySea = false;
    for (int X = 0; X < Map.Width() && !AnySea; ++X)
      AnySea = Map.Index(X, Y) == Sea;
    EXPECT_TRUE(AnySea) << "row " << Y;
  }
}

} // namespace
