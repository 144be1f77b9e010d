// Layers read with their styles in one statement, on a map file of the SQL store.

#include "MapDatabase/Repositories/Layer.h"
#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapFileFixture.h"
#include "MapTableMapping/Query/LayersWithStyles.h"
#include "Orm/tests/TestSupport.h"

namespace MapTableMappingTest {
namespace {
using MapDomainModel::MapStructure::Layer;

// Adds to the map file fixture the identifier of the stored map, which every layer made here
// refers to. Tests write rows through orm and compare what the joined read returns with what Look
// finds in the file.
class LayersWithStyles : public MapFile {
 protected:
  void SetUp() override {
    // Must come first: the base prepares the file that the next line reads.
    MapFile::SetUp();
    mapId = Look().Blob("SELECT ID FROM Maps");
    // A uuid has room for exactly 16 bytes. The check ends SetUp before a longer blob could be
    // copied past its end.
    ASSERT_EQ(16u, mapId.size());
    std::copy(mapId.begin(), mapId.end(), map.begin());
  }

  // Builds the layer in memory only. The style's identifier is copied into StyleID because the
  // join compares that column, and while references are enforced the style has to be inserted
  // before the layer.
  Layer NewLayer(std::int64_t number, const std::string& font) {
    Layer layer;
    layer.SetID(NewId());
    layer.SetName("L" + std::to_string(number));
    layer.SetMapID(map);
    layer.SetLayerNum(number);
    layer.SetCoordSysID(MapsDb::Wgs84GeodeticId().ToUuid());
    layer.Style.SetID(NewId());
    layer.Style.SetFont(font);
    layer.SetStyleID(layer.Style.GetID());
    return layer;
  }

  std::vector<unsigned char> mapId;
  boost::uuids::uuid map;
};

TEST_F(LayersWithStyles, EachLayerCarriesItsStyleAndALayerWithoutStyleIsNotListed) {
  Layer styled = NewLayer(5, "FNT_20");
  ASSERT_TRUE(DbMap2::Styles::Insert(*orm, styled.Style));
  ASSERT_TRUE(DbMap2::Layers::Insert(*orm, styled));
  // Its own style is never stored, so reading "FNT_20" for this layer proves that the style came
  // through StyleID.
  Layer shared = NewLayer(9, "unused");
  shared.SetStyleID(styled.Style.GetID());
  ASSERT_TRUE(DbMap2::Layers::Insert(*orm, shared));
  Layer bare = NewLayer(6, "unused");
  // Makes the column NULL, which is not the same as a nil identifier; the typeof check below
  // confirms it.
  bare.DbMap2::Layers::object_type::ClearStyleID();
  ASSERT_TRUE(DbMap2::Layers::Insert(*orm, bare));
  ASSERT_EQ("null", Look().Text("SELECT typeof(StyleID) FROM Layers WHERE LayerNum=6"));
  Layer dangling = NewLayer(10, "unused");  // names a style that has no row
  ASSERT_TRUE(orm->ExecuteSql("PRAGMA foreign_keys = OFF"));
  ASSERT_TRUE(DbMap2::Layers::Insert(*orm, dangling));
  auto look = Look();

  std::vector<boost::shared_ptr<Layer>> layers;
  ASSERT_TRUE(DbMap2::ReadLayersWithStyles(*orm, layers));
  // The number comes from the file, since the map may hold layers of its own. The subquery leaves
  // out both the NULL and the dangling StyleID, just as the inner join does.
  EXPECT_EQ(look.Int("SELECT count(*) FROM Layers WHERE StyleID IN (SELECT ID FROM Styles)"), (long long)layers.size());
  int sawStyled = 0;
  for (const auto& layer : layers) {
    ASSERT_TRUE(layer);
    EXPECT_NE(bare.GetID(), layer->GetID());
    EXPECT_NE(dangling.GetID(), layer->GetID());
    if (layer->GetID() == styled.GetID() || layer->GetID() == shared.GetID()) {
      ++sawStyled;
      // If the two layers shared one style object, the second one visited would already read
      // "changed" here.
      EXPECT_EQ("FNT_20", layer->Style.GetFont());
      EXPECT_EQ(styled.Style.GetID(), layer->Style.GetID());
      layer->Style.SetFont("changed");  // each layer holds its own copy
    }
  }
  EXPECT_EQ(2, sawStyled);

  std::vector<boost::shared_ptr<Layer>> one;
  DbMap2::LayerSelection selection;
  selection.layerId = styled.GetID();
  selection.mapId = map;
  ASSERT_TRUE(DbMap2::ReadLayersWithStyles(*orm, one, selection));
  ASSERT_EQ(1u, one.size());
  EXPECT_EQ("L5", one[0]->GetName());
  EXPECT_EQ("FNT_20", one[0]->Style.GetFont());
  // The layer still matches but the map does not, so both parts of the selection must hold. The
  // read still returns true: finding no row is not a failure.
  selection.mapId = NewId();
  one.clear();
  ASSERT_TRUE(DbMap2::ReadLayersWithStyles(*orm, one, selection));
  EXPECT_TRUE(one.empty());
  // Naming the layer directly does not bring it back, because the join finds no style for it.
  selection.layerId = bare.GetID();
  selection.mapId = map;
  ASSERT_TRUE(DbMap2::ReadLayersWithStyles(*orm, one, selection));
  EXPECT_TRUE(one.empty());
}

TEST_F(LayersWithStyles, ARowWithANullInAColumnThatIsNotNullableLeavesAnEmptyElement) {
  // A file of another writer: a style with NULL texts, and a layer with a NULL name.
  Layer odd = NewLayer(7, "x");
  ASSERT_TRUE(DbMap2::Styles::Insert(*orm, odd.Style));
  ASSERT_TRUE(DbMap2::Layers::Insert(*orm, odd));
  Layer lost = NewLayer(8, "y");
  ASSERT_TRUE(DbMap2::Styles::Insert(*orm, lost.Style));
  ASSERT_TRUE(DbMap2::Layers::Insert(*orm, lost));
  // NOT NULL cannot be switched off: rebuild the two tables without it, as a damaged file might be.
  auto look = Look();
  // The setting belongs to this connection, so switching it off on orm would not help. With it on,
  // DROP TABLE first deletes the rows, and layers still referring to a style could make that fail.
  look.Exec("PRAGMA foreign_keys = OFF");
  // CREATE TABLE AS SELECT copies column names and rows but no constraints, which is what lets the
  // updates below store NULL.
  look.Exec("CREATE TABLE S2 AS SELECT * FROM Styles; DROP TABLE Styles; ALTER TABLE S2 RENAME TO Styles");
  look.Exec("CREATE TABLE L2 AS SELECT * FROM Layers; DROP TABLE Layers; ALTER TABLE L2 RENAME TO Layers");
  look.Exec("UPDATE Styles SET Font = NULL, Line = NULL WHERE Font = 'x'");
  look.Exec("UPDATE Layers SET Name = NULL WHERE LayerNum = 8");

  std::vector<boost::shared_ptr<Layer>> layers;
  ASSERT_TRUE(DbMap2::ReadLayersWithStyles(*orm, layers));
  // A row that cannot be read keeps its place as an empty pointer, so the size equals the number
  // of layers.
  EXPECT_EQ(look.Int("SELECT count(*) FROM Layers"), (long long)layers.size());
  int empty = 0;
  for (const auto& layer : layers) {
    if (!layer) {
      ++empty;
      continue;
    }
    EXPECT_NE(lost.GetID(), layer->GetID());
    EXPECT_NE(odd.GetID(), layer->GetID());
    EXPECT_EQ("FNT_16", layer->Style.GetFont());  // no column of a dropped row reached another layer
  }
  // One row is lost through its style (odd, with NULL in Font and Line), the other through its own
  // Name (lost).
  EXPECT_EQ(2, empty);
}

TEST_F(LayersWithStyles, ResultColumnNamesAreThoseSqliteReports) {
  DbMap2::LayerSelection selection;
  selection.layerId = NewId();
  OrmTest::RecordingConnection recording(orm);
  std::vector<boost::shared_ptr<Layer>> none;
  // The result is not used: the new identifier matches no layer, and only the recorded text
  // matters.
  DbMap2::ReadLayersWithStyles(recording, none, selection);
  ASSERT_EQ(1u, recording.texts.size());
  const std::string text = recording.texts[0];
  EXPECT_NE(std::string::npos,
            text.find(" from [Layers] [layer] inner join [Styles] [Styles] on ([Styles].[ID]=[layer].[StyleID])"))
      << text;
  sqlite3_stmt* statement = nullptr;
  ASSERT_EQ(SQLITE_OK, sqlite3_prepare_v2(orm->Handle(), text.c_str(), -1, &statement, nullptr)) << text;
  std::vector<std::string> names;
  // Each name is copied into a string, because SQLite's pointers end with the statement finalized
  // below.
  for (int i = 0; i < sqlite3_column_count(statement); ++i) names.push_back(sqlite3_column_name(statement, i));
  sqlite3_finalize(statement);
  std::vector<std::string> expected;
  const DbMap2::Layers::table layerTable;
  const DbMap2::Styles::table styleTable;
  // All layer columns come before all style columns, each prefixed with its table's alias, such as
  // "layer.Name" and "Styles.Font".
  for (const auto& entry : layerTable.info.GetGetters()) expected.push_back("layer." + entry.first);
  for (const auto& entry : styleTable.info.GetGetters()) expected.push_back("Styles." + entry.first);
  EXPECT_EQ(expected, names);
}

}  // namespace
}  // namespace MapTableMappingTest
