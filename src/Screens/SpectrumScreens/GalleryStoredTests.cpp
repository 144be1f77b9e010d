#include "Screens/SpectrumScreens/GalleryStoredTests.h"

#include <string>
#include <vector>

#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/SpectrumObjects.h"
#include "Utils/Time/Mjd.h"

namespace SpectrumScreens {

namespace {

using namespace _MapAnticorruptionLayer_;

// The tests this file stored and has not removed yet: only these are removed again, never a
// test the map held before.
std::vector<GUID>& Stored() {
  static std::vector<GUID> stored;
  return stored;
}

// When the made-up measurements were taken. Left to the store, a measurement takes the clock's
// time when it is stored, and the summaries' descriptions showed the minute into the gallery's run
// of whichever screen stored the tests first.
double MeasuredAt() {
  SYSTEMTIME at{};
  at.wYear = 2024;
  at.wMonth = 3;
  at.wDay = 1;
  at.wHour = 10;
  // Half a minute in: the day fraction read back falls inside the minute, not a hair before it.
  at.wSecond = 30;
  return Util::SystemTimeToMjd(at);
}

SpectrumMeas Measurement(const SpectrumTestObject& test, bool external, bool ibir, double base) {
  SpectrumMeas meas;
  meas.ID.GenerateNew();
  meas.CTime.Set(MeasuredAt());
  meas.TestID.Set(test.ID.Value);
  meas.AntConnection.Set(external ? _DB_Specs_::e_ExternalAntenna : _DB_Specs_::e_InternalAntenna);
  meas.InbandInt.Set(ibir);
  meas.ComBoard.Set(true);
  meas.ElevMask.Set(10);
  meas.AGS.Set(4.5);
  meas.SampleCount.Set(2400);
  // The bands the summary names: GPS L1, L2, GLONASS L1, L2.
  const int systems[4] = {1, 1, 2, 2};
  const int bands[4] = {1, 2, 1, 2};
  for (int c = 0; c < 4; ++c) {
    SpectrumMeasChannel channel;
    channel.SatSys = systems[c];
    channel.FrqBand = bands[c];
    channel.AGC_Nom = 40.0;
    channel.AGC_Meas = base + 0.4 * c;
    channel.AGC_RMS = 0.3 + 0.1 * c;
    channel.C_SNR = 1.5 + 0.2 * c;
    channel.C_RMS = 0.4;
    channel.C_SATS = 8 - c;
    channel.P_SNR = 2.0 + 0.1 * c;
    channel.P_RMS = 0.5;
    channel.P_SATS = 6 - c;
    meas.Channels.Value.push_back(channel);
  }
  return meas;
}

}  // namespace

GUID StoreGalleryTests() {
  const auto factory = MapAccess::GetMapCommandFactory();
  if (!factory) return GUID{};
  ShapesFilterCriteria filter;
  filter.objectType = 16;
  filter.currentMapOnly = true;
  filter.sortMode = 1;
  boost::shared_ptr<std::vector<SpectrumTestObject>> stored;
  if (MapAccess::ExecuteMapCommand(factory->GetSpectrumCommands()->ReadSpectrumTests(filter, &stored)) && stored &&
      !stored->empty())
    return ToGuid(stored->front().ID.Value);
  GUID first{};
  const wchar_t* const names[] = {L"Roof 2012-03-05", L"Mast 2012-03-06"};
  double base = 10.0;
  for (const wchar_t* name : names) {
    SpectrumTestObject test;
    test.ID.GenerateNew();
    test.CTime.Set(MeasuredAt());
    test.Name.Set(std::wstring(name));
    test.RCVName.Set(L"Rover 7");
    for (const bool external : {false, true})
      for (const bool ibir : {false, true}) {
        test.Measurements.Value.push_back(Measurement(test, external, ibir, base));
        base += 1.7;
      }
    if (!MapAccess::ExecuteMapCommand(factory->GetSpectrumCommands()->AddSpectrumTest_CurMap(test))) return GUID{};
    Stored().push_back(ToGuid(test.ID.Value));
    if (first == GUID{}) first = ToGuid(test.ID.Value);
  }
  return first;
}

void RemoveGalleryTests() {
  std::vector<GUID> stored;
  stored.swap(Stored());
  const auto factory = MapAccess::GetMapCommandFactory();
  if (!factory) return;
  for (const GUID& test : stored) MapAccess::ExecuteMapCommand(factory->GetShapeCommands()->DeleteShape(ToUuid(test)));
}

}  // namespace SpectrumScreens
