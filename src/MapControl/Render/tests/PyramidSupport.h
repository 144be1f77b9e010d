#pragma once
// A five-level tile pyramid made on the spot: PNG tiles of one colour each (the colour tells the
// tile), in the images table of a "*.sqlitedb", for the pixel tests and the benchmark.

#include "GuiKit/Images/CxImage.h"

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace MapControlTest {

inline constexpr int kMaxLevel = 4;

struct Rgb {
  int r, g, b;
};

// The colour of tile (level, x, y): distinct for every tile of the pyramid. The level goes into
// blue: a finest tile's red, near the full channel, hid the red that new layers are drawn in.
inline Rgb TileColour(int level, int x, int y) { return {(x * 37 + 11) % 256, (y * 53 + 7) % 256, 60 * level}; }

inline std::vector<std::uint8_t> SolidPng(unsigned side, Rgb c) {
  std::vector<std::uint8_t> bgra;
  for (unsigned i = 0; i < side * side; ++i)
    bgra.insert(bgra.end(), {static_cast<std::uint8_t>(c.b), static_cast<std::uint8_t>(c.g), static_cast<std::uint8_t>(c.r), 255});
  CxImage image;
  std::vector<std::uint8_t> png;
  if (!image.CreateFromArray(bgra.data(), side, side, 32, side * 4, true) || !image.Encode(png, CxImage::FORMAT_PNG))
    throw std::runtime_error("Can't encode a tile");
  return png;
}

inline void WritePyramid(const std::filesystem::path& path) {
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) throw std::runtime_error("Can't create " + path.string());
  sqlite3_exec(db, "CREATE TABLE images(zoom INTEGER, x INTEGER, y INTEGER, flags INTEGER, data BLOB); BEGIN", nullptr,
               nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO images VALUES(?1, ?2, ?3, 0, ?4)", -1, &insert, nullptr);
  for (int z = 0; z <= kMaxLevel; ++z)
    for (int x = 0; x < (1 << z); ++x)
      for (int y = 0; y < (1 << z); ++y) {
        // The first tile gives the pyramid its tile size (256 px); the others are solid colours,
        // which a small picture shows as well when stretched over its tile.
        const std::vector<std::uint8_t> png = SolidPng(z == 0 ? 256 : 16, TileColour(z, x, y));
        sqlite3_bind_int(insert, 1, z);
        sqlite3_bind_int(insert, 2, x);
        sqlite3_bind_int(insert, 3, y);
        sqlite3_bind_blob(insert, 4, png.data(), static_cast<int>(png.size()), SQLITE_TRANSIENT);
        sqlite3_step(insert);
        sqlite3_reset(insert);
      }
  sqlite3_finalize(insert);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

}  // namespace MapControlTest
