// The event record, the identifier forms and the base's event list.

#include <gtest/gtest.h>

#include <type_traits>

#include "MapAccess/DatabaseEvent.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapCommandBase.h"

namespace {

using namespace _MapAnticorruptionLayer_;

// Fixture bytes from Python: uuid.UUID('00112233-4455-6677-8899-aabbccddeeff'), whose .bytes are
// the RFC 4122 order and whose .bytes_le are the GUID order.
const unsigned char kRfcBytes[16] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                                     0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
const unsigned char kGuidBytes[16] = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                                      0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};

GUID FixtureGuid() {
  GUID guid;
  std::memcpy(&guid, kGuidBytes, sizeof guid);
  return guid;
}

boost::uuids::uuid FixtureUuid() {
  boost::uuids::uuid id;
  std::memcpy(id.data, kRfcBytes, sizeof id.data);
  return id;
}

TEST(IdentifierFormsTest, ConvertBetweenGuidAndRfcOrder) {
  EXPECT_EQ(FixtureUuid(), ToUuid(FixtureGuid()));
  EXPECT_EQ(FixtureGuid(), ToGuid(FixtureUuid()));
  EXPECT_TRUE(ToUuid(GUID{}).is_nil());
}

TEST(DatabaseEventTest, UnfilledEventReportsNothing) {
  const DatabaseEvent event(ObjectDeleted);
  EXPECT_EQ(3, event.GetEventType());
  EXPECT_EQ(0, event.GetObjectType());
  EXPECT_EQ(0, event.GetParentType());
  EXPECT_TRUE(event.GetObjectID().is_nil());
  EXPECT_TRUE(event.GetParentID().is_nil());
  EXPECT_TRUE(event.GetObjectIDs().empty());
}

TEST(DatabaseEventTest, IdentifiersKeepTheirOrderAndStoreFormIsSwapped) {
  DatabaseEvent event(ObjectAdded);
  const boost::uuids::uuid first{{1}};
  event.AddObjectID(first).AddObjectIDFromStore(FixtureGuid());
  ASSERT_EQ(2u, event.GetObjectIDs().size());
  EXPECT_EQ(first, event.GetObjectID());
  EXPECT_EQ(FixtureUuid(), event.GetObjectIDs()[1]);
}

class TwoEvents : public MapCommandBase {
 public:
  bool Execute() override {
    AddEvent(ObjectAdded);
    // The pointer handed back is the listed event's read-only face; the event itself is a
    // DatabaseEvent, and what is written through the cast pointer is published.
    IDatabaseEvent* added = AddEvent(PointLinked);
    static_assert(std::is_same<decltype(AddEvent(0)), IDatabaseEvent*>::value, "read-only face");
    lastAdded = static_cast<DatabaseEvent*>(added);
    lastAdded->SetObjectType(5);
    return true;
  }
  DatabaseEvent* lastAdded = nullptr;
};

TEST(MapCommandBaseTest, EventsAccumulateOverRunsAndCopiesRepeat) {
  TwoEvents command;
  EXPECT_TRUE(command.GetEvents().empty());
  command.SetContext(nullptr);
  command.Execute();
  EXPECT_EQ(2u, command.GetEvents().size());
  EXPECT_EQ(command.GetEvents()[1], command.GetEvents()[1]);
  EXPECT_EQ(command.lastAdded, command.GetEvents()[1].get());
  EXPECT_EQ(5, command.GetEvents()[1]->GetObjectType());
  command.Execute();
  const auto events = command.GetEvents();
  ASSERT_EQ(4u, events.size());
  EXPECT_EQ(4, events[3]->GetEventType());
}

}  // namespace
