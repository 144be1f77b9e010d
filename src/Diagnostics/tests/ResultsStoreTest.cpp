// The results store and its models over a temporary data folder: the fresh file byte for byte,
// the combined rule, unreadable values, the calibration forms, the compass turns, GSM keys and
// the two keypad sets.

#include <cmath>
#include <limits>

#include "DiagnosticsCoreFixture.h"
#include "Diagnostics/Models/CKP4CompassTestResultCombinedModel.h"
#include "Diagnostics/Models/CKP4EthernetTestResultModel.h"
#include "Diagnostics/Models/CKP4GSMTestCombinedModel.h"
#include "Diagnostics/Models/CKP4KeypadsTestCombinedModel.h"
#include "Diagnostics/Models/CKP4LevelsTestCombinedModel.h"
#include "Diagnostics/Models/CKP4LocalTestsModel.h"

using namespace Diagnostics;

namespace {

const char* const kFreshFile =
    "[Bottom Camera Test]\nResult=-2\n\n"
    "[Charger Test]\nResult=-2\n\n"
    "[Compass Test]\nCalibration=-2\nMeasurement #1=-1\nMeasurement #2=-1\nMeasurement #3=-1\nMeasurement #4=-1\n"
    "Result=-3\n\n"
    "[GSM Test]\nResult=-2\n"
    "SIM Card #1 Network Status=N/A\nSIM Card #1 Operator=N/A\nSIM Card #1 RSSI=0\nSIM Card #1 Result=-2\n"
    "SIM Card #1 Revision=N/A\nSIM Card #1 Serial Number=N/A\nSIM Card #1 Sim Status=N/A\nSIM Card #1 Vendor=N/A\n"
    "SIM Card #2 Network Status=N/A\nSIM Card #2 Operator=N/A\nSIM Card #2 RSSI=0\nSIM Card #2 Result=-2\n"
    "SIM Card #2 Revision=N/A\nSIM Card #2 Serial Number=N/A\nSIM Card #2 Sim Status=N/A\nSIM Card #2 Vendor=N/A\n\n"
    "[Headset Mic. Test]\nResult=-2\n\n"
    "[Headset SP Test]\nResult=-2\n\n"
    "[Keypads Test]\nAccept Key=-2\nDown Key=-2\nF1 Key=-2\nF2 Key=-2\nF3 Key=-2\nF4 Key=-2\nF5 Key=-2\nFn Key=-2\n"
    "Home Key=-2\nLeft Key=-2\nMinus Key=-2\nPlus Key=-2\nPower Key=-2\nResult=-2\nRight Key=-2\nUp Key=-2\n\n"
    "[LED Test]\nResult=-2\n\n"
    "[Levels Test]\nArea #1=-2\nArea #2=-2\nArea #3=-2\nArea #4=-2\nArea #5=-2\nCalibration=-2\nResult=-2\n\n"
    "[Mac Address]\nEthernet=-2\n\n"
    "[Microphone Test]\nResult=-2\n\n"
    "[NAND]\nID=-2\n\n"
    "[Speaker Test]\nResult=-2\n\n"
    "[Top Camera Test]\nResult=-2\n\n"
    "[Video Test]\nResult=-2\n\n";

class ResultsStoreTest : public DiagnosticsCoreTest {};

TEST_F(ResultsStoreTest, AFreshVisitWritesEveryTestAsNotTested) {
  CKP4LocalTestsModel store(1);
  store.Load(true);
  for (const int id : {68, 69, 72, 73, 74, 75, 76, 77, 79, 80, 83, 84, 71}) {
    EXPECT_EQ(store.GetModel(id)->GetResult(), NotTested) << id;
    EXPECT_STREQ(store.GetModel(id)->GetResultText(), L"?") << id;
  }
  EXPECT_EQ(store.GetModel(70)->GetResult(), Incomplete) << "the first measurement always passes";
  EXPECT_EQ(store.GetModel(78), nullptr);
  store.Save(true);
  EXPECT_EQ(ReadWhole(ResultsFile()), kFreshFile);
}

TEST_F(ResultsStoreTest, ResultsRoundTripThroughTheFileAndAddModelKeepsTheFirst) {
  CKP4LocalTestsModel store(2);
  auto* keypads = store.GetModelAs<Models::CKP4KeypadsTestCombinedModel>(75);
  ASSERT_NE(keypads, nullptr);
  EXPECT_EQ(keypads->GetPartials().size(), 9u) << "no Power key and no F1 to F5 outside mode 1";
  EXPECT_EQ(keypads->FindPartial(20), nullptr);
  // Refused, the model stays the caller's.
  CKP4LocalTestModelBase other(L"Other");
  EXPECT_FALSE(store.AddModel(80, &other));
  EXPECT_FALSE(store.AddModel(90, nullptr));
  auto* taken = new CKP4LocalTestModelBase(L"Taken");
  EXPECT_TRUE(store.AddModel(90, taken));
  EXPECT_EQ(store.GetModel(90), taken);
  EXPECT_STREQ(store.GetModel(80)->GetName(), L"Speaker Test");

  store.GetModel(80)->SetResult(Passed);
  store.GetModel(80)->SetResult(Failed);
  for (auto& key : keypads->GetPartials()) key->SetResult(Passed);
  store.Save(true);
  TestResultsIni().Clear();
  store.GetModel(80)->SetResult(NotTested);
  store.Load(true);
  EXPECT_EQ(store.GetModel(80)->GetResult(), Failed) << "the last verdict wins";
  EXPECT_STREQ(store.GetModel(80)->GetResultText(), L"!");
  EXPECT_EQ(keypads->GetResult(), Passed);
  EXPECT_STREQ(keypads->GetResultText(), L"OK");
}

TEST_F(ResultsStoreTest, AMissingFileEmptiesTheDocument) {
  CKP4LocalTestsModel store(1);
  store.GetModel(69)->SetResult(Passed);
  store.Save(false);
  EXPECT_FALSE(store.LoadFromFile());
  store.Load(false);
  EXPECT_EQ(store.GetModel(69)->GetResult(), NotTested);
}

TEST_F(ResultsStoreTest, StoredTextsThatAreNoNumbersReadAsTheLargestInt) {
  CKP4LocalTestsModel store(1);
  TestResultsIni().SetValue(L"LED Test", L"Result", L"abc");
  TestResultsIni().SetValue(L"Charger Test", L"Result", L"");
  TestResultsIni().SetValue(L"Keypads Test", L"Up Key", L"abc");
  TestResultsIni().SetValue(L"GSM Test", L"SIM Card #1 RSSI", L"");
  TestResultsIni().SetValue(L"GSM Test", L"SIM Card #1 Result", L"");
  store.Load(false);
  EXPECT_EQ(store.GetModel(76)->GetResult(), 2147483647);
  EXPECT_STREQ(store.GetModel(76)->GetResultText(), L"?");
  EXPECT_EQ(store.GetModel(69)->GetResult(), NotTested) << "an empty text";
  // A load also returns the number it read.
  EXPECT_EQ(store.GetModel(76)->Load(false), 2147483647);
  EXPECT_EQ(store.GetModel(69)->Load(false), NotTested);
  EXPECT_EQ(store.GetModelAs<CKP4LocalTestCombinedModelBase>(75)->FindPartial(3)->Load(false), 2147483647);
  auto* gsm = store.GetModelAs<Models::CKP4GSMTestCombinedModel>(72);
  auto* sim1 = static_cast<Models::CKP4GSMTestPartialModel*>(gsm->FindPartial(1));
  EXPECT_EQ(sim1->GetRssi(), 2147483647);
  EXPECT_EQ(sim1->GetResult(), NotTested);
  EXPECT_EQ(sim1->GetVendor(), L"N/A");
  auto* keypads = store.GetModelAs<CKP4LocalTestCombinedModelBase>(75);
  for (auto& key : keypads->GetPartials()) {
    if (key->GetId() != 3) key->SetResult(Passed);
  }
  EXPECT_EQ(keypads->GetResult(), Passed) << "an unreadable part counts as neither passed nor failed";
}

TEST(CombinedRuleTest, PartResultsCombine) {
  struct Case {
    std::list<int> parts;
    int combined;
  };
  const Case cases[] = {
      {{}, NotTested},
      {{1, 1, 1}, Passed},
      {{1, -1, 1}, Failed},
      {{-1, -1}, Failed},
      {{1, -2, 1}, Incomplete},
      {{-1, -2}, Incomplete},
      {{1, -3}, Incomplete},
      {{-2, -2}, NotTested},
      {{-3}, NotTested},
      {{7, 1}, Passed},
      {{7}, NotTested},
  };
  for (const Case& c : cases) EXPECT_EQ(CKP4LocalTestCombinedModelBase::Combine(c.parts), c.combined);
}

TEST_F(ResultsStoreTest, SavingWritesTheComputedResultNotTheLoadedOne) {
  Models::CKP4LevelsTestCombinedModel levels(L"Levels Test");
  TestResultsIni().SetValue(L"Levels Test", L"Result", L"1");
  levels.Load(false);
  EXPECT_EQ(levels.GetResult(), NotTested);
  levels.Save(false);
  EXPECT_EQ(TestResultsIni().GetValue(L"Levels Test", L"Result", L""), L"-2");
}

TEST_F(ResultsStoreTest, TheCurrentPartTakesAResultOnlyUnderItsOwnId) {
  Models::CKP4LevelsTestCombinedModel levels(L"Levels Test");
  EXPECT_FALSE(levels.SetCurrentPartialResult(0, Passed)) << "current at the end";
  CKP4LocalTestPartialModelBase* area3 = levels.FindPartial(2);
  ASSERT_TRUE(levels.SelectPartial(area3));
  EXPECT_FALSE(levels.SetCurrentPartialResult(1, Passed));
  EXPECT_EQ(levels.GetResult(), NotTested);
  EXPECT_TRUE(levels.SetCurrentPartialResult(2, Failed));
  EXPECT_EQ(area3->GetResult(), Failed);
  EXPECT_EQ(levels.GetCurrentPartial(), area3) << "current does not move";
  Models::CKP4LevelsTestCombinedModel other(L"Levels Test");
  EXPECT_FALSE(levels.SelectPartial(other.FindPartial(2)));
  EXPECT_EQ(levels.GetCurrentPartial(), nullptr);
  const auto& expected = static_cast<Models::CKP4LevelAreaTestPartialModel*>(area3)->GetExpected();
  EXPECT_EQ(expected.tilt2, 20);
  EXPECT_EQ(area3->GetIconId(), 425);
}

TEST_F(ResultsStoreTest, CalibrationKeyForms) {
  struct Case {
    const wchar_t* stored;
    bool calibrated;
    bool failed;
  };
  const Case cases[] = {{nullptr, false, false}, {L"-2", false, true}, {L"1", true, false}, {L"-1", true, true},
                        {L"x", true, true}};
  for (const Case& c : cases) {
    TestResultsIni().Clear();
    if (c.stored) TestResultsIni().SetValue(L"Levels Test", L"Calibration", c.stored);
    Models::CKP4LevelsTestCombinedModel levels(L"Levels Test");
    levels.Load(false);
    EXPECT_EQ(levels.IsCalibrated(), c.calibrated) << (c.stored ? c.stored : L"missing");
    if (c.calibrated) {
      EXPECT_EQ(levels.IsCalibrationFailed(), c.failed);
    }
  }
  Models::CKP4LevelsTestCombinedModel levels(L"Levels Test");
  for (const auto& [calibrated, failed, text] :
       {std::make_tuple(false, true, L"-2"), std::make_tuple(true, false, L"1"), std::make_tuple(true, true, L"-1")}) {
    levels.SetCalibrated(calibrated);
    levels.SetCalibrationFailed(failed);
    levels.Save(false);
    EXPECT_EQ(TestResultsIni().GetValue(L"Levels Test", L"Calibration", L""), text);
  }
}

TEST_F(ResultsStoreTest, CompassTurnsBetweenConsecutiveMeasurements) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double azimuths[4];
    int parts[4];
    int combined;
  };
  const Case cases[] = {
      {{300, 210, 120, 30}, {1, 1, 1, 1}, Passed},
      {{10, 280, 190, 100}, {1, 1, 1, 1}, Passed},
      {{100, 15, 285, 190}, {1, -1, 1, -1}, Failed},        // turns of exactly 85 and 95 fail
      {{100, 14.5, 284.5, 189.5}, {1, 1, 1, -1}, Failed},   // 85.5 passes
      {{0, 90, 180, 270}, {1, -1, -1, -1}, Failed},
      {{200, 110, -1, -1}, {1, 1, -2, -2}, Incomplete},
      {{200, nan, 20, 290}, {1, -1, -1, 1}, Failed},
  };
  for (const Case& c : cases) {
    Models::CKP4CompassTestResultCombinedModel compass(L"Compass Test");
    int i = 0;
    for (auto& part : compass.GetPartials())
      static_cast<Models::CKP4CompassTestResultPartialModel*>(part.get())->SetAzimuth(c.azimuths[i++]);
    EXPECT_EQ(compass.GetResult(), c.combined) << c.azimuths[0] << " " << c.azimuths[1];
    i = 0;
    for (auto& part : compass.GetPartials()) EXPECT_EQ(part->GetResult(), c.parts[i++]) << c.azimuths[0];
  }
}

TEST_F(ResultsStoreTest, CompassStoresAzimuthsAndReadsMissingOnesAsNotMeasured) {
  Models::CKP4CompassTestResultCombinedModel compass(L"Compass Test");
  auto* first = static_cast<Models::CKP4CompassTestResultPartialModel*>(compass.FindPartial(1));
  first->SetAzimuth(85.5);
  compass.Save(false);
  EXPECT_EQ(TestResultsIni().GetValue(L"Compass Test", L"Measurement #1", L""), L"85.5");
  TestResultsIni().SetValue(L"Compass Test", L"Measurement #2", L"north");
  TestResultsIni().SetValue(L"Compass Test", L"Measurement #3", L"");
  // An infinity is no azimuth either: it fails the turn rather than reading as never measured.
  TestResultsIni().SetValue(L"Compass Test", L"Measurement #4", L"-inf");
  compass.Load(false);
  for (int id = 2; id <= 4; ++id) {
    auto* unreadable = static_cast<Models::CKP4CompassTestResultPartialModel*>(compass.FindPartial(id));
    EXPECT_TRUE(std::isnan(unreadable->GetAzimuth())) << id;
  }
  compass.GetResult();
  EXPECT_EQ(compass.FindPartial(4)->GetResult(), Failed);
  TestResultsIni().Clear();
  compass.Load(false);
  EXPECT_EQ(first->GetAzimuth(), -1);
  EXPECT_EQ(compass.GetResult(), Incomplete);
}

TEST_F(ResultsStoreTest, GsmSlotsKeepTheirAnswersUnderSuffixedKeys) {
  Models::CKP4GSMTestCombinedModel gsm(L"GSM Test");
  auto* sim2 = static_cast<Models::CKP4GSMTestPartialModel*>(gsm.FindPartial(2));
  sim2->SetSimStatus(L"READY");
  sim2->SetRssi(-71);
  sim2->SetOperatorName(L"Telekom Ü");
  sim2->SetResult(Failed);
  gsm.FindPartial(1)->SetResult(Passed);
  gsm.Save(false);
  EXPECT_EQ(TestResultsIni().GetValue(L"GSM Test", L"SIM Card #2 Sim Status", L""), L"READY");
  EXPECT_EQ(TestResultsIni().GetValue(L"GSM Test", L"SIM Card #2 RSSI", L""), L"-71");
  EXPECT_EQ(TestResultsIni().GetValue(L"GSM Test", L"SIM Card #2 Result", L""), L"-1");
  EXPECT_EQ(TestResultsIni().GetValue(L"GSM Test", L"Result", L""), L"-1");
  EXPECT_EQ(TestResultsIni().GetValue(L"GSM Test", L"SIM Card #2", L"none"), L"none");
  TestResultsIni().SetValue(L"GSM Test", L"Result", L"1");
  Models::CKP4GSMTestCombinedModel loaded(L"GSM Test");
  loaded.Load(false);
  const auto* read = static_cast<Models::CKP4GSMTestPartialModel*>(loaded.FindPartial(2));
  EXPECT_EQ(read->GetSimStatus(), L"READY");
  EXPECT_EQ(read->GetOperatorName(), L"Telekom Ü");
  EXPECT_EQ(read->GetRssi(), -71);
  EXPECT_EQ(read->GetNetworkStatus(), L"") << "stored empty, read as stored";
  EXPECT_EQ(loaded.GetResult(), Failed);
}

TEST_F(ResultsStoreTest, EthernetReadsTheHardwareOnSaveAndStoresFailuresAsMinusTwo) {
  Models::CKP4EthernetTestResultModel ethernet(L"Ethernet Test");
  io_->devices[L"GPD1:"] = {0x02, 0xAB, 0x00, 0x10, 0x20, 0xFF};
  ethernet.Save(false);
  EXPECT_EQ(TestResultsIni().GetValue(L"NAND", L"ID", L""), L"-2") << "no flash driver";
  EXPECT_EQ(TestResultsIni().GetValue(L"Mac Address", L"Ethernet", L""), L"02:AB:00:10:20:FF");
  EXPECT_EQ(TestResultsIni().GetValue(L"Ethernet Test", L"Result", L"none"), L"none");
  EXPECT_EQ(ethernet.GetResult(), NotTested);
  TestResultsIni().Clear();
  ethernet.Load(false);
  EXPECT_EQ(ethernet.GetMacAddress(), L"");
}

}  // namespace
