// Arguments that a command keeps by reference are read when it runs: a caller may fill an
// identifier or a text after it created the command and before it runs it.

#include <gtest/gtest.h>

#include "CurrentMapFixture.h"

namespace {

using namespace MapAccessTest;

// The parameter: the domain side (true) or the SQL store.
class HeldArgumentsTest : public CurrentMapTest, public ::testing::WithParamInterface<bool> {
 protected:
  bool OnDomainSide() const override { return GetParam(); }
};

TEST_P(HeldArgumentsTest, IdentifiersAndTextsKeptByReferenceAreReadWhenTheCommandRuns) {
  const uuid point = AddShape(_DB_Specs_::e_Point, L"P", 1);
  const uuid line = AddShape(_DB_Specs_::e_Polyline, L"L");
  const uuid doomed = AddShape(_DB_Specs_::e_Point, L"Q", 1);
  auto* shapes = factory->GetShapeCommands();

  uuid pointId{};
  uuid lineId{};
  const MapCommandPtr link = shapes->LinkPointToTheEndOfPolyShape_CurMap(pointId, lineId);
  pointId = point;
  lineId = line;
  EXPECT_TRUE(Run(link));
  std::vector<uuid> parents;
  ASSERT_TRUE(Run(shapes->ReadParentShapeIDs(point, &parents)));
  EXPECT_EQ(std::vector<uuid>{line}, parents);

  // The delete keeps the caller's identifier on the domain side; the SQL store's copies it.
  uuid deletedId{};
  const MapCommandPtr remove = shapes->DeleteShape(deletedId);
  deletedId = doomed;
  EXPECT_EQ(OnDomainSide(), Run(remove));
  boost::shared_ptr<ShapeObject> left;
  EXPECT_NE(OnDomainSide(), Run(shapes->ReadShape_CurMap(doomed, &left, false, false, false)));

  std::wstring name = L"Nobody";
  bool taken = false;
  const MapCommandPtr check = shapes->IsPointNameAlreadyExist_CurMap(name, &taken);
  name = L"P";
  EXPECT_TRUE(Run(check));
  EXPECT_TRUE(taken);

  std::wstring value = L"First";
  const MapCommandPtr write = factory->GetMetaDataCommands()->SetOperator(value);
  value = L"Zo\u00eb";
  EXPECT_TRUE(Run(write));
  EXPECT_EQ("Zo\xc3\xab", MapsDbTest::FileLook(SiteFile()).Text("SELECT CAST(Value AS TEXT) FROM Params WHERE Name = 'Operator'"));
}

INSTANTIATE_TEST_SUITE_P(Side, HeldArgumentsTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("Domain") : std::string("SqlStore");
                         });

}  // namespace
