#include <filesystem>
#include <type_traits>

#include <gtest/gtest.h>

#include "AntennaData/UserAntennas.h"
#include "Paths/TempRoots.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

namespace {

class UserAntennasTest : public TestSupport::TempRootsTest {
 protected:
  // The folder below the test's root, as the helpers of the base take it.
  std::string Folder() const {
    const std::string data = std::filesystem::path(Util::GetDataDirectory()).string();
    return data.substr(root_.size() + 1) + "/UserAntennas";
  }
};

TEST(UserAntennaRecord, IsMadeFromAnIdOnly) {
  static_assert(!std::is_default_constructible<UserAntenna>::value, "a record is made from its identifier");
  const UserAntenna antenna(L"USER_ANTENNA_9");
  EXPECT_EQ(antenna.Id, L"USER_ANTENNA_9");
  EXPECT_EQ(antenna.Name, L"");
  EXPECT_EQ(antenna.Radius, 0.0);
  EXPECT_EQ(antenna.MeasurePointHeight, 0.0);
  for (const BandOffset& band : {antenna.L1, antenna.L2, antenna.L5}) {
    EXPECT_FALSE(band.Exists);
    EXPECT_EQ(band.Dn + band.De + band.Du, 0.0);
  }
}

TEST_F(UserAntennasTest, WriteGivesTheFileLayoutAndReadsBack) {
  UserAntenna antenna(L"USER_ANTENNA_2");
  antenna.Name = L"My Ant";
  antenna.Radius = 80.126;
  antenna.MeasurePointHeight = 25;
  antenna.L1 = {true, 0.5, -1.25, 102.2};
  antenna.L5 = {false, 0, 0, 3};
  ASSERT_TRUE(UserAntennas::Write(antenna));
  EXPECT_EQ(Read(Folder() + "/USER_ANTENNA_2.ini"),
            "[Id]\nId=USER_ANTENNA_2\nName=My Ant\n\n"
            "[L1]\nde=-1.25\ndn=0.50\ndu=102.20\nexist=1\n\n"
            "[L2]\nde=0.00\ndn=0.00\ndu=0.00\nexist=0\n\n"
            "[L5]\nde=0.00\ndn=0.00\ndu=3.00\nexist=0\n\n"
            "[Phys]\nMPH=25.00\nR=80.13\n\n");
  UserAntenna read{std::wstring()};
  ASSERT_TRUE(UserAntennas::Read(L"USER_ANTENNA_2", read));
  EXPECT_EQ(read.Name, L"My Ant");
  EXPECT_DOUBLE_EQ(read.Radius, 80.13);
  EXPECT_TRUE(read.L1.Exists);
  EXPECT_DOUBLE_EQ(read.L1.De, -1.25);
  EXPECT_FALSE(read.L5.Exists);
  EXPECT_DOUBLE_EQ(read.L5.Du, 3.0);
  EXPECT_TRUE(UserAntennas::Delete(L"USER_ANTENNA_2"));
  EXPECT_FALSE(UserAntennas::Delete(L"USER_ANTENNA_2"));
  EXPECT_FALSE(std::filesystem::exists(Host(Folder() + "/USER_ANTENNA_2.ini")));
}

TEST_F(UserAntennasTest, AnIdWithAPathSeparatorNamesNoFileAndAnyOtherIdNamesItsOwn) {
  Write(Folder() + "/../x.ini", "[Id]\nId=x\n");
  for (const std::wstring& id : {std::wstring(L"../x"), std::wstring(L"USER_ANTENNA_1/../../x"),
                                 std::wstring(L"USER_ANTENNA_1\\..\\..\\x"), std::wstring(L"a/b"),
                                 std::wstring(L"x\0/../../y", 10)}) {
    UserAntenna antenna(id);
    EXPECT_FALSE(UserAntennas::Write(antenna));
    EXPECT_FALSE(UserAntennas::Delete(id));
    EXPECT_FALSE(UserAntennas::Read(id, antenna));
  }
  EXPECT_TRUE(std::filesystem::exists(Host(Folder() + "/../x.ini")));
  EXPECT_FALSE(std::filesystem::exists(Host(Folder() + "/x.ini")));

  // Ids of another form are file names like any: the empty Id writes ".ini", two points stay.
  for (const wchar_t* id : {L"", L"USER_ANTENNA_1..", L"XUSER_ANTENNA_1", L"UNKNOWN", L"a.b"}) {
    UserAntenna antenna(id);
    antenna.Name = L"n";
    ASSERT_TRUE(UserAntennas::Write(antenna)) << id;
    EXPECT_TRUE(std::filesystem::is_regular_file(Host(Folder() + "/" + Util::WideToUtf8(id) + ".ini"))) << id;
    UserAntenna read{std::wstring()};
    EXPECT_TRUE(UserAntennas::Read(id, read)) << id;
    EXPECT_EQ(read.Name, L"n") << id;
    EXPECT_TRUE(UserAntennas::Delete(id)) << id;
  }
  // The screens' own test: anywhere in the text, case-sensitive.
  EXPECT_TRUE(UserAntennas::IsUserAntennaId(L"my USER_ANTENNA_3"));
  EXPECT_FALSE(UserAntennas::IsUserAntennaId(L"user_antenna_3"));
}

TEST_F(UserAntennasTest, ReadDefaultsAndTolerantNumbers) {
  Write(Folder() + "/USER_ANTENNA_5.ini",
        "[Id]\nName=n\n[L1]\nexist= 1\ndn= 1.5 \nde=abc\n du=9\n[L2]\nexist=1\r\n[Phys]\nR=0.06");
  UserAntenna antenna{std::wstring()};
  ASSERT_TRUE(UserAntennas::Read(L"USER_ANTENNA_5", antenna));
  EXPECT_EQ(antenna.Id, L"UNKNOWN");
  EXPECT_FALSE(antenna.L1.Exists);         // " 1" is not "1"
  EXPECT_DOUBLE_EQ(antenna.L1.Dn, 1.5);    // spaces removed before the number is read
  EXPECT_DOUBLE_EQ(antenna.L1.De, 0.0);    // not a number
  EXPECT_DOUBLE_EQ(antenna.L1.Du, 0.0);    // " du" is another key
  EXPECT_TRUE(antenna.L2.Exists);          // a CRLF line end is not part of the value
  EXPECT_DOUBLE_EQ(antenna.Radius, 0.06);  // a last line without a line end keeps its last digit

  UserAntenna untouched(L"keep");
  EXPECT_FALSE(UserAntennas::Read(L"USER_ANTENNA_6", untouched));
  EXPECT_EQ(untouched.Id, L"keep");
}

TEST_F(UserAntennasTest, LoadAllKeepsTheFoldersOrderAndSkipsWhatCannotBeRead) {
  std::vector<UserAntenna> list(3, UserAntenna(L"stale"));
  ASSERT_TRUE(UserAntennas::LoadAll(list));  // creates the empty folder
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(std::filesystem::is_directory(Host(Folder())));
  Write(Folder() + "/USER_ANTENNA_20.ini", "[Id]\nId=USER_ANTENNA_20\nName=b\n");
  Write(Folder() + "/USER_ANTENNA_10.ini", "[Id]\nName=a\n");
  Write(Folder() + "/USER_ANTENNA_3.x.ini", "[Id]\nId=two points\n");
  Write(Folder() + "/notes.txt", "[Id]\nId=USER_ANTENNA_9\n");
  Write(Folder() + "/evil.ini", "[Id]\nId=../../x\n");
  std::filesystem::create_directories(Host(Folder() + "/USER_ANTENNA_4.ini"));
  Write(Folder() + "/USER_ANTENNA_7.ini", "[Id]\nId=USER_ANTENNA_20\nName=copy\n");
  Write(Folder() + "/USER_ANTENNA_1.ini", "[Id]\nName=c\n");
  ASSERT_TRUE(UserAntennas::LoadAll(list));
  // Rows come as the folder enumerates its files, not sorted.
  std::vector<std::wstring> enumerated;
  for (const auto& entry : std::filesystem::directory_iterator(Host(Folder()))) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name.size() > 4 && name.compare(name.size() - 4, 4, ".ini") == 0)
      enumerated.push_back(std::wstring(name.begin(), name.end() - 4));
  }
  ASSERT_EQ(enumerated.size(), 6u);
  ASSERT_EQ(list.size(), 6u);
  std::vector<std::wstring> listed;
  for (const UserAntenna& antenna : list) listed.push_back(antenna.Id);
  EXPECT_EQ(listed, enumerated);
  // Each row is listed under its own file, whatever Id the file holds: a missing Id key or one
  // copied from another antenna never sends an edit or a delete to another file.
  const auto row = [&list](const wchar_t* id) {
    for (const UserAntenna& antenna : list)
      if (antenna.Id == id) return antenna;
    return UserAntenna(std::wstring());
  };
  EXPECT_EQ(row(L"USER_ANTENNA_10").Name, L"a");
  EXPECT_EQ(row(L"USER_ANTENNA_20").Name, L"b");
  EXPECT_EQ(row(L"USER_ANTENNA_7").Name, L"copy");
  EXPECT_EQ(row(L"USER_ANTENNA_3.x").Id, L"USER_ANTENNA_3.x") << "cut at the last point";
  EXPECT_EQ(row(L"evil").Id, L"evil") << "the stored \"../../x\" names no file";
  EXPECT_TRUE(UserAntennas::Delete(L"USER_ANTENNA_7"));
  UserAntenna kept{std::wstring()};
  EXPECT_TRUE(UserAntennas::Read(L"USER_ANTENNA_20", kept));
  EXPECT_EQ(kept.Name, L"b");
  // Read by its Id, the folder is no antenna either: the record stays as it was.
  UserAntenna record{std::wstring()};
  record.Name = L"kept";
  EXPECT_FALSE(UserAntennas::Read(L"USER_ANTENNA_4", record));
  EXPECT_EQ(record.Name, L"kept");
}

}  // namespace
