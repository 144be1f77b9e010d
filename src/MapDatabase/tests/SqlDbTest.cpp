// The store base: creating and opening files, refusing files it must not touch, parameters,
// statement building, record images and sort orders.
#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include <gtest/gtest.h>

#include "MapDatabase/Stores/GeneralMapsDb.h"
#include "MapDatabase/Stores/MapDb.h"
#include "MapDatabase/Stores/MapsDbRecord.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "MapDatabase/Stores/SortOrder.h"
#include "MapDatabase/Stores/SqlText.h"
#include "MapDatabase/Stores/StoreTexts.h"
#include "TestSupport.h"
#include "Utils/Logging/Log.h"
#include "Utils/Time/WallClock.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace MapsDbTest {
namespace {

using namespace MapsDb;
namespace fs = std::filesystem;

std::string FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class MapFile : public ::testing::Test {
 protected:
  void SetUp() override {
    map.SetFolder(temp.Wide("map"));
    ASSERT_EQ(Result::Ok, map.Create());
    map.Close();
  }
  fs::path File() const { return temp.Path() / "map" / "data.db"; }
  TempFolder temp;
  MapDb map;
};

TEST_F(MapFile, CreateAndOpenAnswerForMissingAndExistingFiles) {
  const std::string before = FileBytes(File());
  MapDb again;
  again.SetFolder(temp.Wide("map"));
  EXPECT_EQ(Result::FileExists, again.Create());
  EXPECT_EQ(before, FileBytes(File()));

  MapDb missing;
  missing.SetFolder(temp.Wide("nothing"));
  EXPECT_EQ(Result::FileMissing, missing.Open());
  EXPECT_TRUE(missing.MapId().IsNil());

  EXPECT_EQ(Result::Ok, again.Open());
  EXPECT_EQ(L"map", again.Name());
  EXPECT_EQ(Result::MustBeClosed, again.SetFolder(temp.Wide("x")));
  EXPECT_EQ(Result::Ok, again.Close());
  EXPECT_EQ(Result::NotOpen, again.Close());
}

// A store never given a folder: the folder cannot be made (6), the file is not there (11).
TEST(SqlDbFolder, WithoutAFolderNothingIsMadeOrFound) {
  GeneralMapsDb general;
  EXPECT_EQ(Result::FolderNotCreated, general.Create());
  EXPECT_FALSE(general.IsOpen());
  EXPECT_EQ(Result::FileMissing, general.Open());
  EXPECT_FALSE(general.IsOpen());
}

TEST(SqlDbFolder, TrailingSeparatorsAreDropped) {
  MapDb map;
  EXPECT_EQ(Result::Ok, map.SetFolder(L"/data/Maps/A\\\\"));
  EXPECT_EQ(L"/data/Maps/A", map.Folder());
  EXPECT_EQ(Result::BadFolder, map.SetFolder(L""));
  // 259 units is the longest path taken; the folder stays what it was after a refusal.
  EXPECT_EQ(Result::Ok, map.SetFolder(L"/" + std::wstring(258, L'a')));
  EXPECT_EQ(Result::BadFolder, map.SetFolder(L"/" + std::wstring(259, L'b')));
  EXPECT_EQ(L"/" + std::wstring(258, L'a'), map.Folder());
}

// Files that cannot be used as they are are neither recreated nor upgraded; one whose connection
// stays open gets only its own row written back on close.
TEST_F(MapFile, UnusableFilesAreRefusedAndLeftUnchanged) {
  struct Case {
    const char* what;
    std::string sql;
    int expected;
  };
  const Case cases[] = {
      {"newer version", "UPDATE Params SET Value='991231' WHERE Name='DBVersion'", Result::VersionNewer},
      {"no version", "DELETE FROM Params WHERE Name='DBVersion'", Result::NotFound},
      {"version not text", "UPDATE Params SET Type=1, Value=5 WHERE Name='DBVersion'", Result::SqliteFailed},
      // Bytes compare as signed characters: "\xC3" sorts before "1", and no step starts there.
      {"version of a byte above 127", "UPDATE Params SET Value='\xC3\xA4' WHERE Name='DBVersion'",
       Result::NotSupported},
  };
  // A refusal is answered by its result alone.
  TestSupport::LogCapture log(Util::LogMapsDatabase);
  for (const Case& c : cases) {
    TempFolder own;
    fs::copy(temp.Path() / "map", own.Path() / "m", fs::copy_options::recursive);
    { FileLook(own.Path() / "m" / "data.db").Exec(c.sql); }
    const std::string before = FileBytes(own.Path() / "m" / "data.db");
    MapDb store;
    store.SetFolder(own.Wide("m"));
    EXPECT_EQ(c.expected, store.Open()) << c.what;
    // A file refused with its connection open still names its map.
    if (c.expected == Result::VersionNewer) {
      EXPECT_EQ(L"map", store.Name()) << c.what;
    }
    const bool leftOpen = store.IsOpen();
    store.Close();
    if (leftOpen) {
      // Closing a file whose connection stayed open writes its own row back, and only that row.
      FileLook look(own.Path() / "m" / "data.db");
      EXPECT_EQ(1, look.Int("SELECT ATime > CTime AND Current = 1 FROM Maps")) << c.what;
      continue;
    }
    EXPECT_TRUE(before == FileBytes(own.Path() / "m" / "data.db")) << c.what;
  }
  EXPECT_EQ(L"", log.Text());
}

TEST_F(MapFile, DamagedFileIsReportedAsSuch) {
  { std::ofstream(File(), std::ios::binary | std::ios::trunc) << std::string(4096, 'x'); }
  const std::string before = FileBytes(File());
  MapDb store;
  store.SetFolder(temp.Wide("map"));
  TestSupport::LogCapture log(Util::LogMapsDatabase);
  EXPECT_EQ(Result::FileDamaged, store.Open());
  EXPECT_EQ(L"", log.Text());
  store.Close();
  EXPECT_EQ(before, FileBytes(File()));
}

// Damage past the header is found when the file is opened, before the first write: the file is
// refused as a damaged header is, and keeps every byte.
TEST_F(MapFile, DamagedPageIsRefusedAndTheFileLeftUnchanged) {
  std::string bytes = FileBytes(File());
  const std::size_t pageSize =
      (static_cast<unsigned char>(bytes[16]) << 8 | static_cast<unsigned char>(bytes[17])) == 1
          ? 65536
          : (static_cast<unsigned char>(bytes[16]) << 8 | static_cast<unsigned char>(bytes[17]));
  ASSERT_GE(bytes.size(), 3 * pageSize);
  for (std::size_t i = pageSize; i < 2 * pageSize; ++i) bytes[i] = static_cast<char>(0xA5 ^ (i * 7));
  { std::ofstream(File(), std::ios::binary | std::ios::trunc) << bytes; }
  MapDb store;
  store.SetFolder(temp.Wide("map"));
  EXPECT_EQ(Result::FileDamaged, store.Open());
  EXPECT_FALSE(store.IsOpen());
  EXPECT_EQ(bytes, FileBytes(File()));
}

TEST_F(MapFile, FileLockedByAnotherConnectionIsBusy) {
  FileLook other(File());
  other.Exec("BEGIN EXCLUSIVE");
  MapDb store;
  store.SetFolder(temp.Wide("map"));
  EXPECT_EQ(Result::FileBusy, store.Open());
  store.Close();
  other.Exec("ROLLBACK");
}

// A reader of the file (a PC looking at the card) holds its lock while the store writes: the
// write waits for the reader to end instead of failing and losing what it wrote.
TEST_F(MapFile, AWriteWaitsForAnotherConnectionsReadToEnd) {
  ASSERT_EQ(Result::Ok, map.Open());
  FileLook reader(File());
  reader.Exec("BEGIN");
  EXPECT_GE(reader.Int("SELECT count(*) FROM Params"), 0);
  int written = Result::SqliteFailed;
  std::atomic<bool> done{false};
  std::thread writer([&] {
    written = map.SetOrganization(L"Nord");
    done = true;
  });
  // The writer holds the file's reserved lock while it waits for the reader: a third connection
  // cannot take it then. A writer that gave up has let it go again and is done.
  FileLook probe(File());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  bool writerWaits = false;
  while (!done && !writerWaits && std::chrono::steady_clock::now() < deadline) {
    const int rc = sqlite3_exec(probe.Db(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
      sqlite3_exec(probe.Db(), "ROLLBACK", nullptr, nullptr, nullptr);
      std::this_thread::yield();
    } else {
      writerWaits = rc == SQLITE_BUSY;
    }
  }
  reader.Exec("COMMIT");
  writer.join();
  EXPECT_TRUE(writerWaits);
  EXPECT_EQ(Result::Ok, written);
  EXPECT_EQ("Nord", reader.Text("SELECT Value FROM Params WHERE Name = 'Organization'"));
}

TEST_F(MapFile, ParamsAreInsertedThenUpdatedInPlace) {
  ASSERT_EQ(Result::Ok, map.Open());
  EXPECT_EQ(Result::Ok, map.SetOrganization(L"Vermessung Süd"));
  EXPECT_EQ(Result::Ok, map.SetOrganization(L"Nord"));
  std::wstring text;
  EXPECT_EQ(Result::Ok, map.GetOrganization(text));
  EXPECT_EQ(L"Nord", text);
  // A text of 256 UTF-16 units is refused and the stored one stays; 255 units, one of them a
  // pair, are taken.
  EXPECT_EQ(Result::BadParamValue, map.SetOrganization(std::wstring(256, L'x')));
  EXPECT_EQ(Result::BadParamValue, map.SetOrganization(std::wstring(254, L'x') + L"\U0001F600"));
  EXPECT_EQ(Result::Ok, map.GetOrganization(text));
  EXPECT_EQ(L"Nord", text);
  EXPECT_EQ(Result::Ok, map.SetOrganization(std::wstring(253, L'x') + L"\U0001F600"));
  EXPECT_EQ(Result::Ok, map.SetOrganization(L"Nord"));

  ParamValue blob;
  blob.SetName(std::string("empty"));
  blob.SetBlob(nullptr, 0);
  EXPECT_EQ(Result::Ok, map.SetParam(blob));
  ParamValue back;
  EXPECT_EQ(Result::Ok, map.GetParam(back, std::wstring(L"empty"), Guid{}));
  EXPECT_EQ(ParamType::Binary, back.Type());
  EXPECT_EQ(0, back.ValueSize());
  EXPECT_EQ(Result::NotFound, map.GetParam(back, std::string("nothing"), Guid{}));

  ParamValue bad;
  bad.SetName(std::string("bad"));
  EXPECT_EQ(Result::BadParamValue, map.SetParam(bad));
  // The type is looked at once the row is counted: a count that fails answers first.
  ASSERT_EQ(Result::Ok, map.ExecuteSql("ALTER TABLE Params RENAME TO ParamsAside"));
  EXPECT_EQ(Result::SqliteFailed, map.SetParam(bad));
  ASSERT_EQ(Result::Ok, map.ExecuteSql("ALTER TABLE ParamsAside RENAME TO Params"));
  EXPECT_EQ(Result::Ok, map.SetForeignKeys(true));
  EXPECT_EQ(Result::ForeignKeysOn, map.GetForeignKeys());
  map.Close();

  FileLook look(File());
  EXPECT_EQ(1, look.Int("SELECT COUNT(*) FROM Params WHERE Name='Organization'"));
  EXPECT_EQ("Nord", look.Text("SELECT Value FROM Params WHERE Name='Organization' AND Type=2"));
  // A text given as UTF-16 is stored with size 0; a narrow one with its bytes and the terminator.
  EXPECT_EQ(0, look.Int("SELECT Size FROM Params WHERE Name='Organization'"));
  EXPECT_EQ(7, look.Int("SELECT Size FROM Params WHERE Name='DBVersion'"));
  EXPECT_EQ("blob", look.Text("SELECT typeof(Value) FROM Params WHERE Name='empty' AND Size=0"));
}

TEST(SqlText, InsertStatements) {
  std::string sql;
  EXPECT_EQ(Result::Ok, BuildInsertStatement(sql, 128, "Params", 5, kInsertPlain));
  EXPECT_EQ("INSERT INTO Params VALUES (?1,?2,?3,?4,?5)", sql);
  EXPECT_EQ(Result::Ok, BuildInsertStatement(sql, 128, "T", 12, kInsertReplace));
  EXPECT_EQ("REPLACE INTO T VALUES (?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12)", sql);
  EXPECT_EQ(Result::BadArgument, BuildInsertStatement(sql, 128, "T", 0, 1));
  EXPECT_EQ(Result::BadArgument, BuildInsertStatement(sql, 128, "T", 100, 1));
  EXPECT_EQ(Result::NotSupported, BuildInsertStatement(sql, 128, "T", 3, 4));
  EXPECT_EQ(Result::TooLong, BuildInsertStatement(sql, 24, "T", 9, 1));
}

TEST(RecordImage, RoundTripsInBothByteOrders) {
  MapsDbRecord record;
  record.SetID(Guid::Parse("5F022173-08FE-430C-B023-560BD3DE77CE"));
  record.SetType(9);
  record.SetCTime(59000.25);
  record.SetName(L"abc");
  int size = 0;
  ASSERT_EQ(Result::Ok, record.GetSize(size));
  EXPECT_EQ(36, size);
  for (bool bigEndian : {false, true}) {
    std::uint8_t image[64] = {};
    std::size_t written = 0;
    ASSERT_EQ(Result::Ok, record.Serialize(image, sizeof image, &written, bigEndian));
    EXPECT_EQ(bigEndian ? 0x00 : 0x24, image[0]);
    EXPECT_EQ(bigEndian ? 0x24 : 0x00, image[3]);
    EXPECT_EQ(0, std::memcmp(image + 32, "abc", 4));
    MapsDbRecord back;
    int readSize = 0;
    std::size_t used = 0;
    ASSERT_EQ(Result::Ok, back.Deserialize(image, written, &readSize, &used, bigEndian));
    EXPECT_EQ(record.ID(), back.ID());
    EXPECT_EQ(9, back.Type());
    EXPECT_EQ(59000.25, back.CTime());
    EXPECT_EQ(L"abc", back.Name());
    EXPECT_EQ(36u, used);
    EXPECT_EQ(Result::TooLong, record.Serialize(image, 35, &written, bigEndian));
  }
  std::uint8_t cut[32] = {22};
  MapsDbRecord back;
  EXPECT_EQ(Result::BadValue, back.Deserialize(cut, sizeof cut, nullptr, nullptr, false));
  std::uint8_t negative[32] = {0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(Result::SqliteFailed, back.Deserialize(negative, sizeof negative, nullptr, nullptr, false));
  for (int code : {22, -1, 0}) {
    back.SetType(code);
    EXPECT_EQ(0, back.Type());
  }
}

TEST(RecordTime, SetTimeNowGivesTheUtcDayWithItsFraction) {
  Util::SetWallClockSource([] { return std::int64_t(946728000000); });  // 2000-01-01 12:00 UTC
  MapsDbRecord record;
  EXPECT_EQ(record.CTime(), 0.0);
  record.SetTimeNow();
  EXPECT_NEAR(record.CTime(), 51544.5, 1e-9);
  Util::SetWallClockSource({});
}

TEST(RecordNames, StampsNeverRepeat) {
  MapsDbRecord a;
  MapsDbRecord b;
  ASSERT_EQ(Result::Ok, a.NewName());
  ASSERT_EQ(Result::Ok, b.NewName());
  EXPECT_NE(a.Name(), b.Name());
}

TEST(SortOrders, BuildOrderByLists) {
  SortOrder order;
  std::string text;
  EXPECT_EQ(Result::Ok, BuildOrderBy(order, text));
  EXPECT_EQ("", text);
  order.keys = {1, -2, 3, 0};
  EXPECT_EQ(Result::Ok, BuildOrderBy(order, text));
  EXPECT_EQ("Name,CTime DESC,OType", text);
  order.keys = {-3, 0, 5, 0};
  EXPECT_EQ(Result::Ok, BuildOrderBy(order, text));
  EXPECT_EQ("OType DESC", text);
  EXPECT_EQ(Result::BadArgument, SetSortCode(order, 0, 4, 1));
  EXPECT_EQ(Result::BadArgument, SetSortCode(order, 0, 1, 0));
  EXPECT_EQ(-3, order.keys[0]);

  SortKeyList keys;
  EXPECT_EQ(Result::Ok, keys.AddSortKey(L"Name", 1));
  EXPECT_EQ(Result::Ok, keys.AddSortKey(L"CTime", -1));
  EXPECT_EQ(L"Name ASC,CTime DESC", keys.Join());
  keys.AddSortKey(L"a", 1);
  keys.AddSortKey(L"b", 0);
  EXPECT_EQ(Result::TooLong, keys.AddSortKey(L"c", 1));
}

// The buffer forms answer for the buffer: 13 for none or a size below 1, 14 for a text that does
// not fit by one character, with the empty text left behind.
TEST(SortOrders, BufferFormsAnswerForTheirBuffers) {
  SortOrder order;
  order.keys = {1, -2, 3, 0};
  const std::string narrow = "Name,CTime DESC,OType";
  char text[32] = "x";
  EXPECT_EQ(Result::Ok, BuildOrderBy(order, text, sizeof text));
  EXPECT_EQ(narrow, text);
  EXPECT_EQ(Result::Ok, BuildOrderBy(order, text, static_cast<int>(narrow.size() + 1)));
  EXPECT_EQ(Result::TooLong, BuildOrderBy(order, text, static_cast<int>(narrow.size())));
  EXPECT_STREQ("", text);
  EXPECT_EQ(Result::BadArgument, BuildOrderBy(order, nullptr, 32));
  EXPECT_EQ(Result::BadArgument, BuildOrderBy(order, text, 0));

  wchar_t wide[32] = L"x";
  EXPECT_EQ(Result::Ok, BuildOrderByUtf16(order, wide, 32));
  EXPECT_STREQ(L"Name,CTime DESC,OType", wide);
  EXPECT_EQ(Result::TooLong, BuildOrderByUtf16(order, wide, static_cast<int>(narrow.size())));
  EXPECT_STREQ(L"", wide);
  order.keys = {0, 0, 0, 0};
  EXPECT_EQ(Result::Ok, BuildOrderByUtf16(order, wide, 1));
  EXPECT_STREQ(L"", wide);
  order.keys = {-3, 0, 5, 0};
  EXPECT_EQ(Result::Ok, BuildOrderByUtf16(order, wide, 32));
  EXPECT_STREQ(L"OType DESC", wide);
  order.keys = {4, 0, 0, 0};
  EXPECT_EQ(Result::BadArgument, BuildOrderByUtf16(order, wide, 32));
  EXPECT_EQ(nullptr, SortColumnNameW(0));
  EXPECT_STREQ(L"CTime", SortColumnNameW(2));

  SortKeyList keys;
  keys.AddSortKey(L"Name", 1);
  keys.AddSortKey(L"CTime", -1);
  EXPECT_EQ(Result::Ok, JoinSortKeys(keys, wide, 20));
  EXPECT_STREQ(L"Name ASC,CTime DESC", wide);
  EXPECT_EQ(Result::TooLong, JoinSortKeys(keys, wide, 19));
  EXPECT_EQ(Result::BadArgument, JoinSortKeys(keys, nullptr, 20));
}

TEST(StoreTexts, ConversionsAnswerForTextAndBuffer) {
  int count = -1;
  char narrow[8];
  EXPECT_EQ(1, CopyNarrowText("abc", narrow, 4, count));
  EXPECT_EQ(3, count);
  EXPECT_EQ(0, CopyNarrowText("abc", narrow, 3, count));
  EXPECT_EQ(0, CopyNarrowText("abc", nullptr, 8, count));
  EXPECT_EQ(1, CopyNarrowText(nullptr, narrow, 8, count));
  EXPECT_EQ(0, count);

  EXPECT_EQ(1, WideToUtf8Text(L"\u00e9t\u00e9", narrow, 6, count));
  EXPECT_EQ(6, count);  // two 2-byte letters, one 1-byte letter and the terminator
  EXPECT_STREQ("\xc3\xa9t\xc3\xa9", narrow);
  EXPECT_EQ(0, WideToUtf8Text(L"\u00e9t\u00e9", narrow, 5, count));
  EXPECT_EQ(1, WideToUtf8Text(nullptr, narrow, 8, count));
  EXPECT_EQ(0, count);
  const wchar_t lone[] = {0xD800, 0};
  EXPECT_EQ(0, WideToUtf8Text(lone, narrow, 8, count));
  EXPECT_EQ(-1, Utf8BytesForWide(lone));
  EXPECT_EQ(6, Utf8BytesForWide(L"\u00e9t\u00e9"));
  EXPECT_EQ(0, Utf8BytesForWide(nullptr));
  EXPECT_EQ(4, WideUnitsForUtf8("\xc3\xa9t\xc3\xa9"));

  // A three-letter text with its terminator is four bytes: n = 4 reaches the terminator, 3 not.
  wchar_t wide[8];
  EXPECT_EQ(1, Utf8ToWideText("abc", 4, wide, 8, count));
  EXPECT_EQ(4, count);
  EXPECT_STREQ(L"abc", wide);
  EXPECT_EQ(0, Utf8ToWideText("abc", 3, wide, 8, count));
  EXPECT_EQ(1, Utf8ToWideText("abc", -1, wide, 8, count));
  EXPECT_EQ(4, count);
  EXPECT_EQ(0, Utf8ToWideText("abc", -1, wide, 3, count));
  EXPECT_EQ(0, Utf8ToWideText("\xc3", -1, wide, 8, count));
  EXPECT_EQ(0, Utf8ToWideText(nullptr, -1, wide, 8, count));

  std::uint8_t bytes[2];
  EXPECT_EQ(0x1234, WriteUInt16(bytes, 0x1234, true));
  EXPECT_EQ(0x12, bytes[0]);
  EXPECT_EQ(0x34, bytes[1]);
  WriteUInt16(bytes, 0x1234, false);
  EXPECT_EQ(0x34, bytes[0]);
  EXPECT_EQ(0x12, bytes[1]);

  EXPECT_EQ(13, CompareTexts("abcx", "abcy", 3));  // three equal, no end yet
  EXPECT_EQ(0, CompareTexts("abc", "abc", 8));
  EXPECT_NE(0, CompareTexts("abcx", "abcy", 4));

  wchar_t folder[32];
  EXPECT_EQ(Result::Ok, GetDefaultDataFolder(folder, 24));
  EXPECT_STREQ(L"\\Mounted Volume\\YQ Data", folder);
  EXPECT_EQ(Result::TooLong, GetDefaultDataFolder(folder, 23));
  EXPECT_EQ(Result::BadArgument, GetDefaultDataFolder(nullptr, 24));
}

}  // namespace
}  // namespace MapsDbTest
