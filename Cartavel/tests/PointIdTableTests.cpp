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

// A batch enters as the same insertions one by one would: an identifier already present keeps
// its point, the first of a batch's duplicates wins, points without an identifier stay out, and
// batches that grow the table past several doublings lose nothing.
TEST_F(PointIdTableTest, ABatchEntersAsItsPointsOneByOne) {
  PointIdTable batched, single;
  std::vector<PointIdTable::PointPtr> points;
  std::vector<const PointIdTable::PointPtr*> batch;
  std::mt19937 random(3);
  for (int round = 0; round < 6; ++round) {
    points.clear();
    for (int i = 0; i < 700; ++i) {
      const auto point = Point();
      const std::uint32_t n = random() % 3000;
      if (n % 10 != 0) {
        // A shape takes its identifier with a record, as from the host.
        point->UpdateFrom(MarshalPointData{{CoordKind::Local, 0, 0, 0}, Id(n), nullptr, 0, nullptr, 0, 0, 0});
      }
      points.push_back(point);
    }
    batch.clear();
    for (const auto& point : points) batch.push_back(&point);
    batched.InsertEach(batch.data(), batch.size());
    for (const auto& point : points)
      if (!point->Id().IsNil()) single.Insert(point->Id(), point);
    ASSERT_EQ(batched.size(), single.size()) << "round " << round;
    for (std::uint32_t n = 0; n < 3000; ++n) {
      const PointIdTable::PointPtr* a = batched.Find(Id(n));
      const PointIdTable::PointPtr* b = single.Find(Id(n));
      ASSERT_EQ(a != nullptr, b != nullptr) << "identifier " << n;
      if (a != nullptr) {
        ASSERT_EQ(a->get(), b->get()) << "identifier " << n;
      }
    }
    EXPECT_EQ(batched.Find(ShapeId{}), nullptr);
  }
}

}  // namespace
