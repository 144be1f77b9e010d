/*
 * Pins down the coordinate record and the text keys that name its systems. A record holds three
 * coordinates that several named views share, a horizontal and a vertical key, and quality and
 * time fields; validity, equality and addition each look at a different part of it. The key tests
 * join an id and a zone with $, then join two such keys with a bar and split them again.
 */
#include "Coordinates/CoordPoint.h"
#include "Coordinates/SystemKeyChecks.h"
#include "Coordinates/SystemKeyForms.h"
#include "Coordinates/SystemKeys.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Leaves keys, time and quality at their defaults, so two records built here can differ only in
// the three coordinates.
CoordPoint At(double a, double b, double c) {
  CoordPoint p;
  p.SetNorth(a).SetEast(b).SetElevation(c);
  return p;
}

TEST(CoordPointTest, DefaultRecordIsTheEmptyWgs84Origin) {
  const CoordPoint p;
  EXPECT_FALSE(p.IsValid());
  EXPECT_TRUE(p.IsZero());
  EXPECT_EQ(p.Keys.first, L"CSG_WGS_84$");
  EXPECT_EQ(p.Keys.second, L"$");
  // NaN marks an accuracy that is not known; it is unequal even to itself, so isnan is needed
  // instead of EXPECT_EQ.
  EXPECT_TRUE(std::isnan(p.HRms) && std::isnan(p.VRms));
  EXPECT_TRUE(std::isnan(p.Hdop) && std::isnan(p.Vdop) && std::isnan(p.Tdop));
  EXPECT_EQ(p.GetStoredEpochs(), 1);
}

// All zeros means "not set", so one nonzero coordinate, even 0.001 or -1, makes the record valid,
// while a NaN in any of the three makes it invalid.
TEST(CoordPointTest, ValidityRules) {
  const double nan = CS::NoValue;
  struct Case {
    double a, b, c;
    bool valid;
  } cases[] = {
      {0, 0, 0, false},   {0, 0, 0.001, true}, {nan, 5, 5, false},
      {5, nan, 5, false}, {5, 5, nan, false},  {-1, 0, 0, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(At(c.a, c.b, c.c).IsValid(), c.valid) << c.a << " " << c.b << " " << c.c;
}

TEST(CoordPointTest, ViewsShareStorageAndResetClearsEverything) {
  CoordPoint p;
  p.SetNorth(7.0);
  EXPECT_EQ(p.GetLatitude(), 7.0);
  // GetX returns a reference into the slot that north and latitude also read, so this assignment
  // changes all three views.
  p.GetX() = 8.0;
  EXPECT_EQ(p.GetNorth(), 8.0);
  p.HRms = 0.1;
  p.Epochs = 4;
  p.Accuracy[2] = 3.0f;
  p.Time.wYear = 2024;
  p.Keys = {L"CSL_X$", L"CSV_Y$"};
  // The reset goes back to the defaults, not to blanks: the horizontal key is WGS 84 again and
  // HRms is NaN, while epochs, accuracy and time become 0.
  p.ResetCoords();
  EXPECT_TRUE(p.IsZero());
  EXPECT_EQ(p.Keys, CS::KeyPair(L"CSG_WGS_84$", L"$"));
  EXPECT_TRUE(std::isnan(p.HRms));
  EXPECT_EQ(p.Epochs, 0);
  EXPECT_EQ(p.Accuracy[2], 0.0f);
  EXPECT_EQ(p.Time.wYear, 0);
}

// The DOP fields left untouched are NaN on both sides, so comparing them would make even identical
// records unequal.
TEST(CoordPointTest, EqualityIgnoresQualityButNotTimeOrKeys) {
  CoordPoint a = At(1, 2, 3), b = At(1, 2, 3);
  a.HRms = 0.01;
  b.HRms = 0.5;
  b.Epochs = 9;
  EXPECT_TRUE(a == b);
  b.Time.wMilliseconds = 1;
  EXPECT_FALSE(a == b);
  // Each difference is undone before the next one, so every failed comparison has a single cause.
  b.Time.wMilliseconds = 0;
  b.SolutionType = 4;
  EXPECT_FALSE(a == b);
  b.SolutionType = 0;
  b.Keys.second = L"CSV_X$";
  EXPECT_FALSE(a == b);
}

// The first tolerance covers north and east, the second elevation. A north difference of exactly
// 0.01 still passes; an east difference of 0.02 fails although it would fit the second tolerance.
// Keys must match as well.
TEST(CoordPointTest, EqualsWithinTolerances) {
  const CoordPoint a = At(0, 200, 10);
  CoordPoint b = At(0.01, 200, 10.02);
  EXPECT_TRUE(a.EqualsWithin(b, 0.01, 0.02));
  EXPECT_FALSE(a.EqualsWithin(At(0, 200.02, 10), 0.01, 0.02));
  EXPECT_FALSE(a.EqualsWithin(At(0, 200, 10.03), 0.01, 0.02));
  b.Keys.second = L"CSV_X$";
  EXPECT_FALSE(a.EqualsWithin(b, 0.01, 0.02));
}

// Adding to an all-zero record does nothing, so a running sum has to start from a copy of its
// first point, not from a default record.
TEST(CoordPointTest, AdditionOnlyOnValidRecords) {
  CoordPoint reset;
  reset += At(1, 2, 3);
  EXPECT_TRUE(reset.IsZero());
  CoordPoint valid = At(1, 1, 1);
  valid += At(0, 0, 0);
  valid += At(1, 2, 3);
  EXPECT_EQ(valid.GetNorth(), 2);
  EXPECT_EQ(valid.GetEast(), 3);
  EXPECT_EQ(valid.GetElevation(), 4);
}

// With coordinates present the count is returned as it is, 0 included; the all-zero default record
// reports 1 instead.
TEST(CoordPointTest, StoredEpochs) {
  CoordPoint p = At(1, 2, 3);
  EXPECT_EQ(p.GetStoredEpochs(), 0);
  p.Epochs = 5;
  EXPECT_EQ(p.GetStoredEpochs(), 5);
}

TEST(SystemKeysTest, MakeJoinAndSplit) {
  EXPECT_EQ(CS::MakeSystemKey(L"", L""), L"$");
  EXPECT_EQ(CS::MakeSystemKey(L"CSG_WGS_84", L""), CS::Wgs84SystemKey);
  EXPECT_EQ(CS::MakeSystemKey(L"CSP_USER_DEFINED", L"ZNA_USER_DEFINED"),
            L"CSP_USER_DEFINED$ZNA_USER_DEFINED");
  // The key constants are the joined keys, an empty zone still ending in the separator.
  EXPECT_EQ(CS::MakeSystemKey(L"CSL_LOCAL", L""), CS::LocalSystemKey);
  EXPECT_EQ(CS::LocalSystemKey, L"CSL_LOCAL$");
  EXPECT_EQ(CS::MakeSystemKey(L"CSP_USER_DEFINED", L"ZNA_USER_DEFINED"), CS::UserDefinedSystemKey);
  EXPECT_EQ(CS::Wgs84SystemKey, L"CSG_WGS_84$");
  // 16 characters on each side of the $ make 33, so no terminator is counted in.
  EXPECT_EQ(CS::UserDefinedSystemKey.size(), 33u);
  EXPECT_NE(CS::Wgs84SystemKey, L"CSG_WGS_84");
  EXPECT_NE(CS::Wgs84SystemKey, L"csg_wgs_84$");
  EXPECT_EQ(CS::SystemIdOfKey(CS::UserDefinedSystemKey), L"CSP_USER_DEFINED");
  EXPECT_EQ(CS::SystemIdOfKey(CS::LocalSystemKey), L"CSL_LOCAL");

  struct Case {
    CS::KeyPair keys;
    std::wstring compound;
  } joins[] = {
      {{L"CSP_A$Z", L"$"}, L"CSP_A$Z"},
      {{L"CSP_A$Z", L""}, L"CSP_A$Z"},
      {{L"CSP_A$Z", L"CSV_B$"}, L"CSP_A$Z|CSV_B$"},
  };
  for (const auto& c : joins) EXPECT_EQ(CS::JoinCompoundKey(c.keys), c.compound);

  EXPECT_EQ(CS::SplitCompoundKey(L"CSP_A$Z"), CS::KeyPair(L"CSP_A$Z", L"$"));
  // Only the first bar splits; a later one stays in the vertical key. With no bar the vertical key
  // becomes $, but a trailing bar gives an empty one, which joining then drops.
  EXPECT_EQ(CS::SplitCompoundKey(L"CSP_A$Z|CSV_B$|x"), CS::KeyPair(L"CSP_A$Z", L"CSV_B$|x"));
  EXPECT_EQ(CS::SplitCompoundKey(L""), CS::KeyPair(L"", L"$"));
  EXPECT_EQ(CS::SplitCompoundKey(L"CSP_A$Z|"), CS::KeyPair(L"CSP_A$Z", L""));
  EXPECT_EQ(CS::SplitCompoundKey(L"|CSV_B$"), CS::KeyPair(L"", L"CSV_B$"));
  EXPECT_EQ(CS::JoinCompoundKey(CS::MakeHorizontalOnlyKey(CS::Wgs84SystemKey)), CS::Wgs84SystemKey);
  EXPECT_EQ(CS::SplitCompoundKey(CS::JoinCompoundKey({L"A$B", L"C$D"})), CS::KeyPair(L"A$B", L"C$D"));

  // Into a point's two keys, true only where a bar splits them.
  struct Split {
    const wchar_t* compound;
    const wchar_t* horizontal;
    const wchar_t* vertical;
    bool split;
  };
  for (const Split& c : {Split{L"H$1|V$2", L"H$1", L"V$2", true}, Split{L"H$1", L"H$1", L"$", false},
                         Split{L"H$1|", L"H$1", L"", true}, Split{L"|V$2", L"", L"V$2", true},
                         Split{L"H$1|V$2|x", L"H$1", L"V$2|x", true}}) {
    CoordPoint point;
    // The result reports the bar, not a usable vertical key: H$1| returns true with an empty
    // vertical part.
    EXPECT_EQ(CS::SplitCompoundKey(c.compound, point.Keys.first, point.Keys.second), c.split) << c.compound;
    EXPECT_EQ(point.Keys, CS::KeyPair(c.horizontal, c.vertical)) << c.compound;
  }
}

TEST(SystemKeysTest, EmptyVerticalAndGeographicKeys) {
  EXPECT_TRUE(CS::IsEmptyVerticalKey(L""));
  EXPECT_TRUE(CS::IsEmptyVerticalKey(L"$"));
  EXPECT_FALSE(CS::IsEmptyVerticalKey(L"CSV_B$"));
  EXPECT_TRUE(CS::IsGeographicKey(L"CSG_WGS_84$"));
  EXPECT_FALSE(CS::IsGeographicKey(L"CSP_UTM$33N"));
  // The bare letters CSG are not enough to make a key geographic.
  EXPECT_FALSE(CS::IsGeographicKey(L"CSG"));
}

TEST(SystemKeysTest, HorizontalOnlyAndEmptyPair) {
  CS::KeyPair keys{L"a", L"b"};
  CS::MakeHorizontalOnlyKey(keys, L"CSG_WGS_84$");
  EXPECT_EQ(keys, CS::KeyPair(L"CSG_WGS_84$", L"$"));
  CoordPoint p;
  // A default point already carries the WGS 84 key, so its pair is not empty until both keys are
  // $.
  EXPECT_FALSE(CS::IsEmptyKeyPair(p));
  p.Keys = {L"$", L"$"};
  EXPECT_TRUE(CS::IsEmptyKeyPair(p));
}

}  // namespace
