#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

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
