#include "CoreFixture.h"
#include "PointIdTable.h"
#include "SimplePointShape.h"

#include <boost/make_shared.hpp>

#include <map>
#include <random>
#include <vector>

using namespace Cartavel;

namespace {

class PointIdTableTest : public CartavelTest::CoreFixture {
 protected:
  static ShapeId Id(std::uint32_t n) {
    ShapeId id{};
    // Identifiers that differ in a few bytes only, as counters give them.
    id.bytes[15] = static_cast<std::uint8_t>(n);
    id.bytes[14] = static_cast<std::uint8_t>(n >> 8);
    id.bytes[0] = 1;
    return id;
  }
  PointIdTable::PointPtr Point() { return boost::make_shared<SimplePointShape>(*core); }
};

// Against a map of the same entries, through insertions and removals that keep the table full
// enough to wrap around and crowd: every identifier finds its point or none, a present identifier
// keeps its first point, and a removal for another point leaves the entry.
TEST_F(PointIdTableTest, FindsWhatAMapFindsThroughInsertionsAndRemovals) {
  std::vector<PointIdTable::PointPtr> points;
  for (int i = 0; i < 64; ++i) points.push_back(Point());
  PointIdTable table;
  std::map<std::uint32_t, SimplePointShape*> oracle;
  std::mt19937 random(7);
  for (int step = 0; step < 20000; ++step) {
    const std::uint32_t n = random() % 48;
    const PointIdTable::PointPtr& point = points[random() % points.size()];
    if (random() % 2 == 0) {
      const bool inserted = table.Insert(Id(n), point);
      EXPECT_EQ(inserted, oracle.emplace(n, point.get()).second);
    } else {
      table.EraseIfHolds(Id(n), point.get());
      const auto entry = oracle.find(n);
      if (entry != oracle.end() && entry->second == point.get()) oracle.erase(entry);
    }
    ASSERT_EQ(table.size(), oracle.size()) << "step " << step;
    for (std::uint32_t k = 0; k < 48; ++k) {
      const PointIdTable::PointPtr* found = table.Find(Id(k));
      const auto entry = oracle.find(k);
      ASSERT_EQ(found != nullptr, entry != oracle.end()) << "step " << step << ", identifier " << k;
      if (found != nullptr) {
        ASSERT_EQ(found->get(), entry->second);
      }
    }
  }
  table.Clear();
  EXPECT_EQ(table.size(), 0u);
  EXPECT_EQ(table.Find(Id(1)), nullptr);
  EXPECT_TRUE(table.Insert(Id(1), points[0]));
}

// Growing keeps every entry, and the table holds a share of its points until they leave it.
TEST_F(PointIdTableTest, GrowingKeepsEveryEntryAndEntriesShareTheirPoints) {
  PointIdTable table;
  const PointIdTable::PointPtr kept = Point();
  ASSERT_TRUE(table.Insert(Id(0), kept));
  for (std::uint32_t n = 1; n < 3000; ++n) ASSERT_TRUE(table.Insert(Id(n), Point()));
  table.Reserve(10000);
  for (std::uint32_t n = 0; n < 3000; ++n) ASSERT_NE(table.Find(Id(n)), nullptr) << n;
  EXPECT_EQ(table.Find(Id(0))->get(), kept.get());
  const boost::weak_ptr<SimplePointShape> held = *table.Find(Id(7));
  EXPECT_FALSE(held.expired());
  table.EraseIfHolds(Id(7), held.lock().get());
  EXPECT_TRUE(held.expired());
}

}  // namespace
