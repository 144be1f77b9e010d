// The registration order: groups in their fixed sequence, each enumeration followed by its items.
#include <gtest/gtest.h>

#include "RecordingFactories.h"

namespace Quillet::Testing {
namespace {

// Searches from the front, so a lower result means an earlier registration. A missing id gives the
// size of the list, which is greater than every real index: as the later key of a pair it would
// satisfy the comparison, so the failure has to be recorded here.
std::size_t IndexOf(const std::string& id) {
  const auto& keys = RecordedCatalogue();
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (keys[i].id == id) return i;
  ADD_FAILURE() << "no key " << id;
  return keys.size();
}

TEST(CatalogueOrder, FirstAndLastKeys) {
  const auto& keys = RecordedCatalogue();
  // Stops the test on an empty list, where front() and back() would be undefined.
  ASSERT_FALSE(keys.empty());
  EXPECT_EQ(keys.front().id, "Stng/Setup/SetupName");
  EXPECT_EQ(keys.back().id, "Stng/Vrs/NetworkServices/fenwic_client/settings/IPAddress");
}

TEST(CatalogueOrder, TopGroupsComeInTheirSequenceEachInOneStretch) {
  std::vector<std::string> sequence;
  for (const auto& key : RecordedCatalogue()) {
    // For "Stng/Units/Distance" the first slash is at 4, so start is 5; the next slash is at 10,
    // and the five characters between them are "Units".
    const auto start = key.id.find('/') + 1;
    const std::string group = key.id.substr(start, key.id.find('/', start) - start);
    // Only a change of group is recorded. A group that comes back after another one is therefore
    // listed twice, and the comparison below fails.
    if (sequence.empty() || sequence.back() != group) sequence.push_back(group);
  }
  const std::vector<std::string> expected = {"Setup",         "Units",
                                             "Counters",      "ActionScreen",
                                             "MapSetup",      "Antenna",
                                             "Camera",        "Cogo",
                                             "Common",        "Communication",
                                             "Connection",    "Gnss",
                                             "Share",         "Gnss_Advanced",
                                             "Guidance",      "HydroGuidance",
                                             "Maps",          "Prototype",
                                             "RemoteControl", "Support",
                                             "Surface",       "Survey",
                                             "Temporary",     "Time",
                                             "Orvante",       "Vrs"};
  EXPECT_EQ(sequence, expected);
}

// Every item names the enumeration registered last before it, and its id is that enumeration's
// id, "/" and the item name, whatever the name holds.
TEST(CatalogueOrder, ItemsFollowTheirEnumerationDirectly) {
  const RecordedKey* enumeration = nullptr;
  int itemsOfEnumeration = 0;
  for (const auto& key : RecordedCatalogue()) {
    if (!key.isItem) {
      // An enumeration's items are complete once the next setting arrives, so its count is checked
      // here. The catalogue ends with a plain setting, which closes the last enumeration too.
      if (enumeration != nullptr) {
        EXPECT_GT(itemsOfEnumeration, 0) << enumeration->id;
      }
      // Value type 8 marks an enumeration. Any other setting clears the pointer, so an item
      // straight after it fails the assertion below.
      enumeration = key.valueType == 8 ? &key : nullptr;
      itemsOfEnumeration = 0;
      continue;
    }
    // Has to be an ASSERT, because the next line reads through the pointer.
    ASSERT_NE(enumeration, nullptr) << key.id << " follows no enumeration";
    EXPECT_EQ(key.item.parentId, enumeration->id) << key.id;
    ++itemsOfEnumeration;
    EXPECT_LE(itemsOfEnumeration, 20) << enumeration->id;
  }
}

TEST(CatalogueOrder, OrderWithinGroups) {
  // Pairs (earlier, later) that the group descriptions fix.
  const std::pair<const char*, const char*> ordered[] = {
      {"Stng/Units/Distance", "Stng/Units/Distance/LENGTH_METRIC"},
      {"Stng/Units/Distance/LENGTH_METRIC", "Stng/Units/Distance/LENGTH_US_FEET"},
      {"Stng/Gnss/ReceiveData/TCPServerFormat", "Stng/Gnss/ReceiveData/USBFormat"},
      {"Stng/Cogo/Prototype/Point/CS", "Stng/Cogo/Common/SelectedEdge"},
      {"Stng/Time/OnTime/Alarm_1/Reminder", "Stng/Time/OnTime/Alarm_2/Reminder"},
      {"Stng/Camera/BottomCamera/Resolution/2048x1536", "Stng/Camera/BottomCamera/Resolution/854x480"},
  };
  for (const auto& [earlier, later] : ordered) EXPECT_LT(IndexOf(earlier), IndexOf(later)) << earlier;
  EXPECT_EQ(IndexOf("Stng/Units/Distance/LENGTH_US_FEET"), IndexOf("Stng/Units/Distance/LENGTH_METRIC") + 1);
  // The enumeration itself stands at offset 0 and its first item at 1, so offset 5 is the fifth
  // choice.
  EXPECT_EQ(IndexOf("Stng/Camera/BottomCamera/Resolution/800x600"),
            IndexOf("Stng/Camera/BottomCamera/Resolution") + 5);
}

}  // namespace
}  // namespace Quillet::Testing
