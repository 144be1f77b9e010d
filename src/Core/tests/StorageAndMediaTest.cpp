/*
 * Runs the storage and media helpers against a temporary host folder that stands in for the
 * device, where a card is simply a directory. The tests follow the path of a saved file: which
 * places a kind may use, which folder each place gives, which unique name is reserved there and
 * how the listings find it again. Asking for a folder usually creates it too, so many checks look
 * at the disk after a plain getter. The fixed clock puts all generated names in the same second,
 * which is what makes the numbered suffixes predictable.
 */
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>

#include <filesystem>
#include <fstream>

#include "Core/Media/MediaErrors.h"
#include "Core/Media/MediaFolders.h"
#include "Core/Media/Screenshots.h"
#include "Core/Media/UniqueFileNames.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/Storage/StorageFolders.h"
#include "Core/tests/CoreTestKit.h"
#include "Core/tests/FakeMapQueries.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Time/WallClock.h"

namespace CoreTest {
namespace {

namespace fs = std::filesystem;

// Adds a fake source of map data to the fixed clock, for the kinds whose folders depend on the
// current map.
class StorageAndMediaTest : public FixedClockTest {
 protected:
  void SetUp() override {
    FixedClockTest::SetUp();
    Core::SetMapQueries(&maps);
  }
  void TearDown() override {
    // The global pointer is cleared while maps still exists, so nothing can reach the fake after
    // the fixture is gone.
    Core::SetMapQueries(nullptr);
    FixedClockTest::TearDown();
  }
  // Creating the directory is all it takes for the helpers to see a card.
  void InsertCard() { fs::create_directories(Host("device/Storage Card")); }
  std::string HostOf(const std::wstring& path) { return Util::ToHostPathUtf8(path); }

  FakeMapQueries maps;
};

TEST_F(StorageAndMediaTest, CardFolderOnlyWithACard) {
  EXPECT_EQ(GetStorageCardPath(), L"");
  // -1 means there is no card, which keeps it apart from a full card with 0 bytes free.
  EXPECT_EQ(GetStorageCardFreeSpace(), -1);
  EXPECT_EQ(GetStorageResourceFolder(kMediaScreenshot), L"");
  // The refused request above must not have created the data folder as a side effect.
  EXPECT_FALSE(fs::exists(Host("device/YQ Data")));
  // Without a card the data folder is made in the device's root.
  EXPECT_EQ(GetYQDataFolder(), L"\\YQ Data");
  EXPECT_TRUE(fs::is_directory(Host("device/YQ Data")));
  EXPECT_EQ(GetStorageResourceFolder(kMediaScreenshot), L"") << "a card's folder needs the card";

  InsertCard();
  // The card's name as the root lists it; the device takes the data folder from the root.
  EXPECT_EQ(GetStorageCardPath(), L"Storage Card");
  const std::wstring data = GetYQDataFolder();
  EXPECT_EQ(data, L"Storage Card\\YQ Data");
  EXPECT_TRUE(fs::is_directory(Host("device/Storage Card/YQ Data")));
  // A second call finds the folder already there and gives the same path.
  EXPECT_EQ(GetYQDataFolder(), data);
  struct statvfs figures {};
  ASSERT_EQ(::statvfs(Host("device/Storage Card").c_str(), &figures), 0);
  // Blocks available to ordinary users times the fragment size gives the free bytes.
  const std::int64_t expected = static_cast<std::int64_t>(figures.f_bavail) * static_cast<std::int64_t>(figures.f_frsize);
  // Other processes may write to the same disk between the two readings, so a difference of up to
  // 64 MiB is accepted.
  EXPECT_NEAR(static_cast<double>(GetStorageCardFreeSpace()), static_cast<double>(expected), 64.0 * 1024 * 1024);
  EXPECT_GT(GetInternalFreeSpace(), 0);
}

TEST_F(StorageAndMediaTest, GeoDataAndFolderPaths) {
  EXPECT_EQ(GetGeoDataFolder(), L"\\Mounted Volume\\GeoData");
  EXPECT_TRUE(fs::is_directory(HostOf(L"\\Mounted Volume\\GeoData")));
  EXPECT_FALSE(CreateFolderPath(L""));
  // Only the first level exists beforehand, so the call below has to create both b and c.
  fs::create_directories(Host("a"));
  const std::wstring deep = Path("a/b/c");
  EXPECT_TRUE(CreateFolderPath(deep));
  EXPECT_TRUE(fs::is_directory(Host("a/b/c")));
  Write("file", "x");
  // A regular file in the middle of the path cannot hold a folder, so the call fails.
  EXPECT_FALSE(CreateFolderPath(Path("file/below")));
  EXPECT_FALSE(CreateFolderPath(L"q"));  // relative: nothing is made
  EXPECT_FALSE(fs::exists("q"));
}

TEST_F(StorageAndMediaTest, PlacesByKind) {
  const struct {
    int kind;
    int mask;
  } defaults[] = {{1, 3}, {3, 1}, {4, 0}, {5, 1}, {6, 2}, {7, 2}, {8, 1}, {9, 0}, {12, 0}, {0, 0}, {13, 0}};
  // The mask is a sum of places: 1 is internal memory, 2 is the card, 3 is both and 0 is none.
  // Kinds outside the known range, such as 0 and 13 here, have no place.
  for (const auto& c : defaults) EXPECT_EQ(GetResourceStorageMask(c.kind), c.mask) << c.kind;
  Settings::SetValueTextById("Stng/Common/DisplayAudio/ScreenShotsStorage/SDCard", L"on", Settings::kDeferChange);
  // The internal switch is on by default, so turning on the card gives 1 + 2 = 3.
  EXPECT_EQ(GetResourceStorageMask(kMediaScreenshot), 3);
  Settings::SetValueTextById("Stng/Share/Spectrum/RecordInSDMemory", L"off", Settings::kDeferChange);
  EXPECT_EQ(GetResourceStorageMask(kMediaSpectrumCache), 0);
  Settings::SetValueTextById("Stng/Gnss/RecordData/SDCardFormat", L"BWX", Settings::kDeferChange);
  EXPECT_EQ(GetResourceStorageMask(kMediaRawData), 0);  // period still 0
  Settings::SetValueTextById("Stng/Gnss/RecordData/SDCardPeriod", L"1", Settings::kDeferChange);
  // Raw data goes to the card only once both a format and a nonzero period are set.
  EXPECT_EQ(GetResourceStorageMask(kMediaRawData), 2);
  Settings::SetValueTextById("Stng/Camera/FrontCamera/InternalMemory", L"on", Settings::kDeferChange);
  Settings::SetValueTextById("Stng/Camera/FrontCamera/SDCard", L"off", Settings::kDeferChange);
  // This would be 1 if bottom camera photos followed the front camera's switches.
  EXPECT_EQ(GetResourceStorageMask(kMediaBottomCameraPhotos), 3);
  EXPECT_EQ(GetResourceStorageMask(kMediaFrontCameraPhoto), GetResourceStorageMask(kMediaFrontCameraPhotos));
  EXPECT_EQ(GetResourceStorageMask(kMediaFrontCameraPhoto), 1);
}

TEST_F(StorageAndMediaTest, FoldersByKind) {
  InsertCard();
  const std::wstring data = Util::GetDataDirectory();
  EXPECT_EQ(GetMapResourceFolder(kMediaScreenshot), data + L"/ScreenShots");
  EXPECT_EQ(GetMapResourceFolder(kMediaSpectrumCache), data + L"/Spectrum_Cache");
  EXPECT_EQ(GetMapResourceFolder(kMediaVoice), data + L"/Media");
  EXPECT_EQ(GetMapResourceFolder(kMediaPhotos), data + L"/Photos");
  EXPECT_EQ(GetMapResourceFolder(kMediaBackgroundMaps), GetProgramFolder() + L"/BackgroundMaps");
  // An unknown kind gives an empty path, which callers can test for.
  EXPECT_EQ(GetMapResourceFolder(13), L"");
  EXPECT_TRUE(fs::is_directory(HostOf(data + L"/ScreenShots")));
  // The card part uses a backslash and the rest a slash; the next check shows that the mixed path
  // still leads to the right host directory.
  EXPECT_EQ(GetStorageResourceFolder(kMediaScreenshot), L"Storage Card\\YQ Data/ScreenShots");
  EXPECT_TRUE(fs::is_directory(Host("device/Storage Card/YQ Data/ScreenShots")));

  // Map kinds: the map's own folders inside, the map's name on the card.
  EXPECT_EQ(GetMapResourceFolder(kMediaBottomCameraPhoto), L"");
  // Before this entry was set, the same request gave an empty path.
  maps.resourceFolders[9] = Path("maps/Field 7/Pictures");
  maps.hasCurrentMap = true;
  maps.currentMap.name = L"Field 7";
  EXPECT_EQ(GetMapResourceFolder(kMediaBottomCameraPhoto), Path("maps/Field 7/Pictures"));
  // The fake supplies only the path; the directory itself is made by the request.
  EXPECT_TRUE(fs::is_directory(Host("maps/Field 7/Pictures")));
  EXPECT_EQ(GetStorageResourceFolder(kMediaRawData), L"Storage Card\\YQ Data/Maps/Field 7/Raw Data");
  // A map name goes into the card path, so one that would climb out of the Maps folder gives no
  // folder at all.
  maps.currentMap.name = L"../../etc";
  EXPECT_EQ(GetStorageResourceFolder(kMediaSurveyPhotoAndVoice), L"");
}

TEST_F(StorageAndMediaTest, UniqueNamesAreReservedAndSanitised) {
  const std::wstring folder = Path("shots");
  Settings::SetValueTextById("Stng/Gnss/ReceiverName", L"../x", Settings::kDeferChange);
  // The prefix has three characters: the first three of the receiver name, with unsuitable ones
  // replaced by underscores and short names padded. "../x" becomes "___", "K" becomes "K__" and
  // "My Receiver" becomes "My_".
  EXPECT_EQ(GetReceiverNamePrefix(), "___");
  Settings::SetValueTextById("Stng/Gnss/ReceiverName", L"K", Settings::kDeferChange);
  EXPECT_EQ(GetReceiverNamePrefix(), "K__");
  Settings::SetValueTextById("Stng/Gnss/ReceiverName", L"My Receiver", Settings::kDeferChange);
  EXPECT_EQ(GetReceiverNamePrefix(), "My_");

  const std::wstring first = MakeUniqueImageFileName(L"A b/c", folder, false);
  // The prefix "My_", an underscore, the cleaned name "A_b_c", then time and date, which gives the
  // double underscore after "My".
  EXPECT_EQ(first, folder + L"/My__A_b_c_14.05.09-20260308.png");
  // The first call left a file under its name, so the same request in the same second moves on to
  // the suffix _2.
  const std::wstring second = MakeUniqueImageFileName(L"A b/c", folder, false);
  EXPECT_EQ(second, folder + L"/My__A_b_c_14.05.09-20260308_2.png");
  EXPECT_TRUE(fs::exists(HostOf(first)));  // reserved before anything is written
  // The last argument puts the picture in a folder named after the day.
  EXPECT_EQ(MakeUniqueImageFileName(L"x", folder, true), folder + L"/20260308/My__x_14.05.09-20260308.png");

  // A day folder and a time with "." between their parts.
  const std::wstring voice = MakeUniqueVoiceFileName(L"note 1", Path("voice"));
  EXPECT_EQ(voice, Path("voice") + L"/2026.03.08/2026.03.08 - 14.05.09 - note_1.wav");
  EXPECT_EQ(MakeUniqueVoiceFileName(L"note 1", Path("voice")),
            Path("voice") + L"/2026.03.08/2026.03.08 - 14.05.09 - note_1_2.wav");

  // A folder crowded with ten thousand names of one second still gets a new one.
  const std::wstring crowded = Path("crowded");
  const std::wstring firstCrowded = MakeUniqueImageFileName(L"c", crowded, false);
  // Drops the four characters of ".png" so that a suffix can be added before the extension.
  const std::wstring stem = firstCrowded.substr(0, firstCrowded.size() - 4);
  // Together with the name reserved above, suffixes 2 to 9999 take up ten thousand names, so the
  // next free one is 10000.
  for (int i = 2; i <= 9999; ++i) std::ofstream(HostOf(stem + L"_" + std::to_wstring(i) + L".png"));
  EXPECT_EQ(MakeUniqueImageFileName(L"c", crowded, false), stem + L"_10000.png");

  ::chmod(Host("shots").c_str(), 0500);
  if (::access(Host("shots").c_str(), W_OK) != 0) {  // not when the tests run as root
    // A name that cannot be reserved raises an exception, so callers never receive a path with no
    // file behind it.
    EXPECT_THROW(MakeUniqueImageFileName(L"y", folder, false), std::runtime_error);
  }
  ::chmod(Host("shots").c_str(), 0700);
}

TEST_F(StorageAndMediaTest, ScreenshotChecksCollectTheirErrors) {
  EXPECT_FALSE(CheckStorageCardForScreenshot());
  EXPECT_EQ(errors, std::vector<int>{COLLECT_ERROR::e_NO_SD_CARD});
  InsertCard();
  EXPECT_TRUE(CheckStorageCardForScreenshot());
  EXPECT_TRUE(CheckInternalMemoryForScreenshot());
  // The checks that pass add nothing; the one error left is from before the card was inserted.
  EXPECT_EQ(errors.size(), 1u);
  // 5000 bytes split into 2048 + 2048 + 904.
  EXPECT_EQ(std::vector<std::size_t>(ImageSaveBlocks(5000)), (std::vector<std::size_t>{2048, 2048, 904}));
  // An exact multiple has no empty block at the end.
  EXPECT_EQ(ImageSaveBlocks(4096).size(), 2u);
  EXPECT_TRUE(ImageSaveBlocks(0).empty());
}

TEST_F(StorageAndMediaTest, ListingsWalkSubfoldersInternalFirst) {
  InsertCard();
  Write("data/ScreenShots/a.png", "x");
  Write("data/ScreenShots/20260308/b.png", "x");
  Write("data/ScreenShots/notes.txt", "x");
  Write("data/Spectrum_Cache/s.png", "x");
  Write("device/Storage Card/YQ Data/ScreenShots/c.png", "x");
  Write("data/Media/2026.03.08/v.wav", "x");
  std::vector<std::wstring> names = ListImageFiles(kMediaScreenshot, false);
  // Two internal pictures, one of them in a day folder, and one on the card. The text file and the
  // spectrum picture are left out.
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names.back(), L"c.png");
  // Order within a directory walk is unspecified, so the internal names are sorted first. The
  // card's entry stays last, as checked above.
  std::sort(names.begin(), names.end() - 1);
  EXPECT_EQ(names[0], L"a.png");
  EXPECT_EQ(names[1], L"b.png");
  // The screenshot listing also takes in the spectrum picture, which makes four.
  EXPECT_EQ(ListScreenshotFiles(false).size(), 4u);
  EXPECT_EQ(ListVoiceFiles(false), std::vector<std::wstring>{L"v.wav"});
  // With true the entries are full paths that can be opened, not bare names.
  const std::vector<std::wstring> full = ListVoiceFiles(true);
  ASSERT_EQ(full.size(), 1u);
  EXPECT_TRUE(fs::exists(HostOf(full[0])));

  // Deleting all screenshots empties both places and the spectrum pictures; other files stay.
  EXPECT_TRUE(DeleteAllScreenshots());
  EXPECT_TRUE(ListScreenshotFiles(false).empty());
  EXPECT_TRUE(fs::exists(Host("data/ScreenShots/notes.txt")));
  EXPECT_EQ(ListVoiceFiles(false).size(), 1u);
}

}  // namespace
}  // namespace CoreTest
