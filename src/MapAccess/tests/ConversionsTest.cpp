// Record conversions: only assigned fields reach a record, loaded fields come back Loaded, and no
// text is cut.

#include <gtest/gtest.h>

#include "MapAccess/SqlStore/RecordConversions.h"
#include "MapAccess/SqlStore/SqlStoreCommand.h"

namespace {

using namespace _MapAnticorruptionLayer_;
using namespace _MapAnticorruptionLayer_::SqlStore;

// Reading marks a field Loaded, while Set marks it as assigned, and only assigned fields are
// written back. The target goes through two conversions, one from an object with loaded fields and
// one from an object with none.
TEST(ConversionsTest, UnassignedObjectLeavesTheRecordAsItWas) {
  MapsDb::MapsDbLayerRecord record;
  record.SetID(MapsDb::Guid::New());
  record.SetName(L"Layer 3");
  record.layerNum = 3;
  record.state = 3;
  LayerObject read;
  RecordToObject(record, read);
  EXPECT_EQ(Loaded, read.Name.GetState());
  EXPECT_EQ(Loaded, read.ID.GetState());

  MapsDb::MapsDbLayerRecord target = record;
  ObjectToRecord(read, target);  // loaded fields only: nothing is written
  ObjectToRecord(LayerObject(), target);
  EXPECT_EQ(record.ID(), target.ID());
  EXPECT_EQ(L"Layer 3", target.Name());
  EXPECT_EQ(3, target.layerNum);
  EXPECT_EQ(3, target.state);
}

// A nil identifier of the record itself counts as absent and leaves the object's ID Empty. A nil
// reference to another object is a value of its own and is loaded as nil.
TEST(ConversionsTest, NilRecordIdentifierKeepsTheObjectsAndNilReferencesLoad) {
  MapsDb::MapsDbResourceRecord record;
  ResourceObject object;
  RecordToObject(record, object);
  EXPECT_EQ(Empty, object.ID.GetState());
  EXPECT_EQ(Loaded, object.ObjID.GetState());
  EXPECT_TRUE(object.ObjID.Value.is_nil());
}

TEST(ConversionsTest, IdentifiersKeepTheirTextAcrossTheStoreForm) {
  ResourceObject object;
  object.ID.GenerateNew();
  object.ObjID.GenerateNew();
  MapsDb::MapsDbResourceRecord record;
  ObjectToRecord(object, record);
  EXPECT_EQ(object.ID.Value, record.ID().ToUuid());
  EXPECT_EQ(object.ObjID.Value, record.objId.ToUuid());
}

// The layer type is read from the record, but MapID stays Empty even though the record holds a map
// identifier. In the other direction both are assigned and neither reaches the record.
TEST(ConversionsTest, LayerTypeAndMapAreReadButNeverWritten) {
  MapsDb::MapsDbLayerRecord record;
  record.mapId = MapsDb::Guid::New();
  LayerObject read;
  RecordToObject(record, read);
  EXPECT_EQ(Loaded, read.LayerType.GetState());
  EXPECT_EQ(1, read.LayerType.Value);
  EXPECT_EQ(Empty, read.MapID.GetState());

  LayerObject object;
  object.LayerType.Set(0);
  object.MapID.GenerateNew();
  object.LayerNum.Set(4);
  ObjectToRecord(object, record);
  EXPECT_EQ(1, record.LayerType());
  EXPECT_NE(StoreKey(object.MapID.Value), record.mapId);
  // The number assigned beside them does arrive, which shows that the conversion ran and passed
  // over only the other two.
  EXPECT_EQ(4, record.layerNum);
}

// Showing turns a stored 2 into 3. Hiding then writes 0, not 2, so the earlier value does not come
// back after a hide and show.
TEST(ConversionsTest, LayerVisibility) {
  MapsDb::MapsDbLayerRecord record;
  record.state = 2;
  LayerObject object;
  object.State.Set(true);
  ObjectToRecord(object, record);
  EXPECT_EQ(3, record.state);
  object.State.Set(false);
  ObjectToRecord(object, record);
  EXPECT_EQ(0, record.state);
}

TEST(ConversionsTest, StyleColourFlagsAndLine) {
  MapsDb::MapsDbStyleRecord record;
  // Bits set beforehand show that flags are merged, not replaced: 0xF0 with bit 1 added gives
  // 0xF2.
  record.flags = 0xF0;
  MapStyleObject style;
  style.Color.Set(0xAB123456u);
  style.FlagsBit1.Set(true);
  style.LineWidth.Set(3);
  style.Line.Set(std::wstring(20, L'-'));
  ObjectToRecord(style, record);
  EXPECT_EQ(0xAB123456u, record.color.value);
  EXPECT_EQ(0xF2, record.flags);

  MapStyleObject read;
  RecordToObject(record, read);
  // The record keeps all 32 bits of the colour, but reading returns the low 24, so 0xAB123456
  // comes back as 0x123456.
  EXPECT_EQ(0x123456u, read.Color.Value);
  EXPECT_EQ(std::wstring(20, L'-'), read.Line.Value);
  EXPECT_EQ(3, read.LineWidth.Value);
  EXPECT_FALSE(read.FlagsBit0.Value);
  EXPECT_TRUE(read.FlagsBit1.Value);

  // A new width alone rewrites the column from the object's line text.
  read.LineWidth.Set(5);
  ObjectToRecord(read, record);
  RecordToObject(record, read);
  EXPECT_EQ(std::wstring(20, L'-'), read.Line.Value);
  EXPECT_EQ(5, read.LineWidth.Value);

  // The store's line holds 31 units: a longer pattern is cut and leaves no room for a width.
  read.Line.Set(std::wstring(40, L'-'));
  ObjectToRecord(read, record);
  // The object still carried width 5 from the previous reading; this one replaces it with 0,
  // because the 31 units of pattern filled the column.
  RecordToObject(record, read);
  EXPECT_EQ(std::wstring(31, L'-'), read.Line.Value);
  EXPECT_EQ(0, read.LineWidth.Value);
}

// Two empty texts are assigned with opposite results. An empty Sys is passed over, so the system
// does not lose its key, while an empty Transform is written and removes the stored script.
TEST(ConversionsTest, CoordSysEmptySysKeepsStoredKeyAndEmptyTransformClears) {
  MapsDb::MapsDbCoordSysRecord record;
  record.Set(L"CSG_WGS_84", L"", L"", L"", L"<script/>", 1);
  CoordSysObject system;
  system.Sys.Set(std::wstring());
  system.Transform.Set(std::wstring());
  system.Zone.Set(L"33N");
  ObjectToRecord(system, record);
  EXPECT_EQ(L"CSG_WGS_84", record.Sys());
  EXPECT_EQ(L"", record.Transform());
  EXPECT_EQ(L"33N", record.Zone());
  // The object type travels with the fresh record, so the row keeps type 3.
  EXPECT_EQ(3, record.Type());
}

TEST(ConversionsTest, ResourcePathIsNotCut) {
  ResourceObject resource;
  // 6 + 300 + 4 = 310 units, ten times what a style's line can hold, so a copy through a short
  // fixed buffer would show here.
  const std::wstring path = L"/data/" + std::wstring(300, L'p') + L".jpg";
  resource.Path.Set(path);
  MapsDb::MapsDbResourceRecord record;
  ObjectToRecord(resource, record);
  EXPECT_EQ(path, record.path);
}

}  // namespace
