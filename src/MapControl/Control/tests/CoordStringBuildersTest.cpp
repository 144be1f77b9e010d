// The centre, visible-size and name texts the map shows over its frame.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Coordinates/CoordinateFormats.h"
#include "Coordinates/Systems/CoordinateSystem.h"
#include "Core/Units/MeasurementTexts.h"
#include "FixedViewer.h"
#include "MapControl/Control/CoordStringBuilders.h"
#include "MapControl/MapData/MeasurementTexts.h"

namespace {

using Cartavel::CoordTriple;
using Cartavel::MarshalUnivCoord;
using MapControlTest::FixedViewer;

// Reads the view centre as (x, y) offset by a marker, so a test sees which coordinate was used.
CoordTriple Shifted(const MarshalUnivCoord& c) { return {c.x + 0.5, c.y + 0.25, c.z}; }

CoordinateSystem NamedSystem(const std::wstring& name, int type) {
  CoordinateSystem system;
  system.Assign(CS::TransformationHandle(), type, name, CS::NullSystemId, 1);
  return system;
}

TEST(CoordStringBuildersTest, Wgs84BuilderShowsTheConvertedCentreInTheCurrentSystem) {
  FixedViewer viewer;
  MapControl::Wgs84CoordStringBuilder builder(viewer, Shifted, [] { return NamedSystem(L"UTM 33N", 3); });

  // Degrees from the conversion become radians for the formatting; without a transformation the
  // WGS-84 values are shown, marked as not being in the current system.
  const std::wstring text = builder.GetCenterText();
  EXPECT_NE(std::wstring::npos, text.find(FormatLatitude(10.5 * M_PI / 180.0, true))) << std::string(text.begin(), text.end());
  EXPECT_NE(std::wstring::npos, text.find(FormatLongitude(20.25 * M_PI / 180.0, true)));
  EXPECT_EQ(L" !", text.substr(text.size() - 2));

  MapControl::VisibleSize size{};
  builder.GetVisibleSize(size);
  EXPECT_FLOAT_EQ(100.0f, size.horizontal) << "the scale base lines, not the view extent";
  EXPECT_FLOAT_EQ(60.0f, size.vertical);
  EXPECT_EQ(L"UTM 33N", builder.GetCoordSystemName());
  EXPECT_DOUBLE_EQ(200.0 * 0.0936 / 100.0, builder.GetOneToOneScale());
}

TEST(CoordStringBuildersTest, LocalBuilderShowsLocalMetresAndTheViewExtent) {
  FixedViewer viewer;
  MapControl::LocalCoordStringBuilder builder(viewer, Shifted);

  std::wstring first, second, third;
  FormatCoordinateText(10.5, 20.25, 0.0, first, second, third, CS::kLocalSystemType, true);
  EXPECT_EQ(first + L" " + second, builder.GetCenterText());

  viewer.extent[0] = 1234.5678;
  MapControl::VisibleSize size{};
  builder.GetVisibleSize(size);
  EXPECT_FLOAT_EQ(1234.5678f, size.horizontal);
  EXPECT_FLOAT_EQ(120.0f, size.vertical);
  EXPECT_DOUBLE_EQ(0.0936, builder.GetOneToOneScale());
  EXPECT_EQ(L"Map  [Local]", MapControl::MakeNameText(L"Map", builder));
}

TEST(CoordStringBuildersTest, ScaleTextWritesASharedUnitOnce) {
  FixedViewer viewer;
  MapControl::LocalCoordStringBuilder builder(viewer, Shifted);
  struct Case {
    double horizontal, vertical;
    const wchar_t* text;
  };
  // Same unit; units that differ; an unknown horizontal size. Two decimals throughout.
  for (const Case& c : {Case{200.0, 80.0, L"200.00 x 80.00m"}, Case{0.5, 5000.0, L"50.00cm x 5.00km"},
                        Case{std::nan(""), 80.0, L"-- x 80.00m"}}) {
    viewer.extent[0] = c.horizontal;
    viewer.extent[1] = c.vertical;
    EXPECT_EQ(c.text, MapControl::MakeScaleText(builder)) << c.horizontal << " x " << c.vertical;
  }
}

}  // namespace
