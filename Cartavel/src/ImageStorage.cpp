#include "ImageStorage.h"

#include "MapControlCore.h"
#include "RenderConfig.h"
#include "SqliteWrapper/SqliteStatement.h"
#include "Utils/Text/TextConversion.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cmath>
#include <stdexcept>

namespace Cartavel {
namespace {

// Numbers are read as doubles and cut toward zero, as every integer column of the format.
int TruncatedInt(double value) {
  if (!std::isfinite(value)) return 0;
  if (value >= 2147483647.0) return 2147483647;
  if (value <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(value);
}

// A file, as a listing of the folder's files shows it: a folder of that name is none.
bool FileExists(const std::wstring& path) {
  struct stat info {};
  return ::stat(Util::WideToUtf8(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

IImageHandle* ImageStorageBase::NewHandle() const { return GetHostRecord().createImageHandle(); }

void DummyImageStorage::GetMapInfo(MapInfo& out) const {
  out = MapInfo{};
  out.layers.emplace(kLayerId, LayerInfo(kLayerId));
}

DbImageStorage::DbImageStorage(MapControlCore& core, const std::wstring& path)
    : ImageStorageBase(core), path_(path) {
  try {
    Open();
  } catch (...) {
    if (db_ != nullptr) sqlite3_close(db_);
    throw;
  }
}

DbImageStorage::~DbImageStorage() { sqlite3_close(db_); }

void DbImageStorage::Open() {
  // Read-only: a mistyped path must not leave an empty database behind, and tiles are never written.
  if (sqlite3_open_v2(Util::WideToUtf8(path_).c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    throw std::runtime_error("Can't open database");
  const std::wstring infoFile = path_ + L".xml";
  // A map info file of the current version is used as it is, whatever its age: it may carry
  // values edited by hand (a layer's preferred view) that no scan of the database gives back.
  const bool fresh = FileExists(infoFile) && ReadMapInfo(info_, infoFile);
  if (!fresh) {
    built_ = true;
    // The writer's failure is the opening's: the storage is not made. A database without layers
    // leaves no file; the factory refuses it.
    if (BuildMapInfo(info_)) WriteMapInfo(info_, infoFile);
  }
}

DbImageStorage::Range DbImageStorage::QueryRange(const char* minSql, const char* maxSql, int a, int b,
                                                 int bindCount) {
  int values[2] = {0, 0};
  const char* statements[2] = {minSql, maxSql};
  for (int i = 0; i < 2; ++i) {
    SqliteStatement statement;
    if (statement.Prepare(db_, std::string(statements[i])) != SQLITE_OK || !statement.IsOpen()) continue;
    if (bindCount >= 1) statement.BindInt(1, a);
    if (bindCount >= 2) statement.BindInt(2, b);
    if (statement.Step() == SQLITE_ROW) values[i] = TruncatedInt(statement.ColumnDouble(0));
  }
  if (values[0] > values[1]) throw std::runtime_error("Min can't be greater than max");
  return {values[0], values[1]};
}

IImageHandle* DbImageStorage::MakeImage(const void* bytes, int size) {
  IImageHandle* handle = NewHandle();
  if (size == 3) return handle;  // the format's mark of a tile without an image
  handle->LoadFromMemory(static_cast<const char*>(size > 0 ? bytes : nullptr), size > 0 ? size : 0);
  return handle;
}

IImageHandle* DbImageStorage::GetImage(int layerId, int zoom, int x, int y) {
  SqliteStatement statement;
  if (statement.Prepare(db_, std::string("SELECT data FROM images WHERE zoom=?1 AND x==?2 AND y==?3 AND flags=?4")) ==
          SQLITE_OK &&
      statement.IsOpen()) {
    statement.BindInt(1, zoom);
    statement.BindInt(2, x);
    statement.BindInt(3, y);
    statement.BindInt(4, layerId);
    if (statement.Step() == SQLITE_ROW) {
      const void* bytes = sqlite3_column_blob(statement.Handle(), 0);
      return MakeImage(bytes, sqlite3_column_bytes(statement.Handle(), 0));
    }
  }
  return NewHandle();
}

int DbImageStorage::ProbeTileSize() {
  SqliteStatement statement;
  if (statement.Prepare(db_, std::string("SELECT data FROM images WHERE data IS NOT NULL")) != SQLITE_OK ||
      !statement.IsOpen())
    return 0;
  while (statement.Step() == SQLITE_ROW) {
    IImageHandle* image = MakeImage(sqlite3_column_blob(statement.Handle(), 0), sqlite3_column_bytes(statement.Handle(), 0));
    const bool decoded = !image->IsEmpty();
    const std::uint32_t w = decoded ? image->GetWidth() : 0, h = decoded ? image->GetHeight() : 0;
    Dll::ReleaseObject(image);
    if (decoded) return w == h && w <= 2147483647u ? static_cast<int>(w) : 0;
  }
  return 0;
}

bool DbImageStorage::BuildMapInfo(MapInfo& info) {
  info = MapInfo{};
  info.imageTileSize = ProbeTileSize();
  const Range zoom = QueryRange("SELECT MIN(zoom) FROM images", "SELECT MAX(zoom) FROM images");
  info.mipLevelMin = zoom.min;
  info.mipLevelMax = zoom.max;
  std::vector<int> ids;
  {
    SqliteStatement statement;
    if (statement.Prepare(db_, std::string("SELECT flags FROM images GROUP BY flags")) == SQLITE_OK && statement.IsOpen())
      while (statement.Step() == SQLITE_ROW) ids.push_back(TruncatedInt(statement.ColumnDouble(0)));
  }
  for (const int id : ids) {
    LayerInfo layer(id);
    const Range levels = QueryRange("SELECT MIN(zoom) FROM images WHERE flags=?1",
                                    "SELECT MAX(zoom) FROM images WHERE flags=?1", id, 0, 1);
    layer.mipLevelMin = levels.min;
    layer.mipLevelMax = levels.max;
    const Range xs = QueryRange("SELECT MIN(x) FROM images WHERE flags=?1 AND zoom=?2",
                                "SELECT MAX(x) FROM images WHERE flags=?1 AND zoom=?2", id, levels.min, 2);
    const Range ys = QueryRange("SELECT MIN(y) FROM images WHERE flags=?1 AND zoom=?2",
                                "SELECT MAX(y) FROM images WHERE flags=?1 AND zoom=?2", id, levels.min, 2);
    layer.xIndexMin = xs.min;
    layer.xIndexMax = xs.max;
    layer.yIndexMin = ys.min;
    layer.yIndexMax = ys.max;
    info.layers.emplace(id, layer);
  }
  return !info.layers.empty();
}

ImageStorageBase* CreateImageStorage(MapControlCore& core, const std::wstring& path) {
  std::unique_ptr<ImageStorageBase> storage;
  if (path.empty()) storage = std::make_unique<DummyImageStorage>(core);
  else storage = std::make_unique<DbImageStorage>(core, path);
  MapInfo info;
  storage->GetMapInfo(info);
  if (info.layers.empty()) throw std::runtime_error("Tile database has no layers");
  storage->currentLayerId = info.layers.begin()->first;
  return storage.release();
}

}  // namespace Cartavel
