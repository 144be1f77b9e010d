#pragma once
// Where the background's tile images come from: a tile database ("*.sqlitedb": table
// images(zoom, x, y, flags, data), flags being the layer) or, while none is open, a storage of
// one empty layer. Storages do not lock; the image storage manager serialises every call.

#include "Cartavel/IRender.h"
#include "CartavelObjectBase.h"
#include "MapInfo.h"

#include <memory>
#include <string>

struct sqlite3;

namespace Cartavel {

class MapControlCore;

// Storages make their image handles through the host's factory in the render configuration; the
// loader reaches it through the core, which destroys the loader before any other part.
class ImageStorageBase : public CartavelObjectBase {
 public:
  explicit ImageStorageBase(MapControlCore& core) : CartavelObjectBase(core) {}
  virtual ~ImageStorageBase() = default;

  virtual std::wstring GetPath() const = 0;
  // A new handle owned by the caller, never null; empty when the tile has no image.
  virtual IImageHandle* GetImage(int layerId, int zoom, int x, int y) = 0;
  virtual void GetMapInfo(MapInfo& out) const = 0;

  int currentLayerId = 0;

 protected:
  // A new empty handle from the host's factory (the host sets it before it asks for any tile).
  IImageHandle* NewHandle() const;
};

class DummyImageStorage : public ImageStorageBase {
 public:
  static constexpr int kLayerId = 128;
  using ImageStorageBase::ImageStorageBase;
  std::wstring GetPath() const override { return {}; }
  IImageHandle* GetImage(int, int, int, int) override { return NewHandle(); }
  void GetMapInfo(MapInfo& out) const override;
};

class DbImageStorage : public ImageStorageBase {
 public:
  // Opens the database read-only and reads or builds its map info; throws std::runtime_error
  // "Can't open database" or the map info's failures.
  DbImageStorage(MapControlCore& core, const std::wstring& path);
  ~DbImageStorage() override;

  std::wstring GetPath() const override { return path_; }
  IImageHandle* GetImage(int layerId, int zoom, int x, int y) override;
  void GetMapInfo(MapInfo& out) const override { out = info_; }

  // Edge length of the first decodable tile; 0 when it is not square or none decodes.
  int ProbeTileSize();
  bool BuildMapInfo(MapInfo& info);
  bool WasMapInfoBuilt() const { return built_; }

 private:
  struct Range {
    int min;
    int max;
  };
  void Open();
  Range QueryRange(const char* minSql, const char* maxSql, int a = 0, int b = 0, int bindCount = 0);
  IImageHandle* MakeImage(const void* bytes, int size);

  std::wstring path_;
  sqlite3* db_ = nullptr;
  MapInfo info_;
  bool built_ = false;
};

// A new storage owned by the caller: an empty path gives the dummy storage, any other a database
// storage on it; the current layer is the smallest id. A map info without layers has none:
// std::runtime_error "Tile database has no layers".
ImageStorageBase* CreateImageStorage(MapControlCore& core, const std::wstring& path);

}  // namespace Cartavel
