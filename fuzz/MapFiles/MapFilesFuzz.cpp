// Damaged map databases: a map file ("data.db") or the general file ("GenMapsData.db3") with any
// content is opened as the program opens it (the upgrade of an older version included), read and
// written. A file that the store refuses is left byte-for-byte as it was; a file it opens is read
// and written without a fault.
//
// The first byte chooses the case: 0 the map file, 1 the general file, each as the rest of the
// input; 2 and 3 the same files made new by the store, with the rest of the input as patches over
// them (three bytes of offset, little endian, within the file; one byte of length; the bytes),
// so that most inputs are a real file with a few damaged places.
#include "../FuzzCheck.h"
#include "../FuzzScratchFolder.h"

#include "MapDatabase/Stores/GeneralMapsDb.h"
#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/MapDb.h"
#include "MapDatabase/Stores/MapsDbLayerRecord.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "MapDatabase/Stores/ShapeListFilter.h"
#include "MapDatabase/Stores/SortOrder.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One folder for the whole run; each input starts from an empty one.
const std::string& Folder() {
  static const FuzzScratchFolder folder("yq-fuzz-maps");
  return folder.Path();
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::wstring Wide(const std::string& text) { return std::wstring(text.begin(), text.end()); }

std::unique_ptr<MapsDb::SqlDb> MakeStore(bool general) {
  if (general) return std::make_unique<MapsDb::GeneralMapsDb>();
  return std::make_unique<MapsDb::MapDb>();
}

// A new file of the kind as the store writes it, with a layer in a map file; made once.
const std::string& NewFile(bool general) {
  static std::string files[2];
  std::string& file = files[general ? 1 : 0];
  if (!file.empty()) return file;
  const std::string folder = Folder() + (general ? "/newGeneral" : "/newMap");
  std::unique_ptr<MapsDb::SqlDb> store = MakeStore(general);
  FUZZ_CHECK(store->SetFolder(Wide(folder)) == MapsDb::Result::Ok);
  FUZZ_CHECK(store->Create() == MapsDb::Result::Ok);
  if (!general) {
    MapsDb::MapsDbLayerRecord layer;
    layer.coordSysId = MapsDb::Wgs84GeodeticId();
    layer.layerNum = 1;
    FUZZ_CHECK(static_cast<MapsDb::MapDb&>(*store).AddLayer(layer, true) == MapsDb::Result::Ok);
  }
  const std::string path = folder + "/" + std::string(store->FileName().begin(), store->FileName().end());
  store->Close();
  file = ReadAll(path);
  return file;
}

std::string Patched(std::string file, const std::uint8_t* data, std::size_t size) {
  std::size_t at = 0;
  while (!file.empty() && at + 4 <= size) {
    std::size_t offset = (data[at] | (data[at + 1] << 8) | (data[at + 2] << 16)) % file.size();
    std::size_t length = data[at + 3];
    at += 4;
    for (std::size_t i = 0; i < length && at < size; ++i, ++at) {
      if (offset + i < file.size()) file[offset + i] = static_cast<char>(data[at]);
    }
  }
  return file;
}

// What the program does with an open map: lists, counts, then one write.
void UseMap(MapsDb::MapDb& map) {
  std::vector<MapsDb::MapsDbLayerRecord> layers;
  map.GetLayers(layers, false);
  for (int type : {1, 2, 3, 5, 8}) {
    int count = 0;
    map.CountObjects(type, count);
    std::vector<MapsDb::MapsDbRecord> list;
    map.GetObjectList(type, list, nullptr, {}, MapsDb::SortOrder());
  }
  MapsDb::ShapeListFilter filter;
  std::vector<MapsDb::MapsDbRecord> shapes;
  map.GetShapeList(filter, shapes);
  MapsDb::MapsDbLayerRecord layer;
  layer.coordSysId = MapsDb::Wgs84GeodeticId();
  layer.layerNum = 9;
  map.AddLayer(layer, true);
}

void UseGeneral(MapsDb::GeneralMapsDb& general) {
  std::vector<MapsDb::MapRow> maps;
  general.ReadMapList(maps, 0);
  char last[256];
  general.GetLastOpenedMap(last, sizeof last);
  std::vector<MapsDb::MapsDbRecord> list;
  general.ReadObjectIndexOfType(1, list, MapsDb::SortOrder());
  general.SetLastOpenedMap("Field");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool general = (data[0] & 1) != 0;
  const bool patches = (data[0] & 2) != 0;
  const std::string file = patches ? Patched(NewFile(general), data + 1, size - 1)
                                   : std::string(reinterpret_cast<const char*>(data + 1), size - 1);

  const std::string folder = Folder() + "/open";
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder, ec);
  std::unique_ptr<MapsDb::SqlDb> store = MakeStore(general);
  const std::string path = folder + "/" + std::string(store->FileName().begin(), store->FileName().end());
  WriteAll(path, file);

  FUZZ_CHECK(store->SetFolder(Wide(folder)) == MapsDb::Result::Ok);
  const int opened = store->Open();
  if (opened != MapsDb::Result::Ok) {
    store->Close();
    // A refused file is never changed, whatever the reason it was refused for.
    FUZZ_CHECK(ReadAll(path) == file);
    return 0;
  }
  if (general) {
    UseGeneral(static_cast<MapsDb::GeneralMapsDb&>(*store));
  } else {
    UseMap(static_cast<MapsDb::MapDb&>(*store));
  }
  store->Close();
  return 0;
}
