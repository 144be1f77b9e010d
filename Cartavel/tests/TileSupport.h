#pragma once
// Tile databases made by the tests: "images(zoom, x, y, flags, data)" with tiles in a tiny test
// encoding ("TILE", width, height, colour as 32-bit words) that DecodingImage understands.

#include <sqlite3.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Cartavel/IRender.h"

namespace CartavelTest {

std::atomic<int>& LiveTestImages();

// A heap handle that decodes the test encoding; anything else stays empty.
class DecodingImage : public Cartavel::IImageHandle {
 public:
  DecodingImage() { ++LiveTestImages(); }
  ~DecodingImage() override { --LiveTestImages(); }
  void Release() override { delete this; }
  void LoadFromMemory(const char* bytes, int length) override {
    ++loads;
    if (bytes == nullptr || length != 16 || std::memcmp(bytes, "TILE", 4) != 0) return;
    std::memcpy(&width, bytes + 4, 4);
    std::memcpy(&height, bytes + 8, 4);
    std::memcpy(&colour, bytes + 12, 4);
    decoded = true;
  }
  bool IsEmpty() override { return !decoded; }
  std::uint32_t GetWidth() override { return width; }
  std::uint32_t GetHeight() override { return height; }

  bool decoded = false;
  int loads = 0;
  std::uint32_t width = 0, height = 0, colour = 0;
};

inline Cartavel::IImageHandle* NewDecodingImage() { return new DecodingImage(); }

inline std::vector<std::uint8_t> Tile(std::uint32_t w, std::uint32_t h, std::uint32_t colour) {
  std::vector<std::uint8_t> bytes(16);
  std::memcpy(bytes.data(), "TILE", 4);
  std::memcpy(bytes.data() + 4, &w, 4);
  std::memcpy(bytes.data() + 8, &h, 4);
  std::memcpy(bytes.data() + 12, &colour, 4);
  return bytes;
}

// The colour a generated tile carries: its layer, level and indexes.
inline std::uint32_t TileColour(int layer, int zoom, int x, int y) {
  return static_cast<std::uint32_t>(layer) << 24 | static_cast<std::uint32_t>(zoom) << 16 |
         static_cast<std::uint32_t>(x) << 8 | static_cast<std::uint32_t>(y);
}

class TileDatabase {
 public:
  explicit TileDatabase(const std::filesystem::path& path) : path_(path) {
    std::filesystem::remove(path);
    sqlite3_open(path.c_str(), &db_);
    Exec("CREATE TABLE images(zoom INTEGER, x INTEGER, y INTEGER, flags INTEGER, data BLOB)");
  }
  ~TileDatabase() { sqlite3_close(db_); }
  void Add(int zoom, int x, int y, int flags, const std::vector<std::uint8_t>& data) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db_, "INSERT INTO images VALUES(?1, ?2, ?3, ?4, ?5)", -1, &statement, nullptr);
    sqlite3_bind_int(statement, 1, zoom);
    sqlite3_bind_int(statement, 2, x);
    sqlite3_bind_int(statement, 3, y);
    sqlite3_bind_int(statement, 4, flags);
    sqlite3_bind_blob(statement, 5, data.data(), static_cast<int>(data.size()), SQLITE_TRANSIENT);
    sqlite3_step(statement);
    sqlite3_finalize(statement);
  }
  // Every tile of levels 0 to maxZoom of the layer, 256 px, coloured by its address.
  void AddPyramid(int maxZoom, int layer) {
    Exec("BEGIN");
    for (int z = 0; z <= maxZoom; ++z)
      for (int x = 0; x < (1 << z); ++x)
        for (int y = 0; y < (1 << z); ++y) Add(z, x, y, layer, Tile(256, 256, TileColour(layer, z, x, y)));
    Exec("COMMIT");
  }
  void Exec(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
  std::wstring Path() const { return path_.wstring(); }

 private:
  std::filesystem::path path_;
  sqlite3* db_ = nullptr;
};

}  // namespace CartavelTest
