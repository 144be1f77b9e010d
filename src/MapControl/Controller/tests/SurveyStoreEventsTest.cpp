/*
 * Checks row by row which map database events one report of the survey store turns into: none, one
 * or two, in a fixed order and all carrying the id of the report's first object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapControl/Controller/SurveyStoreEvents.h"

namespace {

std::string Describe(const std::vector<std::shared_ptr<_MapAnticorruptionLayer_::DatabaseEvent>>& events,
                     const MapsDb::Guid& shape) {
  // Writes each event as event type/object type, adds the parent if its type is not 0, and joins
  // events with semicolons: "4/1 in 5 shape".
  std::string text;
  for (const auto& e : events) {
    if (!text.empty()) text += ";";
    text += std::to_string(e->GetEventType()) + "/" + std::to_string(e->GetObjectType());
    if (e->GetParentType() != 0)
      text += " in " + std::to_string(e->GetParentType()) + (e->GetParentID() == shape.ToUuid() ? " shape" : " other");
  }
  return text;
}

TEST(SurveyStoreEvents, EachReportBecomesTheEventsOfTheSameWrite) {
  const MapsDb::Guid point = MapsDb::Guid::New();
  const MapsDb::Guid shape = MapsDb::Guid::New();
  // Stands in for the store's type lookup. The "written back" report carries type 0, so the 6 in
  // "2/6" comes from here.
  const auto typeOf = [&](const MapsDb::Guid& id) { return id == shape ? 6 : 0; };
  struct Row {
    const char* name;
    SURVEY::MapDatabaseEvent report;
    const char* events;
  } rows[] = {
      {"new shape", {shape, 5, shape}, "1/5"},
      {"new point", {point, 1, point}, "1/1"},
      {"vertex", {point, 6, shape}, "1/1 in 6 shape;4/1 in 6 shape"},
      {"point linked", {point, 5, shape, false, true}, "4/1 in 5 shape"},
      {"written back", {shape, 0, MapsDb::Guid{}}, "2/6"},
      {"vertex re-measured", {point, 6, shape, true}, "2/0 in 6 shape"},
      {"nothing named", {MapsDb::Guid{}, 0, MapsDb::Guid{}}, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto events = MapControl::ToMapDatabaseEvents(row.report, typeOf);
    EXPECT_EQ(row.events, Describe(events, shape));
    for (const auto& e : events) EXPECT_EQ(row.report.firstObject.ToUuid(), e->GetObjectID());
  }
}

}  // namespace
