// The general file's object index: what its deletes answer on a store that is not open.
#include <gtest/gtest.h>

#include "MapDatabase/Stores/GeneralMapsDb.h"
#include "MapDatabase/Stores/ResultCodes.h"

namespace MapsDbTest {
namespace {

using namespace MapsDb;

// With a transaction the BEGIN is refused as "not open"; without one the delete itself fails.
TEST(GeneralIndex, DeletesOnAClosedStoreAnswerByTheirTransactionFlag) {
  GeneralMapsDb general;
  const Guid map = Guid::New();
  const std::vector<Guid> ids = {Guid::New()};
  struct Case {
    bool useTransaction;
    int expected;
  };
  for (const Case c : {Case{true, Result::NotOpen}, Case{false, Result::SqliteFailed}}) {
    EXPECT_EQ(c.expected, general.DeleteObjectIndexList(ids, map, c.useTransaction)) << c.useTransaction;
    EXPECT_EQ(c.expected, general.DeleteObjectIndexOfType(7, &map, c.useTransaction)) << c.useTransaction;
    EXPECT_EQ(c.expected, general.DeleteObjectIndexOfType(7, nullptr, c.useTransaction)) << c.useTransaction;
  }
  EXPECT_EQ(Result::Ok, general.DeleteObjectIndexList({}, map, false)) << "an empty list is done at once";
}

}  // namespace
}  // namespace MapsDbTest
