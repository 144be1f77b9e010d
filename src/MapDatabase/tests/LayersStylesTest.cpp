// Layers with their unique numbers, default styles and checks of what they refer to.
#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "StoreFixture.h"

namespace MapsDbTest {
namespace {

using namespace MapsDb;

// The fixture's map already holds one layer, numbered 1. Layers meant to be stored therefore take
// 2 or 3, while Layer(1) is used to provoke the clash of numbers.
class LayersStore : public OpenMap {
 protected:
  // Builds the record in memory only. The map and the style are left unset because AddLayer
  // supplies both.
  MapsDbLayerRecord Layer(int number) {
    MapsDbLayerRecord l;
    l.coordSysId = Wgs84GeodeticId();
    l.layerNum = number;
    return l;
  }
};

TEST_F(LayersStore, NewLayerGetsTheMapAndADefaultStyle) {
  MapsDbLayerRecord layer = Layer(2);
  ASSERT_EQ(Result::Ok, map.AddLayer(layer, true));
  // AddLayer writes into the caller's record, so the map and style identifiers can be used here
  // without reading the layer again.
  EXPECT_EQ(map.MapId(), layer.mapId);
  MapsDbStyleRecord style;
  ASSERT_EQ(Result::Ok, map.GetStyle(style, layer.StyleID()));
  EXPECT_EQ(L"FNT_16", style.Font());
  // The line text is pattern, ";" and width in one string: an empty pattern with width 1 gives
  // ";1", which the two getters split again.
  EXPECT_EQ(L";1", style.Line());
  EXPECT_EQ(L"", style.GetLinePattern());
  EXPECT_EQ(1, style.GetLineWidth());
  // The raw column is read because the colour is stored as a signed number: 0xFF0000FF is
  // 4278190335, and less 4294967296 that gives -16776961.
  EXPECT_EQ(-16776961, Count("SELECT Color FROM Styles WHERE ID=" + BlobLiteral(layer.StyleID())));
  EXPECT_EQ(65535, style.flags);
}

TEST_F(LayersStore, RefusedLayersLeaveNothingBehind) {
  const long long styles = Count("SELECT COUNT(*) FROM Styles");
  // Number 3 is free, so each of the next three refusals comes from the one field that is wrong. A
  // map identifier that is set is checked, not overwritten.
  MapsDbLayerRecord otherMap = Layer(3);
  otherMap.mapId = Guid::New();
  EXPECT_EQ(Result::BadArgument, map.AddLayer(otherMap, true));
  MapsDbLayerRecord noSystem = Layer(3);
  noSystem.coordSysId = Guid::New();
  EXPECT_EQ(Result::CoordSysMissing, map.AddLayer(noSystem, true));
  MapsDbLayerRecord noStyle = Layer(3);
  const Guid missing = Guid::New();
  noStyle.SetStyleID(&missing);
  EXPECT_EQ(Result::StyleMissing, map.AddLayer(noStyle, true));
  // The number is taken by the fixture's layer; the default style made for it goes with the
  // own transaction.
  MapsDbLayerRecord duplicate = Layer(1);
  EXPECT_EQ(Result::SqliteFailed, map.AddLayer(duplicate, true));
  EXPECT_EQ(styles, Count("SELECT COUNT(*) FROM Styles"));
  EXPECT_EQ(1, Count("SELECT COUNT(*) FROM Layers"));
  EXPECT_TRUE(Consistent());
}

TEST_F(LayersStore, WithoutOwnTransactionARefusedLayerKeepsItsNewDefaultStyle) {
  const long long styles = Count("SELECT COUNT(*) FROM Styles");
  MapsDbLayerRecord duplicate = Layer(1);
  // With false AddLayer opens no transaction, so the insert of the default style stands by itself
  // when the layer's insert then fails.
  EXPECT_EQ(Result::SqliteFailed, map.AddLayer(duplicate, false));
  EXPECT_EQ(styles + 1, Count("SELECT COUNT(*) FROM Styles"));
  EXPECT_EQ(1, Count("SELECT COUNT(*) FROM Styles WHERE ID=" + BlobLiteral(duplicate.StyleID())));
  EXPECT_EQ(1, Count("SELECT COUNT(*) FROM Layers"));
  // Inside a caller's transaction its rollback takes the style back.
  ASSERT_EQ(Result::Ok, map.BeginTransaction());
  MapsDbLayerRecord again = Layer(1);
  EXPECT_EQ(Result::SqliteFailed, map.AddLayer(again, false));
  ASSERT_EQ(Result::Ok, map.RollbackTransaction());
  // The one extra style is still that of the first attempt; the second attempt's style went with
  // the rollback.
  EXPECT_EQ(styles + 1, Count("SELECT COUNT(*) FROM Styles"));
}

TEST_F(LayersStore, ListsAreOrderedAndFiltered) {
  MapsDbLayerRecord three = Layer(3);
  three.SetLayerType(0);
  MapsDbLayerRecord two = Layer(2);
  // Added as 3 then 2, so finding 2 at index 1 below shows sorting by number and not by insertion.
  ASSERT_EQ(Result::Ok, map.AddLayer(three, false));
  ASSERT_EQ(Result::Ok, map.AddLayer(two, false));
  std::vector<MapsDbLayerRecord> list;
  ASSERT_EQ(Result::Ok, map.GetLayers(list, false));
  ASSERT_EQ(3u, list.size());
  EXPECT_EQ(2, list[1].layerNum);
  ASSERT_EQ(Result::Ok, map.GetLayers(list, true));
  EXPECT_EQ(2u, list.size());

  CursorHolder cursor;
  MapsDbLayerRecord row;
  // Opening already reads the first row into the record, so NextLayer gives the second. Opening
  // again with the same holder starts over at the first.
  ASSERT_EQ(Result::Ok, map.OpenLayersCursor(cursor, row, false));
  EXPECT_EQ(1, row.layerNum);
  ASSERT_EQ(Result::Ok, map.NextLayer(cursor.get(), row));
  EXPECT_EQ(2, row.layerNum);
  ASSERT_EQ(Result::Ok, map.OpenLayersCursor(cursor, row, false));
  EXPECT_EQ(1, row.layerNum);
  // A holder that already carries a cursor of another kind is refused.
  CursorHolder wrongKind = std::make_unique<StatementCursor>(CursorKind::Resources);
  EXPECT_EQ(Result::BadArgument, map.OpenLayersCursor(wrongKind, row, false));

  // SQL puts in a type past the record's own setter; 5 in the file reads back as 1.
  ASSERT_EQ(Result::Ok, map.ExecuteSql("UPDATE Layers SET LayerType=5 WHERE LayerNum=3"));
  ASSERT_EQ(Result::Ok, map.GetLayerByNumber(row, 3));
  EXPECT_EQ(1, row.LayerType());
  const double ctime = row.CTime();
  row.SetName(L"renamed");
  // UpdateLayer stores the new name but not this CTime: reading the layer again brings back the
  // earlier value.
  row.SetCTime(1.0);
  ASSERT_EQ(Result::Ok, map.UpdateLayer(row));
  ASSERT_EQ(Result::Ok, map.GetLayer(row, row.ID()));
  EXPECT_EQ(L"renamed", row.Name());
  EXPECT_EQ(ctime, row.CTime());
  Guid system;
  EXPECT_EQ(Result::Ok, map.GetLayerCoordSystem(row.ID(), system));
  EXPECT_EQ(Wgs84GeodeticId(), system);
  // The variable still holds the system found before, so the nil check proves that a failed lookup
  // clears it.
  EXPECT_EQ(Result::NotFound, map.GetLayerCoordSystem(Guid::New(), system));
  EXPECT_TRUE(system.IsNil());
}

// Font and Line hold 31 units: longer texts are cut, and a pattern too long for ";" and a width
// is stored alone.
TEST_F(LayersStore, StyleTextsHold31UnitsAndUpdate) {
  MapsDbStyleRecord style;
  style.SetFont(std::wstring(40, L'f'));
  // 29 dashes and ";12" make 32 units. The cut to 31 takes the last digit, so width 12 reads back
  // as 1.
  style.SetLine(std::wstring(29, L'-'), 12);
  ASSERT_EQ(Result::Ok, map.AddStyle(style));
  MapsDbStyleRecord back;
  ASSERT_EQ(Result::Ok, map.GetStyle(back, style.ID()));
  EXPECT_EQ(std::wstring(31, L'f'), back.Font());
  EXPECT_EQ(std::wstring(29, L'-') + L";1", back.Line());
  EXPECT_EQ(1, back.GetLineWidth());
  // At 30 units only the ";" would still fit, with no digit after it, so the width is dropped and
  // reads as 0.
  const struct {
    std::size_t patternUnits;
    std::wstring line;
  } lines[] = {{30, std::wstring(30, L'-')}, {31, std::wstring(31, L'-')}, {40, std::wstring(31, L'-')}};
  for (const auto& c : lines) {
    back.SetLine(std::wstring(c.patternUnits, L'-'), 12);
    EXPECT_EQ(c.line, back.Line()) << c.patternUnits;
    EXPECT_EQ(0, back.GetLineWidth()) << c.patternUnits;
  }
  // A longer text in the file reads back cut.
  ASSERT_EQ(Result::Ok, map.ExecuteSql("UPDATE Styles SET Font='" + std::string(40, 'g') + "', Line='" +
                                       std::string(35, '.') + "'"));
  ASSERT_EQ(Result::Ok, map.GetStyle(back, style.ID()));
  EXPECT_EQ(std::wstring(31, L'g'), back.Font());
  EXPECT_EQ(std::wstring(31, L'.'), back.Line());
  // SetLineText takes the whole text as given and adds no width, so without a ";" all of it is
  // pattern.
  back.SetLineText(L"dash");
  EXPECT_EQ(L"dash", back.GetLinePattern());
  EXPECT_EQ(0, back.GetLineWidth());

  MapsDbStyleRecord fresh;
  // Ok does not mean that a row was changed: the style was never added, and the update does not
  // insert it.
  EXPECT_EQ(Result::Ok, map.UpdateStyle(fresh));
  EXPECT_FALSE(fresh.ID().IsNil());
  EXPECT_EQ(Result::NotFound, map.GetStyle(back, fresh.ID()));
}

}  // namespace
}  // namespace MapsDbTest
