/*
 * Covers three helpers around map records: the conversion between map identifiers and GUIDs, the
 * style used when none is stored, and the search for background map files. The identifier tests
 * compare several conversion routes with each other and with fixed values, so a byte order mistake
 * shared by two routes still shows. The file tests work in a temporary folder of their own.
 */
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "Core/Maps/MapHelpers.h"
#include "MapAccess/IdentifierForms.h"
#include "MapControl/MapData/BackgroundMaps.h"
#include "MapControl/MapData/DefaultMapStyle.h"
#include "MapControl/MapData/MapIdentifiers.h"
#include "Utils/Text/GuidConversion.h"

namespace {

using _MapAnticorruptionLayer_::Assigned;
using _MapAnticorruptionLayer_::Empty;

// Checks the identifier as memory bytes, as text and through three conversions. The text starts
// with 9C61CD09, and the GUID keeps that field as a little-endian number, so its first bytes in
// memory are 09 CD 61 9C.
TEST(MapIdentifiers, Wgs84SystemIsKnownUnderTheGuidOfTheSameText) {
  const GUID guid = _MapAnticorruptionLayer_::ToGuid(MapControl::Wgs84CoordSystemId());
  const unsigned char expected[16] = {0x09, 0xCD, 0x61, 0x9C, 0x40, 0x7B, 0x4E, 0x0E,
                                      0xB0, 0x2E, 0x19, 0x5F, 0xC3, 0x3C, 0x80, 0x3D};
  EXPECT_EQ(0, std::memcmp(&guid, expected, sizeof expected));
  EXPECT_EQ(L"{9C61CD09-7B40-0E4E-B02E-195FC33C803D}", Util::GuidToBracedWString(guid));
  EXPECT_EQ(L"{9C61CD09-7B40-0E4E-B02E-195FC33C803D}", UuidToWString(MapControl::Wgs84CoordSystemId()));
  EXPECT_EQ(guid, Util::UuidToGuidByText(MapControl::Wgs84CoordSystemId()));
  EXPECT_EQ(guid, MapControl::UuidToGuid(MapControl::Wgs84CoordSystemId()));
}

TEST(MapIdentifiers, AUuidsGuidSwapsItsFirstThreeFields) {
  boost::uuids::uuid counted{};
  // Sixteen different bytes make any misplaced byte show up in the result.
  for (unsigned char i = 0; i < 16; ++i) counted.data[i] = i;
  for (const boost::uuids::uuid& id : {counted, boost::uuids::uuid{}}) {
    const GUID guid = MapControl::UuidToGuid(id);
    EXPECT_EQ(Util::UuidToGuidByText(id), guid);
    EXPECT_EQ(UuidToWString(id), Util::GuidToBracedWString(guid));
  }
  const GUID guid = MapControl::UuidToGuid(counted);
  // Bytes 00 01 02 03 must read as the number 0x00010203, so the fields keep the value their text
  // shows although their memory order is reversed.
  EXPECT_EQ(0x00010203u, guid.Data1);
  EXPECT_EQ(0x0405u, guid.Data2);
  EXPECT_EQ(0x0607u, guid.Data3);
  // The last eight bytes are not swapped: Data4 runs from 8 to 15.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(8 + i, guid.Data4[i]);
  EXPECT_EQ(L"{00010203-0405-0607-0809-0A0B0C0D0E0F}", UuidToWString(counted));
  EXPECT_EQ(GUID{}, MapControl::UuidToGuid(boost::uuids::uuid{}));
}

TEST(DefaultMapStyle, RedFnt16WidthOneEachMarkedForWriting) {
  boost::shared_ptr<_MapAnticorruptionLayer_::MapStyleObject> style;
  MapControl::CreateDefaultMapStyle(style);
  ASSERT_TRUE(style);
  EXPECT_EQ(0xFFFF0000u, style->Color.GetValue());
  EXPECT_EQ(L"FNT_16", style->Font.GetValue());
  EXPECT_EQ(L"", style->Name.GetValue());
  EXPECT_EQ(1, style->LineWidth.GetValue());
  // Fields must be Assigned and not merely hold the right value, since that state marks them for
  // writing.
  for (auto state : {style->Color.GetState(), style->Font.GetState(), style->Name.GetState(),
                     style->LineWidth.GetState()}) {
    EXPECT_EQ(Assigned, state);
  }
  // The caller gives the identifier; the flags stay built, the "Contour" preset.
  EXPECT_TRUE(style->ID.Value.is_nil());
  EXPECT_EQ(Empty, style->FlagsBit0.GetState());
  EXPECT_FALSE(style->FlagsBit0.GetValue());

  // Keeps the first style alive, so the second cannot be given the same address and the comparison
  // proves that a new object was made.
  auto previous = style;
  MapControl::CreateDefaultMapStyle(style);
  EXPECT_NE(previous.get(), style.get());
}

// Gives each test an empty place for its files. The folder name joins the process id and the
// test's name, so parallel runs don't share files.
class BackgroundMapsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::filesystem::temp_directory_path() /
           ("yq-bgmaps-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Removes what an interrupted run with the same process id may have left. The folder itself is
    // created by the first Touch.
    std::filesystem::remove_all(root);
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  // Creates missing parent folders first, because std::ofstream does not create them.
  void Touch(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "x";
  }
  std::filesystem::path root;
};

TEST_F(BackgroundMapsTest, ListsOnlySqlitedbFilesFolderByFolder) {
  Touch(root / "program" / "Town.sqlitedb");
  Touch(root / "program" / "Notes.txt");
  Touch(root / "program" / "Town.sqlitedb-journal");
  Touch(root / "program" / "Old.SQLITEDB");
  // A folder whose name fits the mask must not be listed, as only files count.
  std::filesystem::create_directories(root / "program" / "Folder.sqlitedb");
  Touch(root / "card" / "Region.sqlitedb");

  auto first = MapControl::ListBackgroundMapsIn({(root / "program").wstring()});
  // The order of a directory listing is not fixed, so it is sorted before the comparison.
  std::sort(first.begin(), first.end());
  // The mask is matched case included: "Old.SQLITEDB" is not a background map here.
  EXPECT_EQ((std::vector<std::wstring>{L"Town.sqlitedb"}), first);

  // The missing folder in the middle adds nothing and does not stop the search from reaching the
  // card.
  const auto both = MapControl::ListBackgroundMapsIn(
      {(root / "program").wstring(), (root / "missing").wstring(), (root / "card").wstring()});
  ASSERT_EQ(2u, both.size());
  // The card's maps follow the program's.
  EXPECT_EQ(L"Region.sqlitedb", both.back());

  // In the order the file system lists them.
  for (int i = 0; i < 12; ++i) Touch(root / "many" / ("M" + std::to_string((i * 7) % 12) + ".sqlitedb"));
  // The names were created in scrambled order, M0, M7, M2, M9 and so on, twelve different ones as
  // 7 and 12 share no factor. The expected order is taken from the file system itself, so the
  // result must be passed on unsorted.
  std::vector<std::wstring> listed;
  for (const auto& entry : std::filesystem::directory_iterator(root / "many"))
    listed.push_back(entry.path().filename().wstring());
  EXPECT_EQ(listed, MapControl::ListBackgroundMapsIn({(root / "many").wstring()}));
}

TEST(BackgroundMapNames, MaskAndNoneChoice) {
  EXPECT_EQ(L"*.sqlitedb", MapControl::BackgroundMapFileMask());
  EXPECT_STREQ(L"None", MapControl::NoBackgroundMapText());
  const std::wstring folder = MapControl::GetBackgroundMapsFolder();
  // Compares just the last 15 characters, the length of "/BackgroundMaps", since the folders
  // before it depend on the installation.
  EXPECT_EQ(L"/BackgroundMaps", folder.substr(folder.size() - 15));
}

}  // namespace
