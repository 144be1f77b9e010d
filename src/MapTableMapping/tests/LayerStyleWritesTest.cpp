// A layer's style and the layer are written statement by statement: a refused style keeps a new
// layer out, a layer update that does not complete leaves its style as stored, and a refused
// style update leaves the layer's row as written.

#include "MapDatabase/Repositories/MapDBRepo.h"
#include "MapDatabase/tests/TestSupport.h"

#include <gtest/gtest.h>

namespace MapTableMappingTest {
namespace {
using MapDomainModel::MapDBRepo;
using MapDomainModel::MapStructure::Layer;

TEST(LayerStyleWrites, ARefusedStyleKeepsTheLayerOutAndAFailedLayerUpdateLeavesTheStyle) {
  MapsDbTest::TempFolder temp;
  MapDBRepo repo(MapDomainModel::MapDataFile(temp.Wide("Styled")));
  ASSERT_TRUE(repo.CreateNewMap("Styled", "ST"));
  const boost::shared_ptr<Layer> stored = repo.ReadLayers().front();
  MapsDbTest::FileLook look(temp.Path() / "Styled" / "data.db3");
  const long long layers = look.Int("SELECT count(*) FROM Layers");

  // A style whose ID is stored already: the style insert fails and the layer is not inserted.
  Layer sameStyle;
  sameStyle.SetName("extra");
  sameStyle.SetLayerNum(42);
  sameStyle.SetMapID(stored->GetMapID());
  sameStyle.SetCoordSysID(stored->GetCoordSysID());
  sameStyle.Style.SetID(stored->Style.GetID());
  EXPECT_FALSE(repo.AddLayer(sameStyle));
  EXPECT_EQ(layers, look.Int("SELECT count(*) FROM Layers"));
  EXPECT_EQ(0, look.Int("SELECT count(*) FROM Layers WHERE Name = 'extra'"));

  // The layer's own update does not complete: the style update is not attempted.
  look.Exec("CREATE TRIGGER refuse_layer_update BEFORE UPDATE ON Layers BEGIN SELECT RAISE(ABORT, 'no'); END");
  Layer changed(*stored);
  changed.Style.SetFont("FNT_99");
  EXPECT_FALSE(repo.UpdateLayer(changed));
  EXPECT_EQ(0, look.Int("SELECT count(*) FROM Styles WHERE Font = 'FNT_99'"));
  look.Exec("DROP TRIGGER refuse_layer_update");
  EXPECT_TRUE(repo.UpdateLayer(changed));
  EXPECT_EQ(1, look.Int("SELECT count(*) FROM Styles WHERE Font = 'FNT_99'"));

  // The style's update does not complete: the layer's row keeps what was written before it.
  look.Exec("CREATE TRIGGER refuse_style_update BEFORE UPDATE ON Styles BEGIN SELECT RAISE(ABORT, 'no'); END");
  changed.SetName("renamed");
  changed.Style.SetFont("FNT_7");
  EXPECT_FALSE(repo.UpdateLayer(changed));
  EXPECT_EQ(1, look.Int("SELECT count(*) FROM Layers WHERE Name = 'renamed'"));
  EXPECT_EQ(0, look.Int("SELECT count(*) FROM Styles WHERE Font = 'FNT_7'"));
  look.Exec("DROP TRIGGER refuse_style_update");
}

}  // namespace
}  // namespace MapTableMappingTest
