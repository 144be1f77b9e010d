#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mman.h>

#include "CatalogueFixture.h"
#include "crsdb/PelmorFactoryExtension.h"

namespace {

using PelmorTest::CatalogueFixture;
using SpacialReferencing::PelmorFactoryExtension;
using SpacialReferencing::CrsAdapters::TransformationRecord;

TEST(CatalogueAdapters, FindsRecordsByKeyAndGivesEmptyRecordsOtherwise) {
  CatalogueFixture fixture;
  PelmorFactoryExtension holder(fixture.path().c_str());
  ASSERT_TRUE(holder.isOpen());
  const auto utm = holder.findCoordinateSystem("CSP_UTM31", "");
  EXPECT_EQ(utm.BaseSystemID, "CSG_WGS_84");
  EXPECT_EQ(utm.ProjectionID, "PRJ_UTM31");
  EXPECT_EQ(holder.findEllipsoid("ELL_BESSEL").SemiMajorAxis, 6377397.155);
  EXPECT_EQ(holder.findPrimeMeridian("PM_PARIS").GreenwichLongitude, 0.04079234433198);
  EXPECT_EQ(holder.findTransformation("GEO_EGM").TargetVerticalSystemID, "CSV_EGM");

  const auto missing = holder.findCoordinateSystem("CSP_UTM31", "zone");
  EXPECT_TRUE(missing.CoordinateSystemID.empty());
  EXPECT_TRUE(missing.BaseSystemID.empty());
  EXPECT_FALSE(missing.Editable);
}

TEST(CatalogueAdapters, ListsPreferableThenNewerRowsFirstAndMatchesEmptyKeys) {
  CatalogueFixture fixture;
  PelmorFactoryExtension holder(fixture.path().c_str());
  std::vector<TransformationRecord> rows;
  // '' is a real key: the rows stored without a source vertical system.
  holder.listTransformationsFrom("CSG_BESSEL", "", "", "", rows);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].TransformationID, "TRF_BESSEL_1");
  EXPECT_TRUE(rows[0].Preferable);
  EXPECT_EQ(rows[1].TransformationID, "TRF_BESSEL_3");
  EXPECT_EQ(rows[2].TransformationID, "TRF_BESSEL_2");
  rows.clear();
  holder.listTransformationsFrom("CSG_BESSEL", "", "CSV_EGM", "", rows);
  EXPECT_TRUE(rows.empty());
  holder.listTransformationsBetween("CSG_BESSEL", "", "", "", "CSG_WGS_84", "", "", "", rows);
  EXPECT_EQ(rows.size(), 3u);
}

TEST(CatalogueAdapters, KeysBuiltAsTemporariesStayBoundUntilTheRowsAreRead) {
  CatalogueFixture fixture;
  PelmorFactoryExtension holder(fixture.path().c_str());
  // The key texts die before the fetch; the statement keeps its own copies.
  holder.transformationFrom.bind(std::string("CSG_") + "BESSEL", std::string(), std::string(), std::string());
  std::string filler(64, 'x');  // reuses the freed memory if the keys had not been copied
  TransformationRecord row;
  ASSERT_TRUE(holder.transformationFrom.fetch(row));
  EXPECT_EQ(row.TransformationID, "TRF_BESSEL_1");
  holder.transformationFrom.reset();
}

// A list fetches right after binding, whether or not every key could be bound. A key that cannot
// be bound matches nothing: the rows are never those of the key bound before it.
TEST(CatalogueAdapters, AKeyThatCannotBeBoundListsNothing) {
  CatalogueFixture fixture;
  PelmorFactoryExtension holder(fixture.path().c_str());
  ASSERT_TRUE(holder.isOpen());
  std::vector<TransformationRecord> rows;
  holder.listTransformationsFrom("CSG_BESSEL", "", "", "", rows);
  ASSERT_EQ(rows.size(), 3u);
  // Beyond SQLite's length limit, and beyond what its length argument holds (an int). The
  // pages are reserved, never touched.
  const std::size_t size = static_cast<std::size_t>(INT_MAX) + 1;
  void* pages = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  ASSERT_NE(pages, MAP_FAILED);
  const std::string_view huge(static_cast<const char*>(pages), size);
  // SQLite refuses the text itself; the length is refused before SQLite sees it.
  sqlite3_limit(holder.database, SQLITE_LIMIT_LENGTH, 1 << 20);
  const std::string tooLong(2 << 20, 'z');
  for (const std::string_view key : {std::string_view(tooLong), huge}) {
    rows.clear();
    holder.listTransformationsFrom("CSG_BESSEL", "", "", key, rows);
    EXPECT_TRUE(rows.empty()) << key.size();
    holder.listTransformationsFrom("CSG_BESSEL", "", "", "", rows);
    EXPECT_EQ(rows.size(), 3u);
  }
  munmap(pages, size);
}

// A UTF-16 path goes through SQLite's UTF-16 interface: a file it creates takes UTF-16 text.
TEST(CatalogueAdapters, AUtf16PathOpensThroughTheUtf16Interface) {
  CatalogueFixture fixture;
  const auto utf16 = [](const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); };
  PelmorFactoryExtension holder(utf16(fixture.path()).c_str());
  ASSERT_TRUE(holder.isOpen());
  EXPECT_EQ(holder.findCoordinateSystem("CSP_UTM31", "").BaseSystemID, "CSG_WGS_84");

  PelmorFactoryExtension created(utf16(fixture.file("created.db3")).c_str());
  ASSERT_TRUE(created.isOpen());
  sqlite3_stmt* statement = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(created.database, "pragma encoding", -1, &statement, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "UTF-16le");
  sqlite3_finalize(statement);
  EXPECT_FALSE(PelmorFactoryExtension(static_cast<const char16_t*>(nullptr)).isOpen());
}

TEST(CatalogueAdapters, NamesFallBackToEnglishThenToTheIdentifier) {
  CatalogueFixture fixture;
  PelmorFactoryExtension holder(fixture.path().c_str());
  EXPECT_EQ(holder.getName("CSG_WGS_84", "de-DE"), "WGS 84 (Deutsch)");
  EXPECT_EQ(holder.getName("CSG_BESSEL", "de-DE"), "Bessel");
  EXPECT_EQ(holder.getName("CSE_WGS_84", "de-DE"), "CSE_WGS_84");
  EXPECT_EQ(holder.getName("TRF_BESSEL_3", "en-US"), "");  // a NULL name is empty, not the fallback
  EXPECT_EQ(holder.getName("CSG_WGS_84", "de-DE"), "WGS 84 (Deutsch)");
}

TEST(CatalogueAdapters, AMissingCatalogueIsCreatedEmptyAndAForeignFileHasNoStatements) {
  CatalogueFixture fixture;
  const std::string absent = fixture.file("absent.db3");
  {
    PelmorFactoryExtension holder(absent.c_str());
    EXPECT_TRUE(holder.isOpen());
    EXPECT_FALSE(holder.coordinateSystemById.hasStatement());
    EXPECT_TRUE(holder.findCoordinateSystem("CSG_WGS_84", "").CoordinateSystemID.empty());
    EXPECT_EQ(holder.getName("CSG_WGS_84", "en-US"), "");
  }
  EXPECT_TRUE(std::filesystem::is_regular_file(absent));
  {
    PelmorFactoryExtension holder(fixture.file("no/such/folder/absent.db3").c_str());
    EXPECT_FALSE(holder.isOpen());
  }

  const std::string foreign = fixture.file("foreign.db3");
  std::ofstream(foreign) << "not a database at all, just some text that is long enough";
  PelmorFactoryExtension holder(foreign.c_str());
  EXPECT_FALSE(holder.coordinateSystemById.hasStatement());
  EXPECT_TRUE(holder.findCoordinateSystem("CSG_WGS_84", "").CoordinateSystemID.empty());
}

}  // namespace
