#include "BackgroundParts.h"
#include "Controller.h"
#include "CoreFixture.h"
#include "ImageStorage.h"
#include "MapBackgroundQuad.h"
#include "MapInfo.h"
#include "TileSupport.h"
#include "Utils/Diagnostics/ThreadStatistics.h"
#include "Utils/tests/Support/WaitFor.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <iterator>
#include <vector>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <condition_variable>
#include <fstream>
#include <sstream>
#include <string>
#include <stdexcept>
#include <thread>

using namespace Cartavel;
using CartavelTest::TileDatabase;

namespace CartavelTest {
std::atomic<int>& LiveTestImages() {
  static std::atomic<int> live{0};
  return live;
}
}  // namespace CartavelTest

namespace {

namespace fs = std::filesystem;

class TempFolder {
 public:
  TempFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = fs::temp_directory_path() / ("cartavel-" + std::to_string(::getpid()) + "-" + info->name());
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempFolder() { fs::remove_all(path_); }
  fs::path operator/(const std::string& name) const { return path_ / name; }

 private:
  fs::path path_;
};

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}


struct Released {
  void operator()(IImageHandle* image) const { Dll::ReleaseObject(image); }
};
std::unique_ptr<IImageHandle, Released> Hold(IImageHandle* image) { return std::unique_ptr<IImageHandle, Released>(image); }
std::unique_ptr<ImageStorageBase> Own(ImageStorageBase* storage) { return std::unique_ptr<ImageStorageBase>(storage); }

CartavelTest::DecodingImage& AsTile(IImageHandle& image) { return dynamic_cast<CartavelTest::DecodingImage&>(image); }

std::string MapInfoText(const char* version, const char* tileSize, const char* levelMin, const std::string& layers) {
  return std::string("<MapInfo><ImageTileSize>") + tileSize + "</ImageTileSize><Version>" + version +
         "</Version><MipLevelMin>" + levelMin + "</MipLevelMin><MipLevelMax>4</MipLevelMax>" + layers + "</MapInfo>";
}

std::string LayerText(const char* id, const char* extra = "") {
  return std::string("<Layer id=\"") + id +
         "\"><MipLevelMin>0</MipLevelMin><MipLevelMax>4</MipLevelMax><XIndexMin>0</XIndexMin><XIndexMax>1</XIndexMax>"
         "<YIndexMin>0</YIndexMin><YIndexMax>1</YIndexMax>" + extra + "</Layer>";
}

TEST(MapInfoFile, WrittenTextReadsBackTheSameInfo) {
  TempFolder folder;
  MapInfo info;
  info.imageTileSize = 256;
  info.mipLevelMin = 0;
  info.mipLevelMax = 4;
  LayerInfo a(3);
  a.mipLevelMax = 4;
  a.xIndexMax = 1;
  a.yIndexMin = -2;
  info.layers.emplace(3, a);
  info.layers.emplace(-5, LayerInfo(-5));
  const fs::path file = folder / "city.sqlitedb.xml";
  WriteMapInfo(info, file.wstring());
  const std::string expected =
      "<MapInfo xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"MapInfoSchema.xsd\">\n"
      "    <ImageTileSize>256</ImageTileSize>\n    <Version>1.10</Version>\n    <MipLevelMin>0</MipLevelMin>\n"
      "    <MipLevelMax>4</MipLevelMax>\n"
      "    <Layer id=\"-5\">\n        <MipLevelMin>0</MipLevelMin>\n        <MipLevelMax>0</MipLevelMax>\n"
      "        <XIndexMin>0</XIndexMin>\n        <XIndexMax>0</XIndexMax>\n        <YIndexMin>0</YIndexMin>\n"
      "        <YIndexMax>0</YIndexMax>\n    </Layer>\n"
      "    <Layer id=\"3\">\n        <MipLevelMin>0</MipLevelMin>\n        <MipLevelMax>4</MipLevelMax>\n"
      "        <XIndexMin>0</XIndexMin>\n        <XIndexMax>1</XIndexMax>\n        <YIndexMin>-2</YIndexMin>\n"
      "        <YIndexMax>0</YIndexMax>\n    </Layer>\n</MapInfo>\n";
  EXPECT_EQ(ReadText(file), expected);
  if (std::system("command -v xmllint > /dev/null 2>&1") == 0) {
    EXPECT_EQ(std::system(("xmllint --noout " + file.string()).c_str()), 0);
  }
  MapInfo read;
  ASSERT_TRUE(ReadMapInfo(read, file.wstring()));
  EXPECT_EQ(read.imageTileSize, 256);
  EXPECT_EQ(read.mipLevelMax, 4);
  ASSERT_EQ(read.layers.size(), 2u);
  EXPECT_EQ(read.layers.at(3).xIndexMax, 1);
  EXPECT_EQ(read.layers.at(3).yIndexMin, -2);
  EXPECT_TRUE(std::isnan(read.layers.at(3).defaultViewRect.left));
  EXPECT_THROW(WriteMapInfo(info, (folder / "no" / "such.xml").wstring()), std::runtime_error);
}

TEST(MapInfoFile, VersionsNumbersAndLayers) {
  TempFolder folder;
  const fs::path file = folder / "m.xml";
  const std::string badCast = "bad lexical cast: source type value could not be interpreted as target";
  struct Case {
    std::string text;
    int outcome;  // 1 read, 0 outdated, -1 fails
    std::string failure;
  };
  const Case cases[] = {
      {MapInfoText("1.10", "256", "+3", LayerText("3")), 1, ""},
      {MapInfoText("1.1", "256", "0", LayerText("3")), 0, ""},
      {MapInfoText("1.100", "256", "0", LayerText("3")), 0, ""},
      {"<MapInfo><ImageTileSize>1</ImageTileSize></MapInfo>", 0, ""},
      {MapInfoText("1.10", "256", "3.0", ""), -1, badCast},
      {MapInfoText("1.10", "256", "0x10", ""), -1, badCast},
      {MapInfoText("1.10", "256", "5", ""), -1, "Min can't be greater than max"},
      {MapInfoText("1.10", "256", "0", LayerText("3", "<DefaultViewRect><XRelMin>x</XRelMin></DefaultViewRect>")), -1,
       badCast},
  };
  // A C-locale stream reads no infinity or NaN: a view edited to one fails the file.
  std::vector<Case> unreadable(std::begin(cases), std::end(cases));
  for (const char* number : {"inf", "nan", "infinity", "1e999"}) {
    unreadable.push_back({MapInfoText("1.10", "256", "0",
                                      LayerText("3", (std::string("<DefaultViewRect><XRelMin>") + number +
                                                         "</XRelMin><YRelMin>0</YRelMin><XRelMax>1</XRelMax>"
                                                         "<YRelMax>1</YRelMax></DefaultViewRect>").c_str())),
                          -1, badCast});
  }
  for (const Case& c : unreadable) {
    WriteText(file, c.text);
    MapInfo info;
    info.imageTileSize = -9;
    if (c.outcome < 0) {
      try {
        ReadMapInfo(info, file.wstring());
        ADD_FAILURE() << c.text;
      } catch (const std::exception& e) {
        EXPECT_EQ(e.what(), c.failure) << c.text;
      }
      continue;
    }
    EXPECT_EQ(ReadMapInfo(info, file.wstring()), c.outcome == 1) << c.text;
    if (c.outcome == 0) EXPECT_EQ(info.imageTileSize, -9);  // left as it was
    else EXPECT_EQ(info.mipLevelMin, 3);
  }

  WriteText(file, MapInfoText("1.10", "256", "0",
                              LayerText("12abc") + LayerText("abc") +
                                  LayerText("12", "<DefaultViewRect><XRelMin>0.1</XRelMin><YRelMin>0.2</YRelMin>"
                                                  "<XRelMax>0.3</XRelMax><YRelMax>0.4</YRelMax></DefaultViewRect>") +
                                  "<Layer id=\"7\"><MipLevelMin>-3</MipLevelMin><MipLevelMax>40</MipLevelMax>"
                                  "<XIndexMin>0</XIndexMin><XIndexMax>0</XIndexMax><YIndexMin>0</YIndexMin>"
                                  "<YIndexMax>0</YIndexMax></Layer>" +
                                  LayerText(" 8 9") + LayerText("99999999999") + LayerText("-2147483648")));
  MapInfo info;
  ASSERT_TRUE(ReadMapInfo(info, file.wstring()));
  // 12, 0, 7, 8 and INT_MIN: the second 12 lost to the first, the id no int holds read as 0 and
  // lost to the first 0.
  ASSERT_EQ(info.layers.size(), 5u);
  EXPECT_TRUE(std::isnan(info.layers.at(12).defaultViewRect.left));
  EXPECT_EQ(info.layers.count(0), 1u);
  EXPECT_EQ(info.layers.count(8), 1u);
  EXPECT_EQ(info.layers.count(2147483647), 0u);
  EXPECT_EQ(info.layers.count(-2147483647 - 1), 1u);
  EXPECT_EQ(info.layers.at(7).mipLevelMin, -3);  // levels stand as the file gives them
  EXPECT_EQ(info.layers.at(7).mipLevelMax, 40);
  EXPECT_THROW(ReadMapInfo(info, (folder / "missing.xml").wstring()), std::runtime_error);

  // A file of the current version empties the layers before it reads on: one that fails part way
  // leaves no layer of the info it was given, and the values read before the failure.
  WriteText(file, MapInfoText("1.10", "512", "5", LayerText("3")));
  MapInfo given;
  given.layers.emplace(9, LayerInfo(9));
  given.imageTileSize = -9;
  EXPECT_THROW(ReadMapInfo(given, file.wstring()), std::runtime_error);
  EXPECT_TRUE(given.layers.empty());
  EXPECT_EQ(given.imageTileSize, 512);
}

// A core whose host makes decoding images, for the storages on their own.
class TileStorage : public CartavelTest::CoreFixture {
 protected:
  TileStorage() {
    HostRecord host = Config().GetHost();
    host.createImageHandle = &CartavelTest::NewDecodingImage;
    Config().SetHost(host);
  }
};

TEST_F(TileStorage, DummyHasOneEmptyLayer) {
  const auto storage = Own(CreateImageStorage(*core, L""));
  EXPECT_EQ(storage->currentLayerId, DummyImageStorage::kLayerId);
  MapInfo info;
  storage->GetMapInfo(info);
  EXPECT_EQ(info.imageTileSize, 0);
  ASSERT_EQ(info.layers.size(), 1u);
  EXPECT_TRUE(Hold(storage->GetImage(128, 0, 0, 0))->IsEmpty());
}

TEST_F(TileStorage, DatabaseTilesAndItsMapInfoFile) {
  TempFolder folder;
  const fs::path path = folder / "city.sqlitedb";
  {
    TileDatabase db(path);
    db.Add(0, 0, 0, 9, CartavelTest::Tile(256, 256, 1));
    db.AddPyramid(2, 3);
    db.Add(1, 0, 0, 5, {1, 2, 3});     // the mark of a tile without image
    db.Add(1, 1, 0, 5, {1, 2});        // two bytes: handed to the decoder
    db.Add(1, 1, 1, 5, {1, 2, 3, 4});  // four bytes likewise
    db.Add(-1, 0, 0, 11, {1, 2, 3});   // levels no pyramid walk reaches stand as the rows give them
    db.Add(35, 0, 0, 11, {1, 2, 3});
  }
  {
    DbImageStorage storage(*core, path.wstring());
    EXPECT_TRUE(storage.WasMapInfoBuilt());
    MapInfo info;
    storage.GetMapInfo(info);
    EXPECT_EQ(info.imageTileSize, 256);
    EXPECT_EQ(info.mipLevelMin, -1);
    EXPECT_EQ(info.mipLevelMax, 35);
    ASSERT_EQ(info.layers.size(), 4u);
    EXPECT_EQ(info.layers.at(11).mipLevelMin, -1);
    EXPECT_EQ(info.layers.at(11).mipLevelMax, 35);
    EXPECT_EQ(info.layers.begin()->first, 3);  // ascending whatever the rows' order
    EXPECT_EQ(info.layers.at(3).xIndexMax, 0);  // at the layer's first level
    EXPECT_EQ(info.layers.at(5).mipLevelMin, 1);
    EXPECT_EQ(info.layers.at(5).xIndexMax, 1);

    const auto tile = Hold(storage.GetImage(3, 2, 3, 1));
    ASSERT_FALSE(tile->IsEmpty());
    EXPECT_EQ(AsTile(*tile).colour, CartavelTest::TileColour(3, 2, 3, 1));
    EXPECT_EQ(AsTile(*Hold(storage.GetImage(5, 1, 0, 0))).loads, 0);
    EXPECT_EQ(AsTile(*Hold(storage.GetImage(5, 1, 1, 0))).loads, 1);
    EXPECT_EQ(AsTile(*Hold(storage.GetImage(5, 1, 1, 1))).loads, 1);
    EXPECT_TRUE(Hold(storage.GetImage(3, 7, 0, 0))->IsEmpty());  // absent: empty, never null
  }
  ASSERT_TRUE(fs::exists(folder / "city.sqlitedb.xml"));
  {
    DbImageStorage again(*core, path.wstring());
    EXPECT_FALSE(again.WasMapInfoBuilt());  // read from the file, the database not scanned
  }
  // A file of another version is rebuilt and rewritten.
  WriteText(folder / "city.sqlitedb.xml", MapInfoText("1.1", "512", "0", LayerText("3")));
  {
    DbImageStorage rebuilt(*core, path.wstring());
    EXPECT_TRUE(rebuilt.WasMapInfoBuilt());
  }
  EXPECT_NE(ReadText(folder / "city.sqlitedb.xml").find("<Version>1.10</Version>"), std::string::npos);
}

// The file is the map info while it is of the current version, also when it is older than the
// database and disagrees with it: a preferred view edited into it by hand survives the opening.
TEST_F(TileStorage, MapInfoFileOlderThanItsDatabaseIsUsedAndKept) {
  TempFolder folder;
  const fs::path path = folder / "t.sqlitedb";
  { TileDatabase(path).AddPyramid(1, 3); }
  const fs::path file = folder / "t.sqlitedb.xml";
  const std::string text = MapInfoText(
      "1.10", "512", "0",
      LayerText("3", "<DefaultViewRect><XRelMin>0.25</XRelMin><YRelMin>0.5</YRelMin><XRelMax>0.75</XRelMax>"
                     "<YRelMax>1</YRelMax></DefaultViewRect>"));
  WriteText(file, text);
  fs::last_write_time(path, fs::last_write_time(file) + std::chrono::seconds(10));
  DbImageStorage storage(*core, path.wstring());
  EXPECT_FALSE(storage.WasMapInfoBuilt());
  MapInfo info;
  storage.GetMapInfo(info);
  EXPECT_EQ(info.imageTileSize, 512);
  ASSERT_EQ(info.layers.count(3), 1u);
  EXPECT_EQ(info.layers.at(3).defaultViewRect.left, 0.25);
  EXPECT_EQ(info.layers.at(3).defaultViewRect.bottom, 1.0);
  EXPECT_EQ(ReadText(file), text);  // not rewritten
}

TEST_F(TileStorage, FailuresOfOpening) {
  TempFolder folder;
  struct Case {
    fs::path path;
    const char* failure;
  };
  { TileDatabase empty(folder / "empty.sqlitedb"); }
  const Case cases[] = {{folder / "missing.sqlitedb", "Can't open database"},
                        {folder / "no" / "such.sqlitedb", "Can't open database"},
                        {folder / "empty.sqlitedb", "Tile database has no layers"}};
  for (const Case& c : cases) {
    try {
      Own(CreateImageStorage(*core, c.path.wstring()));
      ADD_FAILURE() << c.path;
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), c.failure) << c.path;
    }
  }
  EXPECT_FALSE(fs::exists(folder / "missing.sqlitedb"));  // read-only: nothing created
  // A first tile that is not square: no tile size, cached like any other map info.
  const fs::path odd = folder / "odd.sqlitedb";
  { TileDatabase(odd).Add(0, 0, 0, 1, CartavelTest::Tile(256, 128, 0)); }
  MapInfo info;
  Own(CreateImageStorage(*core, odd.wstring()))->GetMapInfo(info);
  EXPECT_EQ(info.imageTileSize, 0);
  EXPECT_TRUE(fs::exists(folder / "odd.sqlitedb.xml"));
  // A map info that has to be written and cannot be: no storage.
  const fs::path unwritable = folder / "unwritable.sqlitedb";
  { TileDatabase(unwritable).AddPyramid(1, 3); }
  fs::create_symlink(folder / "no" / "such" / "folder.xml", folder / "unwritable.sqlitedb.xml");
  try {
    Own(CreateImageStorage(*core, unwritable.wstring()));
    ADD_FAILURE() << "opened without its map info";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Can't open file for writing");
  }
}

// A core whose host makes decoding image handles.
class BackgroundTest : public CartavelTest::CoreFixture {
 protected:
  BackgroundTest() {
    HostRecord host = Config().GetHost();
    host.createImageHandle = &CartavelTest::NewDecodingImage;
    host.log = &Log;
    Config().SetHost(host);
    ConnectHost();
  }
  static void Log(const wchar_t*) {}
  ImageStorageManager& Storage() { return core->GetImageStorageManagerPart(); }
  ImageCacheManager& Cache() { return core->GetImageCacheManagerPart(); }
  // Both counts from one snapshot: read apart, a tile the loader moves in between counts twice.
  int QueuedAndCached() {
    const ImageCacheStatistics statistics = Cache().GetStatistics();
    return statistics.queuedRequests + statistics.cachedImages;
  }
  Dll::Result Open(const fs::path& path) {
    Dll::Result r = Dll::Result::Success();
    return Storage().OpenStorage(r, path.wstring().c_str());
  }
  TempFolder folder;
};

TEST_F(BackgroundTest, StorageManagerOpensCyclesAndKeepsTheOldOnFailure) {
  Dll::AutoReleasePool pool;
  EXPECT_STREQ(Storage().GetStoragePath(&pool), L"");
  EXPECT_EQ(Storage().GetCurrentLayerId(), 128);
  EXPECT_EQ(Storage().GetEnlargedTileSize(), 0.0f);
  const TMarshalRect<double> view = Storage().GetDefaultViewRect();
  EXPECT_NEAR(view.left, 0.035, 1e-12);
  EXPECT_NEAR(view.bottom, 0.965, 1e-12);

  const fs::path path = folder / "layers.sqlitedb";
  {
    TileDatabase db(path);
    for (int layer : {9, 3, 5}) db.AddPyramid(1, layer);
  }
  const int redraws = counters.redraws;
  ASSERT_EQ(Open(path).code, 0);
  EXPECT_GT(counters.redraws, redraws);
  EXPECT_EQ(std::wstring(Storage().GetStoragePath(&pool)), path.wstring());
  EXPECT_EQ(Storage().GetCurrentLayerId(), 3);
  EXPECT_FLOAT_EQ(Storage().GetEnlargedTileSize(), 384.0f);
  Dll::Result r = Dll::Result::Success();
  for (int expected : {5, 9, 3, 5}) {
    ASSERT_EQ(Storage().SelectNextLayer(r).code, 0);
    EXPECT_EQ(Storage().GetCurrentLayerId(), expected);
  }
  EXPECT_FALSE(Cache().GetImage({0, 0, 0, 5}, 0.0f));
  ASSERT_EQ(QueuedAndCached(), 1);

  const Dll::Result failed = Open(folder / "no" / "such.sqlitedb");
  EXPECT_EQ(failed.code, 1);
  EXPECT_STREQ(failed.message, "Can't open database");
  EXPECT_EQ(std::wstring(Storage().GetStoragePath(&pool)), path.wstring());
  EXPECT_EQ(QueuedAndCached(), 0);  // cleared all the same
  ASSERT_EQ(Open(fs::path()).code, 0);
  EXPECT_EQ(Storage().GetCurrentLayerId(), 128);
}

// The host's redraw of an opening runs while the manager holds its lock: the redraw only marks
// the control, and the loader cannot swap in a tile of the old database meanwhile.
bool lockHeldDuringRedraw = false;
Cartavel::StorageSlot* redrawSlot = nullptr;
void RedrawSeeingTheLock(void*) {
  std::thread other([] {
    const bool locked = redrawSlot->mutex.try_lock();
    if (locked) redrawSlot->mutex.unlock();
    lockHeldDuringRedraw = !locked;
  });
  other.join();
}

struct SilentFailure : std::exception {
  const char* what() const noexcept override { return ""; }
};
IImageHandle* FailingFactory() { throw SilentFailure(); }

TEST_F(BackgroundTest, OpeningRedrawsUnderItsLockAndReportsEveryFailure) {
  const fs::path path = folder / "o.sqlitedb";
  { TileDatabase(path).AddPyramid(0, 4); }
  redrawSlot = Storage().GetSlot().get();
  lockHeldDuringRedraw = false;
  ASSERT_EQ(Controller().SetHost(nullptr, RedrawSeeingTheLock, nullptr, nullptr).code, 0);
  ASSERT_EQ(Open(path).code, 0);
  EXPECT_TRUE(lockHeldDuringRedraw);

  // A failure whose text is empty is a failure all the same: code 1, the old storage kept.
  const fs::path other = folder / "other.sqlitedb";
  { TileDatabase(other).AddPyramid(0, 6); }
  HostRecord host = Config().GetHost();
  host.createImageHandle = &FailingFactory;
  Config().SetHost(host);
  const Dll::Result failed = Open(other);
  EXPECT_EQ(failed.code, 1);
  EXPECT_STREQ(failed.message, "");
  EXPECT_EQ(Storage().GetCurrentLayerId(), 4);
}

std::vector<std::wstring> loggedLines;
void RecordLine(const wchar_t* line) { loggedLines.emplace_back(line); }

// A core that never asked for a tile still logs the release of its image cache.
TEST_F(BackgroundTest, ReleaseOfTheImageCacheIsLoggedThroughTheHost) {
  HostRecord host = Config().GetHost();
  host.log = &RecordLine;
  Config().SetHost(host);
  loggedLines.clear();
  core.reset();
  std::vector<std::wstring> cacheLines;
  for (const std::wstring& line : loggedLines)
    if (line.find(L"ImageCacheManager") != std::wstring::npos) cacheLines.push_back(line);
  const std::vector<std::wstring> expected = {L"Destroying ImageCacheManager...", L"ImageCacheManager has been destroyed."};
  EXPECT_EQ(cacheLines, expected);
}

TEST_F(BackgroundTest, LoaderStoresRequestedTilesAndAsksForARedraw) {
  const fs::path path = folder / "p.sqlitedb";
  { TileDatabase(path).AddPyramid(2, 1); }
  ASSERT_EQ(Open(path).code, 0);
  EXPECT_FALSE(Cache().GetImage({1, 1, 0, 1}, 5.0f));
  EXPECT_FALSE(Cache().IsIdle());  // a request of this frame is pending
  ASSERT_TRUE(TestSupport::WaitFor([&] { return Cache().GetStatistics().cachedImages == 1; }));
  ImagePtr image = Cache().GetImage({1, 1, 0, 1}, 5.0f);
  ASSERT_TRUE(image);
  EXPECT_EQ(AsTile(*image).colour, CartavelTest::TileColour(1, 1, 1, 0));
  EXPECT_EQ(Cache().TakeLoadingStatus(), ImageCacheManager::StatusLoaded);
  EXPECT_TRUE(Cache().IsIdle());
  // A tile the database lacks is held as an empty image, and not asked for again.
  EXPECT_FALSE(Cache().GetImage({2, 9, 9, 1}, 0.0f));
  ASSERT_TRUE(TestSupport::WaitFor([&] { return Cache().GetStatistics().emptyImages == 1; }));
  image = Cache().GetImage({2, 9, 9, 1}, 0.0f);
  ASSERT_TRUE(image);  // held: the empty image itself, which the background skips
  EXPECT_TRUE(image->IsEmpty());
}

// A storage whose loads wait until the test lets them go, recording what was asked.
class LatchedStorage : public ImageStorageBase {
 public:
  struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    int allowed = 0;
    int waiting = 0;
    bool fail = false;
    std::vector<ImageCacheKey> asked;
  };
  LatchedStorage(MapControlCore& core, std::shared_ptr<Gate> gate) : ImageStorageBase(core), gate_(std::move(gate)) {}
  std::wstring GetPath() const override { return L"latched"; }
  IImageHandle* GetImage(int layerId, int zoom, int x, int y) override {
    std::unique_lock<std::mutex> lock(gate_->mutex);
    gate_->asked.push_back({zoom, x, y, layerId});
    ++gate_->waiting;
    gate_->changed.notify_all();
    gate_->changed.wait(lock, [&] { return gate_->allowed > 0; });
    --gate_->allowed;
    --gate_->waiting;
    if (gate_->fail) throw std::runtime_error("disk I/O error");
    return new CartavelTest::DecodingImage();
  }
  void GetMapInfo(MapInfo& out) const override {
    out = MapInfo{};
    out.layers.emplace(1, LayerInfo(1));
  }

 private:
  std::shared_ptr<Gate> gate_;
};

class LatchedTest : public BackgroundTest {
 protected:
  LatchedTest() : gate(std::make_shared<LatchedStorage::Gate>()) { Latch(); }
  void Latch() {
    const StorageSlotPtr& slot = Storage().GetSlot();
    std::lock_guard<std::mutex> lock(slot->mutex);
    slot->storage = std::make_unique<LatchedStorage>(*core, gate);
  }
  // A new core as the fixture makes it, with a fresh gate on its storage.
  void RemakeCore() {
    core.reset(new MapControlCore([this] { return now; }));
    HostRecord host{};
    host.render = &render;
    host.createImageHandle = &CartavelTest::NewDecodingImage;
    host.log = &Log;
    Config().SetHost(host);
    Config().SetViewport({0.0f, 0.0f, 800.0f, 480.0f});
    ConnectHost();
    gate = std::make_shared<LatchedStorage::Gate>();
    Latch();
  }
  int Waiting() {
    std::lock_guard<std::mutex> lock(gate->mutex);
    return gate->waiting;
  }
  ~LatchedTest() override { Let(1000); }
  void Let(int n) {
    std::lock_guard<std::mutex> lock(gate->mutex);
    gate->allowed += n;
    gate->changed.notify_all();
  }
  bool WaitForLoad(std::size_t asked) {
    std::unique_lock<std::mutex> lock(gate->mutex);
    return gate->changed.wait_for(lock, std::chrono::seconds(2), [&] { return gate->asked.size() >= asked && gate->waiting > 0; });
  }
  void Request(ImageCacheKey key, float priority) { Cache().GetImage(key, priority); }
  // Releases the core on a thread of its own. The release waits for a load in progress, so one
  // load is let go once the release has begun (its first log line): the loader then sees the stop.
  void ReleaseCoreWhileItLoads() {
    releaseBegun = false;
    HostRecord host = Config().GetHost();
    host.log = &NoteRelease;
    Config().SetHost(host);
    std::thread release([this] { core.reset(); });
    EXPECT_TRUE(TestSupport::WaitFor([] { return releaseBegun.load(); }));
    Let(1);
    release.join();
  }
  static void NoteRelease(const wchar_t* line) {
    if (std::wstring(line) == L"Destroying ImageCacheManager...") releaseBegun = true;
  }
  static inline std::atomic<bool> releaseBegun{false};
  std::shared_ptr<LatchedStorage::Gate> gate;
};

TEST_F(LatchedTest, LatestFrameThenCoarsestThenNearest) {
  Request({5, 0, 0, 1}, 0.0f);
  ASSERT_TRUE(WaitForLoad(1));  // the loader holds this one
  Request({3, 0, 0, 1}, 1.0f);  // an older frame's request
  Config().GetFrameState().BeginFrame();
  now += 1.0;
  Config().GetFrameState().BeginFrame();
  Request({3, 1, 0, 1}, 400.0f);
  Request({2, 1, 1, 1}, 400.0f);
  Request({2, 0, 1, 1}, 25.0f);
  Let(1);
  ASSERT_TRUE(WaitForLoad(2));
  std::lock_guard<std::mutex> lock(gate->mutex);
  EXPECT_EQ(gate->asked[1], (ImageCacheKey{2, 0, 1, 1}));
}

// Frames drawn without the background (no tile asked for) still age the requests: a tile that
// arrives for a request of more than three frames ago asks for no redraw.
TEST_F(LatchedTest, FramesWithoutBackgroundAgeThePendingRequest) {
  Request({1, 0, 0, 1}, 0.0f);
  ASSERT_TRUE(WaitForLoad(1));
  RenderSettings settings{};
  settings.IsBackgroundDisabled = 1;
  ASSERT_EQ(Config().ApplySettings(settings).code, 0);
  for (int i = 0; i < 4; ++i) ASSERT_EQ(Controller().DrawFrame().code, 0);
  Let(1);
  ASSERT_TRUE(TestSupport::WaitFor([&] { return Cache().GetStatistics().cachedImages == 1; }));
  EXPECT_EQ(Cache().TakeLoadingStatus(), ImageCacheManager::StatusLoading);
}

// The loader judges a request's age by the frame now begun, also before that frame asks for any
// tile or ends.
TEST_F(LatchedTest, FramesBegunAgeThePendingRequestAtOnce) {
  Request({1, 0, 0, 1}, 0.0f);
  ASSERT_TRUE(WaitForLoad(1));
  for (int i = 0; i < 4; ++i) Config().GetFrameState().BeginFrame();
  Let(1);
  ASSERT_TRUE(TestSupport::WaitFor([&] { return Cache().GetStatistics().cachedImages == 1; }));
  EXPECT_EQ(Cache().TakeLoadingStatus(), ImageCacheManager::StatusLoading);
}

TEST_F(LatchedTest, ClearDuringALoadDropsTheTile) {
  Request({1, 0, 0, 1}, 0.0f);
  ASSERT_TRUE(WaitForLoad(1));
  Cache().Clear();
  Let(1);
  Request({2, 0, 0, 1}, 0.0f);  // a newer request: what the loader does next
  ASSERT_TRUE(WaitForLoad(2));
  EXPECT_EQ(Cache().GetStatistics().cachedImages, 0);  // the tile of before the Clear was dropped
  EXPECT_EQ(Cache().GetStatistics().queuedRequests, 1);
}

// The release waits for the load it finds and joins the loader: no loader thread is left
// running the library's code once the core is gone.
TEST_F(LatchedTest, ReleaseDuringABlockedLoadWaitsForItAndJoinsTheLoader) {
  Request({1, 0, 0, 1}, 0.0f);
  ASSERT_TRUE(WaitForLoad(1));
  ReleaseCoreWhileItLoads();
  std::lock_guard<std::mutex> lock(gate->mutex);
  EXPECT_EQ(gate->waiting, 0) << "the loader outlived its cache";
  EXPECT_EQ(gate->allowed, 0) << "the load was let go, not cut short";
}

// Cores made and released over and over, each with its loader held in a load or about to take
// the next request: every release ends its loader (ASan sees any thread left on freed state).
TEST_F(LatchedTest, CoresReleasedWithABusyLoaderLeaveNoLoaderBehind) {
  for (int round = 0; round < 25; ++round) {
    RemakeCore();
    Request({1, 0, 0, 1}, 0.0f);
    if (round % 2 == 0) {
      ASSERT_TRUE(WaitForLoad(1)) << round;
    } else {
      Request({2, 0, 0, 1}, 0.0f);
      Let(1);  // the first load ends while the release comes: the loader is between loads
    }
    const std::shared_ptr<LatchedStorage::Gate> held = gate;
    ReleaseCoreWhileItLoads();
    std::lock_guard<std::mutex> lock(held->mutex);
    EXPECT_EQ(held->waiting, 0) << round;
  }
}

// A load that fails ends the loader, and the thread service reports the failure in the thread
// statistics dump: the tile is not cached as if the database lacked it, and the requests stay as
// they were.
TEST_F(LatchedTest, AFailedLoadEndsTheLoaderAndCachesNothing) {
  const std::string usualDump = ThreadStatistics::GetDumpFileName();
  const std::string dump = ::testing::TempDir() + "cartavel-loader-" + std::to_string(::getpid()) + ".txt";
  std::remove(dump.c_str());
  ThreadStatistics::SetDumpFileName(dump);
  const auto dumped = [&] {
    std::ifstream file(dump);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return text.find("Exception: disk I/O error (Thread)") != std::string::npos;
  };
  Request({1, 0, 0, 1}, 0.0f);
  ASSERT_TRUE(WaitForLoad(1));
  Request({2, 0, 0, 1}, 0.0f);
  {
    std::lock_guard<std::mutex> lock(gate->mutex);
    gate->fail = true;
  }
  Let(1);
  const bool reported = TestSupport::WaitFor(dumped);
  ThreadStatistics::SetDumpFileName(usualDump);
  std::remove(dump.c_str());
  ASSERT_TRUE(reported);
  EXPECT_EQ(Cache().GetStatistics().cachedImages, 0);
  EXPECT_EQ(Cache().GetStatistics().queuedRequests, 2);
  std::lock_guard<std::mutex> lock(gate->mutex);
  EXPECT_EQ(gate->asked.size(), 1u);
}

TEST_F(LatchedTest, FullQueueDropsTheOldestRequests) {
  Request({0, 0, 0, 1}, 0.0f);
  ASSERT_TRUE(WaitForLoad(1));
  for (int i = 1; i < 200; ++i) {
    now += 0.01;
    Config().GetFrameState().BeginFrame();
    Request({10, i, 0, 1}, 0.0f);
  }
  EXPECT_EQ(Cache().GetStatistics().queuedRequests, 200);  // the 200th is accepted
  Request({11, 0, 0, 1}, 0.0f);
  EXPECT_EQ(Cache().GetStatistics().queuedRequests, 181);
}

TEST_F(BackgroundTest, PyramidRequestsTheVisibleLevelsAndDrawsCoarseFirst) {
  const fs::path path = folder / "pyramid.sqlitedb";
  { TileDatabase(path).AddPyramid(4, 2); }
  ASSERT_EQ(Open(path).code, 0);
  UseWgsSystem();
  MapViewer& viewer = Viewer();
  Dll::Result r = Dll::Result::Success();
  const auto images = [&] {
    int n = 0;
    for (const std::string& call : render.calls) n += call.rfind("DrawImage", 0) == 0;
    return n;
  };
  // Background off: no tile requested; what is drawn then is the cursor alone.
  RenderSettings settings{};
  settings.IsBackgroundDisabled = 1;
  Config().ApplySettings(settings);
  viewer.SetCenterPoint({0.5, 0.5});
  const double planePixels = viewer.MapRectToScreen({0.0, 0.0, 1.0, 1.0}).right - viewer.MapRectToScreen({0.0, 0.0, 1.0, 1.0}).left;
  // The plane 600 px wide: level 1 tiles of 300 px are below the split width of 384.
  viewer.SetVisibleWidth(r, 800.0 / 600.0);
  ASSERT_NEAR(viewer.MapRectToScreen({0.0, 0.0, 1.0, 1.0}).right - viewer.MapRectToScreen({0.0, 0.0, 1.0, 1.0}).left, 600.0, 1.0)
      << planePixels;
  render.calls.clear();
  ASSERT_EQ(Controller().DrawFrame().code, 0);
  const int cursorImages = images();
  EXPECT_EQ(QueuedAndCached(), 0);

  settings.IsBackgroundDisabled = 0;
  Config().ApplySettings(settings);
  ASSERT_EQ(Controller().DrawFrame().code, 0);
  EXPECT_EQ(QueuedAndCached(), 5);  // 0/0/0 and level 1
  ASSERT_TRUE(TestSupport::WaitFor([&] { return Cache().GetStatistics().cachedImages == 5; }));
  render.calls.clear();
  ASSERT_EQ(Controller().DrawFrame().code, 0);
  EXPECT_EQ(images() - cursorImages, 5);
  const auto& quads = Config().GetFrameState().renderedQuads;
  ASSERT_EQ(quads.size(), 5u);
  EXPECT_EQ(quads.front()->level, 0);  // coarse first
  EXPECT_EQ(quads.back()->level, 1);
  EXPECT_EQ(AsTile(*quads.front()->image).colour, CartavelTest::TileColour(2, 0, 0, 0));

  // 800 px: level 1 tiles of 400 px split; the visible level 2 tiles are asked for too.
  viewer.SetVisibleWidth(r, 1.0);
  ASSERT_EQ(Controller().DrawFrame().code, 0);
  EXPECT_GT(QueuedAndCached(), 5);
}

// A map info may name levels deeper than an int's tile indexes reach (a file edited by hand): at
// the greatest zoom the walk goes down to level 31, whose indexes still fit, and no further.
TEST_F(BackgroundTest, PyramidStopsAtTheDeepestLevelAnIntAddresses) {
  const fs::path path = folder / "deep.sqlitedb";
  { TileDatabase(path).AddPyramid(1, 2); }
  WriteText(folder / "deep.sqlitedb.xml",
            "<MapInfo><ImageTileSize>256</ImageTileSize><Version>1.10</Version><MipLevelMin>0</MipLevelMin>"
            "<MipLevelMax>40</MipLevelMax><Layer id=\"2\"><MipLevelMin>0</MipLevelMin><MipLevelMax>40</MipLevelMax>"
            "<XIndexMin>0</XIndexMin><XIndexMax>1</XIndexMax><YIndexMin>0</YIndexMin><YIndexMax>1</YIndexMax>"
            "</Layer></MapInfo>");
  ASSERT_EQ(Open(path).code, 0);
  MapInfo info;
  Storage().GetMapInfo(info);
  ASSERT_EQ(info.mipLevelMax, 40);
  UseWgsSystem();
  Dll::Result r = Dll::Result::Success();
  Viewer().SetCenterPoint({0.5, 0.5});
  Viewer().SetVisibleWidth(r, 0.0);  // the zoom clamp's greatest zoom
  const TMarshalRect<float> tile31 = Viewer().MapRectToScreen({0.5, 0.5, 0.5 + std::ldexp(1.0, -31), 0.5});
  ASSERT_GT(tile31.right - tile31.left, 384.0f)
      << "level 31 tiles would be split";
  ASSERT_EQ(Controller().DrawFrame().code, 0);
  ASSERT_TRUE(TestSupport::WaitFor([&] { return Cache().GetStatistics().queuedRequests == 0; }));
  const int half31 = 1 << 30;
  EXPECT_TRUE(Cache().GetImage({31, half31, half31, 2}, 0.0f)) << "level 31 was requested and loaded";
  EXPECT_EQ(Cache().GetStatistics().cachedImages, 4 * 31 + 1);  // four tiles meet at the centre
}

}  // namespace
