// The built-in antenna's figures from a small antenna database: found by its family's name, and
// left alone when the database does not know it.

#include <gtest/gtest.h>

#include "AntennaData/InternalAntennaLookup.h"
#include "AntennaTestDb.h"

namespace {

using AntennaDb::InternalAntennaFigures;
using AntennaDb::LookUpInternalAntenna;

// The lookup succeeds for an antenna marked internal, the mark that keeps one out of the external
// antenna list.
TEST(InternalAntennaLookup, TheBoardsNameFindsItsAntennaAndAnUnknownOneChangesNothing) {
  AntennaTest::TempDatabase file;
  file.AddKindsAndFrequencies();
  file.AddAntenna("KLVORVANTE_YQ", 1.5, 62.0, "KelvoGNSS", 1);
  file.AddAlias("KLVORVANTE_YQ   NONE", "KLVORVANTE_YQ");

  InternalAntennaFigures figures;
  ASSERT_TRUE(LookUpInternalAntenna(file.WidePath(), L"KLVORVANTE_YQ   NONE", figures));
  EXPECT_DOUBLE_EQ(figures.radius, 120.5);
  EXPECT_DOUBLE_EQ(figures.measurePointHeight, 30.25);
  EXPECT_DOUBLE_EQ(figures.l1.Dn, 1.5);
  EXPECT_DOUBLE_EQ(figures.l1.Du, 62.0);
  EXPECT_DOUBLE_EQ(figures.l2.Du, 3.0);

  InternalAntennaFigures untouched;
  // No stored radius is negative, so -1 surviving each call shows that a failed lookup leaves the
  // caller's figures alone.
  untouched.radius = -1.0;
  for (const wchar_t* name : {L"", L"SOMETHING ELSE ENTIRELY"}) {
    EXPECT_FALSE(LookUpInternalAntenna(file.WidePath(), name, untouched)) << name;
    EXPECT_DOUBLE_EQ(untouched.radius, -1.0);
  }
  // A database that cannot be opened counts as not found and throws nothing to the caller.
  EXPECT_FALSE(LookUpInternalAntenna(L"/nonexistent/antennas.db3", L"KLVORVANTE_YQ", untouched));
}

// Here the name matches the Id itself, as no alias is added.
TEST(InternalAntennaLookup, AnAntennaWithoutAbsoluteCalibrationGivesItsRowAndZeroOffsets) {
  AntennaTest::TempDatabase file;
  file.AddKindsAndFrequencies(true, false);
  file.AddAntenna("KLVORVANTE_YQ", 1.5, 62.0, "KelvoGNSS", 1);
  InternalAntennaFigures figures;
  // Starts from nonzero offsets to prove they are overwritten: unlike GetAbsoluteOffsets, which
  // leaves its records untouched without an absolute calibration, the lookup answers true and sets
  // every band to zero.
  figures.l1.Du = figures.l5.Dn = 7.0;
  ASSERT_TRUE(LookUpInternalAntenna(file.WidePath(), L"KLVORVANTE_YQ", figures));
  EXPECT_DOUBLE_EQ(figures.radius, 120.5);
  EXPECT_DOUBLE_EQ(figures.measurePointHeight, 30.25);
  for (const AntennaDb::PhaseCenterOffset* band : {&figures.l1, &figures.l2, &figures.l5}) {
    EXPECT_DOUBLE_EQ(band->Dn, 0.0);
    EXPECT_DOUBLE_EQ(band->De, 0.0);
    EXPECT_DOUBLE_EQ(band->Du, 0.0);
  }
}

}  // namespace
