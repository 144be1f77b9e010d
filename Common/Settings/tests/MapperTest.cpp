// Mapper selection by mask and by changed settings, and how the mapper model runs them.

#include <algorithm>
#include <stdexcept>

#include "Settings/Interfaces/ISettingState.h"
#include "Settings/Mappers/MapperIds.h"
#include "Settings/tests/ModelTestKit.h"
#include "Utils/Logging/DebugOutput.h"
#include "Utils/Logging/Log.h"
#include "Utils/Logging/Logger.h"

namespace SettingsTest {
namespace {

using Settings::MapperAttributes;
using Settings::MapperRunList;

class MapperTest : public SettingsModelTest {
 protected:
  // The ids served by a run list, in its order.
  static std::vector<std::string> Served(const MapperRunList& list) {
    std::vector<std::string> ids;
    // A mapper may serve several settings, and the first one stands for it here. That is enough
    // for lists made by mask, where each registration has a mapper of its own.
    for (const auto& entry : list) ids.push_back(entry.second->GetSetting(0)->GetId());
    return ids;
  }
  MapperRunList ByMask(int mask) {
    MapperRunList list;
    list.emplace(0, boost::shared_ptr<Settings::SettingMapper>());  // emptied first
    model->Mappers().GetFactory().CreateMappersByMask(*model, nullptr, *model->GetState(), mask, list);
    return list;
  }
};

// Mask 0 selects all six registrations. The other masks need a shared bit: 4 finds one, 2 finds
// three and 8 finds none. The expected ids stand in the order of the run list, so that order is
// checked too.
TEST_F(MapperTest, MaskSelectsTheRegistrationsSharingABit) {
  const struct {
    int mask;
    std::vector<std::string> ids;
  } cases[] = {
      {0,
       {"Stng/Temporary/SaveRecallSetting/SettingName", "Stng/Antenna/Height", "Stng/Common/System/Debug",
        "Stng/Common/System/SettingsName", "Stng/Survey/Comment", "Stng/Units/Distance"}},
      {4, {"Stng/Antenna/Height"}},
      {16, {"Stng/Common/System/Debug"}},
      {8, {}},
      {2, {"Stng/Common/System/SettingsName", "Stng/Survey/Comment", "Stng/Units/Distance"}},
  };
  for (const auto& testCase : cases) EXPECT_EQ(Served(ByMask(testCase.mask)), testCase.ids) << testCase.mask;
}

// Both ways of choosing mappers are tried, by mask and by changed settings, because each has to
// leave out a disabled setting.
TEST_F(MapperTest, DisabledSettingGetsNoMapperOnAnyOccasion) {
  model->GetState()->SetEnabled("Stng/Antenna/Height", false, false);
  EXPECT_TRUE(ByMask(4).empty());
  Settings::SettingBatch batch{Object("Stng/Antenna/Height")};
  MapperRunList list;
  model->Mappers().GetFactory().CreateMappersForSettings(nullptr, *model->GetState(), batch, list);
  EXPECT_TRUE(list.empty());
}

TEST_F(MapperTest, SettingsSharingACreatorGetOneMapperWithTheOrderOfTheFirst) {
  struct Shared : Settings::SettingMapper {
    void Execute() override {}
  };
  const auto creator = &Settings::CreateMapper<Shared>;
  Settings::SettingBatch batch;
  for (const char* id : {"Stng/Survey/Comment", "Stng/Units/Distance", "Stng/Antenna/Height"})
    batch.insert(Object(id));
  // Objects are ordered by address; give each known id a mapper to see the grouping.
  Settings::SettingMapperFactory grouping;
  // The values are order, group, queued and run mask, handed out in the batch's own sequence. The
  // first object gets order 2 and queued 1, the second order 4 and queued 0; the one shared mapper
  // must keep order 2 and stay queued.
  const MapperAttributes orders[] = {{2, 0, 1, 0}, {4, 0, 0, 0}, {2, 0, 1, 0}};
  int index = 0;
  for (const auto& object : batch) {
    const char* const id = object->GetId().c_str();
    grouping.Register(id, orders[index++], creator);
  }
  MapperRunList list;
  grouping.CreateMappersForSettings(nullptr, *model->GetState(), batch, list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list.begin()->first, 2);
  EXPECT_TRUE(list.begin()->second->IsQueued());
  auto expected = batch.begin();
  for (unsigned i = 0; i < 3; ++i, ++expected) EXPECT_EQ(list.begin()->second->GetSetting(i), *expected);
  // Three settings fill places 0 to 2, and asking for the place after the last gives null.
  EXPECT_FALSE(list.begin()->second->GetSetting(3));
}

// The new registration has order 7, is not queued and has mask 8. Mask 4 then finds nothing, so
// the old attributes are replaced and not merged with the new ones.
TEST_F(MapperTest, SecondRegistrationReplacesCreatorAndAttributes) {
  const char* const id = "Stng/Antenna/Height";
  model->GetMapperFactory()->Register(id, MapperAttributes{7, 0, 0, 8},
                                      &Settings::CreateMapper<RecordingMapper<8>>);
  const MapperRunList list = ByMask(8);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list.begin()->first, 7);
  EXPECT_FALSE(list.begin()->second->IsQueued());
  EXPECT_EQ(list.begin()->second->GetName(), "RecordingMapper8");
  EXPECT_TRUE(ByMask(4).empty());
}

TEST_F(MapperTest, ModelRunsInOrderQueuedOrAtOnce) {
  // Debug is the one mapper here that is not queued, so it runs inside the call, ahead of queued
  // mappers with an earlier place in the list. The other five wait for RunAll and keep their
  // order.
  model->GetMapperModel()->ExecuteMappers(1);
  EXPECT_EQ(MapperIds(), std::vector<std::string>{"Stng/Common/System/Debug"});  // not queued
  queue.RunAll();
  EXPECT_EQ(MapperIds(), (std::vector<std::string>{"Stng/Common/System/Debug",
                                                   "Stng/Temporary/SaveRecallSetting/SettingName",
                                                   "Stng/Antenna/Height", "Stng/Common/System/SettingsName",
                                                   "Stng/Survey/Comment", "Stng/Units/Distance"}));
  // The log adds up over the test, so it is emptied before the second part is checked.
  MapperLog::Instance().Clear();
  model->GetMapperModel()->ExecuteMappers(16);
  EXPECT_EQ(MapperIds(), std::vector<std::string>{"Stng/Common/System/Debug"});
  EXPECT_EQ(queue.GetPendingCount(), 0u);
}

TEST_F(MapperTest, ChangedSettingsOfOneCreatorRunAsOneMapperByMaskAsTwo) {
  // The deferred writes start no mapper by themselves; the commit hands both settings over
  // together. They share a creator, so one run serves both ids.
  Set("Stng/Survey/Comment", L"c", Settings::kDeferChange);
  Set("Stng/Common/System/SettingsName", L"n", Settings::kDeferChange);
  model->CommitChanges(true);
  queue.RunAll();
  ASSERT_EQ(MapperLog::Instance().Runs().size(), 1u);
  EXPECT_EQ(MapperLog::Instance().Runs()[0].ids.size(), 2u);
  MapperLog::Instance().Clear();
  // Mask 2 selects these two and Distance, and by mask each registration gets its own mapper,
  // which makes three runs.
  model->GetMapperModel()->ExecuteMappers(2);
  queue.RunAll();
  EXPECT_EQ(MapperLog::Instance().Runs().size(), 3u);
}

struct Throwing : Settings::SettingMapper {
  void Execute() override { throw std::runtime_error("device gone"); }
};

TEST_F(MapperTest, AFailingMapperDoesNotStopTheNextOne) {
  const char* const first = "Stng/Antenna/Height";
  // Order 1 puts the failing mapper ahead of the other. Both have queued 0, so they run within
  // ExecuteMappers, and the exception has to be held there for the second to get its turn.
  model->GetMapperFactory()->Register(first, MapperAttributes{1, 0, 0, 4}, &Settings::CreateMapper<Throwing>);
  const char* const second = "Stng/Survey/Comment";
  model->GetMapperFactory()->Register(second, MapperAttributes{2, 0, 0, 4},
                                      &Settings::CreateMapper<RecordingMapper<1>>);
  model->GetMapperModel()->ExecuteMappers(4);
  EXPECT_EQ(MapperIds(), std::vector<std::string>{"Stng/Survey/Comment"});
}

TEST_F(MapperTest, RefusedPostLetsThatMapperGoUnrunAndTheWalkGoesOn) {
  std::wstring logged;
  // The category is enabled so that a message can reach the sink; otherwise the last check would
  // prove nothing.
  Util::Logger::Instance().EnableCategory(Util::LogDefault, true);
  Util::SetDebugOutputSink([&](const std::wstring& text) { logged += text; });
  queue.refusing = true;
  model->GetMapperModel()->ExecuteMappers(0);
  queue.refusing = false;
  // The sink refers to the local string, so it is removed before the test ends.
  Util::SetDebugOutputSink(nullptr);
  Util::Logger::Instance().EnableCategory(Util::LogDefault, false);
  // The mapper that runs at once comes after refused ones in the list, and still runs.
  EXPECT_EQ(MapperIds(), std::vector<std::string>{"Stng/Common/System/Debug"});
  // Refused mappers are not kept for later: the queue accepts posts again by now, yet has nothing
  // to run.
  EXPECT_EQ(queue.RunAll(), 0);
  EXPECT_EQ(logged.find(L"dropped"), std::wstring::npos);
}

TEST_F(MapperTest, DetachedModelRunsNothingAndUnknownIdsServeNoMapper) {
  model->GetMapperModel()->ExecuteMapper("Stng/Nobody/Registered");
  model->GetMapperModel()->ExecuteMapper("Stng/Common/System/Debug");
  EXPECT_EQ(MapperIds(), std::vector<std::string>{"Stng/Common/System/Debug"});
  // From here on neither a mask, an id nor a storing write may start a mapper. The log is emptied
  // next, as it still holds the Debug run from above.
  model->Mappers().DetachCommandHandler();
  MapperLog::Instance().Clear();
  model->GetMapperModel()->ExecuteMappers(0);
  model->GetMapperModel()->ExecuteMapper("Stng/Common/System/Debug");
  Set("Stng/Common/System/Debug", L"on", Settings::kStoreAndMap);
  EXPECT_TRUE(MapperIds().empty());
  EXPECT_EQ(queue.GetPendingCount(), 0u);
}

TEST(MapperGroup, AttributesStartAtTheDefaultsAndTheStackRestoresThem) {
  // Copies each set of attributes as it arrives, since the group goes on changing its own. The
  // creators passed in are null and are ignored.
  struct Recorder : Settings::Factory::ISettingMapperFactory {
    void Register(const char* const& id, const MapperAttributes& attributes,
                  Settings::SettingMapperCreator) override {
      seen.emplace_back(id, attributes);
    }
    std::vector<std::pair<std::string, MapperAttributes>> seen;
  } recorder;
  struct Group : Settings::SettingMapperGroup {
    // Registration happens in the constructor, so the recorder must exist before the group. A gets
    // the defaults; B gets order 5, queued 0 and mask 17; the first pop undoes the last two for C,
    // and the second brings back order 2 for D.
    explicit Group(Settings::Factory::ISettingMapperFactory* factory) : SettingMapperGroup(factory, 128) {
      Register("Stng/A", nullptr);
      PushAttributes();
      Attributes().order = 5;
      PushAttributes();
      Attributes().queued = 0;
      Attributes().runMask = 17;
      Register("Stng/B", nullptr);
      PopAttributes();
      Register("Stng/C", nullptr);
      PopAttributes();
      PopAttributes();  // nothing saved: stays
      Register("Stng/D", nullptr);
    }
  } group(&recorder);
  ASSERT_EQ(recorder.seen.size(), 4u);
  auto fields = [](const MapperAttributes& a) {
    return std::vector<int>{a.order, a.group, a.queued, a.runMask};
  };
  EXPECT_EQ(fields(recorder.seen[0].second), (std::vector<int>{2, 128, 1, 0}));
  EXPECT_EQ(fields(recorder.seen[1].second), (std::vector<int>{5, 128, 0, 17}));
  EXPECT_EQ(fields(recorder.seen[2].second), (std::vector<int>{5, 128, 1, 0}));
  EXPECT_EQ(fields(recorder.seen[3].second), (std::vector<int>{2, 128, 1, 0}));
}

TEST(MapperIds, DebugPortMapperIsTheSettingOfThePortAddress) {
  EXPECT_STREQ(Settings::kDebugPortMapperId, "Stng/Common/DebugLogging/PortAddress");
}

TEST_F(MapperTest, BaseNameJoinsTheInputIds) {
  struct Plain : Settings::SettingMapper {
    void Execute() override {}
  } mapper;
  EXPECT_EQ(mapper.GetName(), "");
  EXPECT_TRUE(mapper.IsQueued());
  EXPECT_EQ(mapper.GetModel(), nullptr);
  // Distance is added before Comment, and the name keeps that sequence instead of sorting the ids.
  mapper.AddSetting(Object("Stng/Units/Distance"));
  mapper.AddSetting(Object("Stng/Survey/Comment"));
  EXPECT_EQ(mapper.GetName(), "Stng/Units/Distance, Stng/Survey/Comment");
}

}  // namespace
}  // namespace SettingsTest
