// The conversions between access records and domain objects: only assigned fields go towards the
// domain, everything comes back Loaded, and the counters never follow the three flags.

#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "MapAccess/Domain/DomainConversions.h"

namespace {

using namespace _MapAnticorruptionLayer_;
using namespace _MapAnticorruptionLayer_::MapDomainModel;

TEST(DomainConversionsTest, ShapesTakeOnlyAssignedFieldsAndNeverCountersFromFlags) {
  MS::Shape shape;
  shape.SetName("kept");
  shape.SetPicturesCount(3);
  shape.SetCodeName("Tree");
  ShapeObject untouched;
  untouched.HasPictures.Set(false);
  CopyToDomain(untouched, shape);
  EXPECT_EQ("kept", shape.GetName());
  EXPECT_EQ(3, shape.GetPicturesCount());

  ShapeObject record;
  record.ID.Set(uuid{{1, 2, 3}});
  record.OType.Set(_DB_Specs_::e_Polyline);
  record.Sign.Set(L'1');
  record.InfoValues.Set(std::vector<std::wstring>{L"only values"});
  PolyShapeComponentObject member;
  member.ID.Load(uuid{{4}});
  member.OType.Load(_DB_Specs_::e_Point);
  member.ObjNum.Load(5);
  record.Components.Set(std::vector<PolyShapeComponentObject>{member});
  CopyToDomain(record, shape);
  EXPECT_EQ(49, shape.GetSign());
  EXPECT_TRUE(shape.CodeAttributes.empty());  // the count comes from the names
  ASSERT_EQ(1u, shape.Components.size());
  EXPECT_EQ(record.ID.Value, shape.Components[0]->GetSetID());
  EXPECT_EQ(5, shape.Components[0]->GetObjNum());

  shape.SetCodeID(4294967296LL);
  shape.ClearCodeName();
  ShapeObject back;
  back.CodeName.Load(L"before");
  CopyFromDomain(shape, back);
  EXPECT_EQ(std::numeric_limits<int>::max(), back.CodeID.Value);
  EXPECT_EQ(L"before", back.CodeName.Value);
  EXPECT_EQ(L'1', back.Sign.Value);
  EXPECT_EQ(Assigned, back.HasPictures.GetState());
  EXPECT_TRUE(back.HasPictures.Value);
  EXPECT_EQ(Assigned, back.HasMedia.GetState());
  EXPECT_FALSE(back.HasMedia.Value);
  // Read flags handed back still leave the counters alone.
  shape.SetMediaCount(2);
  CopyToDomain(back, shape);
  EXPECT_EQ(2, shape.GetMediaCount());
  EXPECT_EQ(3, shape.GetPicturesCount());
  EXPECT_EQ(Assigned, back.Components.Value.at(0).ID.GetState());
}

TEST(DomainConversionsTest, LayersAndStylesShareTheirColumnsAsStored) {
  const auto shared = boost::make_shared<MS::Layer>();
  MS::Layer& layer = *shared;
  layer.SetState(6 | 1);
  LayerObject hide;
  hide.State.Set(false);
  CopyToDomain(hide, shared);
  EXPECT_EQ(0, layer.GetState());

  layer.SetLayerType(1);
  LayerObject retype;
  retype.LayerType.Set(0);
  retype.Name.Set(L"Renamed");
  CopyToDomain(retype, shared);
  EXPECT_EQ(1, layer.GetLayerType());
  EXPECT_EQ("Renamed", layer.GetName());

  // One column holds both halves and is written whole from the record: a half the record does
  // not carry is its own value, not the stored one.
  struct LineCase {
    const wchar_t* line;
    int width;
    bool lineGiven, widthGiven;
    const char* pattern;
    int storedWidth;
  };
  for (const LineCase& c : {LineCase{L"", 3, false, true, "", 3}, LineCase{L"Solid", 0, true, false, "Solid", 0},
                            LineCase{L"Solid", 3, true, true, "Solid", 3}, LineCase{L"Solid", 3, false, false, "Dash", 12}}) {
    layer.SetLineStyle("Dash", 12);
    MapStyleObject style;
    if (c.lineGiven) style.Line.Set(std::wstring(c.line));
    if (c.widthGiven) style.LineWidth.Set(c.width);
    if (!c.lineGiven) style.Line.Value = c.line;
    if (!c.widthGiven) style.LineWidth.Value = c.width;
    CopyToDomain(style, shared);
    std::string pattern;
    int lineWidth = -1;
    layer.GetLineStyle(pattern, lineWidth);
    EXPECT_EQ(c.pattern, pattern) << c.lineGiven << c.widthGiven;
    EXPECT_EQ(c.storedWidth, lineWidth) << c.lineGiven << c.widthGiven;
  }

  layer.Style.SetFlags(3);
  layer.Style.SetColor(0x7F123456);
  MapStyleObject clearBit1;
  clearBit1.FlagsBit1.Set(false);
  CopyToDomain(clearBit1, shared);
  MapStyleObject read;
  CopyFromDomain(shared, read);
  EXPECT_TRUE(read.FlagsBit0.Value);
  EXPECT_FALSE(read.FlagsBit1.Value);
  EXPECT_EQ(0x123456u, read.Color.Value);
}

TEST(DomainConversionsTest, AbsentColumnsLeaveTheRecordFieldAsItWas) {
  const auto map = boost::make_shared<MS::Map>();
  map->SetName("Site");
  MapObject record;
  CopyFromDomain(map, record);
  EXPECT_EQ(Empty, record.BriefName.GetState());
  EXPECT_EQ(Loaded, record.Name.GetState());

  // A short accuracy list throws at its first missing term, the fields and terms before it set.
  CoordObject shortTerms;
  shortTerms.R1.Set(4.5);
  shortTerms.GeomObjID.Set(uuid{{7}});
  shortTerms.C.Set(std::vector<double>(9, 1.0));
  const auto shared = boost::make_shared<MS::Coordinate>();
  MS::Coordinate& coordinate = *shared;
  EXPECT_THROW(CopyToDomain(shortTerms, shared), std::out_of_range);
  EXPECT_EQ(4.5, coordinate.GetR1());
  EXPECT_EQ(uuid{{7}}, coordinate.GetGeomObjID());
  EXPECT_EQ(1.0, coordinate.GetC9());
  EXPECT_EQ(0.0, coordinate.GetC10());
  ShapeObject shape;
  shape.Coords.Set(std::vector<CoordObject>{shortTerms});
  MS::Shape domainShape;
  EXPECT_THROW(CopyToDomain(shape, domainShape), std::out_of_range);
  CoordObject noSystem;
  noSystem.CoordSysID.Set(uuid{});
  CopyToDomain(noSystem, shared);
  // The nil identifier is written as given: its sixteen zero bytes, not NULL.
  ASSERT_TRUE(coordinate.GetCoordSysID());
  EXPECT_TRUE(coordinate.GetCoordSysID()->is_nil());
  CoordObject back;
  CopyFromDomain(shared, back);
  EXPECT_EQ(10u, back.C.Value.size());
  EXPECT_EQ(Loaded, back.CoordSysID.GetState());
  EXPECT_TRUE(back.CoordSysID.Value.is_nil());
  coordinate.ClearCoordSysID();
  CoordObject none;
  CopyFromDomain(shared, none);
  EXPECT_EQ(Empty, none.CoordSysID.GetState());
  // The row has no type column: the record keeps the type it was made with.
  EXPECT_EQ(Assigned, back.OType.GetState());
  EXPECT_EQ(_DB_Specs_::e_Coordinate, back.OType.Value);
}

}  // namespace
