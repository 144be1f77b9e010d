/*
 * Gives each test a started kit and a map command environment whose ports are the doubles below. A
 * test sets a double's public fields to choose its answers, runs a command, then reads what the
 * double recorded. The map data access starts when a test calls StartMaps, so tests that need no
 * files can leave it out. TearDown takes the doubles out of the global environment before they are
 * destroyed.
 */
#pragma once
// The real settings model and map data access over a temporary data folder, a kit world with
// recording screen services, and doubles of the map controller, the screen models, the survey
// and the coordinate systems.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Commands/MapCommands/CommandSettings.h"
#include "Commands/MapCommands/DrawPolyPointValues.h"
#include "Commands/MapCommands/MapCommandPorts.h"
#include "Commands/tests/CommandsTestSupport.h"
#include "Core/tests/CoreTestKit.h"
#include "MapAccess/MapDataAccess.h"
#include "MapDatabase/Maps/MapsStore.h"
#include "Sound/IAudioPlayback.h"
#include "Survey/BaseSurveyAction.h"

namespace MapCommandsTest {

// The survey mode of a drawing: an action that holds the block it is given.
class FakeSurveyMode : public SURVEY::BaseSurveyAction {
 public:
  FakeSurveyMode() : BaseSurveyAction(0) {}
  // Hands the point back untouched, so a caller sees its own values.
  CoordPoint& GetCoordinate(CoordPoint& out, int) override { return out; }
  void GetAverageRms(double& h, double& v) override { h = v = 0; }
  void GetAverageDops(double& h, double& v, double& t) override { h = v = t = 0; }
  void GetSatelliteCounts(int& g, int& r, int& o) override { g = r = o = 0; }

 protected:
  // Takes no coordinate; this mode exists to hold a setting.
  bool OnCoordinate(const CoordPoint&, int) override { return false; }
};

// The mode holds `setting`, as it stands when the mode is asked for; no mode while it is null.
class FakeDrawingRecord : public Commands::IDrawingRecord {
 public:
  std::wstring ProposeNextPointName() override { return proposed; }
  void SetPointName(const std::wstring& name) override { pointName = name; }
  // Const, yet it updates the mode: the setting is handed over on each call, so a test may replace
  // it between two calls.
  std::shared_ptr<SURVEY::ISurveyAction> GetSurveyMode() const override {
    if (!setting) return nullptr;
    mode->SetSurveySetting(setting);
    return mode;
  }

  std::wstring proposed = L"P7";
  std::wstring pointName;
  // Starts as the point values type, which tests cast back to when they read the stored comment.
  std::shared_ptr<SURVEY::ISurveySetting> setting = std::make_shared<Commands::DrawPolyPointValues>();
  std::shared_ptr<FakeSurveyMode> mode = std::make_shared<FakeSurveyMode>();
};

class FakeMapController : public Commands::IMapController {
 public:
  // Keeps the points in order and answers with nextId and the point's own X, Y and Z. A zero
  // nextId plays a failed add.
  Commands::AddedPoint AddPoint(const CoordPoint& point) override {
    added.push_back(point);
    Commands::AddedPoint result;
    result.id = nextId;
    result.values = {{point.GetX(), point.GetY(), point.GetZ()}};
    return result;
  }
  void CancelDraw() override { calls.push_back("cancel"); }
  // The kind is part of the entry, so EndDraw(1) is recorded as "end1" and differs from "end0".
  void EndDraw(int kind) override { calls.push_back("end" + std::to_string(kind)); }
  // Answers with startAnswer and leaves both drawing flags alone, so a test can have a start that
  // succeeds without a drawing.
  bool StartDraw(int kind) override {
    calls.push_back("start" + std::to_string(kind));
    return startAnswer;
  }
  bool IsDrawingPoly() override { return drawing; }
  bool IsDrawingPolyStarted() override { return drawingStarted; }
  std::wstring GetDrawingFigureName() override { return L"Poly1"; }
  std::shared_ptr<Commands::IDrawingRecord> GetDrawingRecord() override { return record; }

  std::vector<CoordPoint> added;
  std::vector<std::string> calls;
  // Not zero, so that an add counts as a success unless a test changes it.
  GUID nextId{1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
  bool startAnswer = true;
  bool drawing = false;
  bool drawingStarted = false;
  std::shared_ptr<FakeDrawingRecord> record = std::make_shared<FakeDrawingRecord>();
};

// Each setter stores its arguments in a public field and the getters return such fields, so a test
// can play the screen by writing them and calling the stored handlers.
class FakeScreenModels : public Commands::IMapScreenModels {
 public:
  void SetEditedNames(const std::wstring& n, const std::wstring& a) override {
    name = n;
    abbreviation = a;
  }
  std::wstring GetEditedName() override { return name; }
  std::wstring GetEditedAbbreviation() override { return abbreviation; }
  void SetOldNames(const std::wstring& n, const std::wstring& a) override {
    oldName = n;
    oldAbbreviation = a;
  }
  std::wstring GetOldName() override { return oldName; }
  // The OK command is kept and not run; a test presses OK by calling its Do.
  void SetNameKeyboardArgs(const CGUICommandPtr& ok) override { keyboardOk = ok; }
  void SetSelectedObject(const GUID& id, const std::array<double, 3>& values) override {
    selected = id;
    selectedValues = values;
  }
  // Leaves selectedValues as they were, which lets a test see that no more than the id was
  // cleared.
  void ClearSelectedObjectId() override { selected = GUID{}; }
  GUID GetSelectedObject() override { return selected; }
  CoordPoint GetCurrentCoordinate() override { return cursor; }
  GUID GetEditPointId() override { return editPoint; }
  void SetEditPointId(const GUID& id) override { editPoint = id; }
  // Counted, because the call carries no data that could be stored.
  void ClearActionScreenObject() override { ++actionScreenClears; }
  std::vector<GUID> GetPointIds() override { return points; }
  void SetCurrentMapName(const std::wstring& n) override { currentMapName = n; }
  // Null when hasAddPointModel is off, for the case of a screen without a model.
  Commands::AddPointModel* GetAddPointModel() override { return hasAddPointModel ? &addPoint : nullptr; }
  Commands::RelativePointModel& GetRelativePointModel() override { return relative; }
  void SetEnterPosition(const Commands::EnterPositionRecord& p) override { position = p; }
  void SetEnterPositionApplyHandler(std::function<void(const Commands::EnterPositionRecord&)> h) override {
    positionHandler = std::move(h);
  }
  CoordPoint LoadCoordinateFromEnterPositionSettings() override { return typedIn; }
  void PrepareAddPolyModel(const std::wstring& figure, const std::shared_ptr<Commands::IDrawingRecord>& r) override {
    polyName = figure;
    polyRecord = r;
  }

  // The defaults are neither empty nor names the tests use, so a value that a command failed to
  // write stands out.
  std::wstring name = L"NAME", abbreviation = L"ABB", oldName = L"NAME", oldAbbreviation = L"ABB";
  CGUICommandPtr keyboardOk;
  GUID selected{};
  std::array<double, 3> selectedValues{{0, 0, 0}};
  CoordPoint cursor;
  CoordPoint typedIn;
  GUID editPoint{};
  int actionScreenClears = 0;
  std::vector<GUID> points;
  std::wstring currentMapName;
  bool hasAddPointModel = true;
  Commands::AddPointModel addPoint;
  Commands::RelativePointModel relative;
  Commands::EnterPositionRecord position;
  std::function<void(const Commands::EnterPositionRecord&)> positionHandler;
  std::wstring polyName;
  std::shared_ptr<Commands::IDrawingRecord> polyRecord;
};

class FakeSurvey : public Commands::ISurveyCommandsPort {
 public:
  // Counts the call even if no survey was running, and clears started as a real stop would.
  void StopAndEndSurvey() override {
    ++stops;
    started = false;
  }
  bool IsSurveyStarted() override { return started; }
  int GetSurveyActionType() override { return type; }
  // The id is recorded even when acceptAgain makes the answer false.
  bool SetPointToSurveyAgain(const GUID& id) override {
    again.push_back(id);
    return acceptAgain;
  }
  SURVEY::SurveySettingKeys GetLastSurveyInfo() override { return keys; }

  int stops = 0;
  bool started = false;
  // The value that SurveyAgain::CanExecute asks for, so the command is enabled by default.
  int type = 1;
  bool acceptAgain = true;
  std::vector<GUID> again;
  SURVEY::SurveySettingKeys keys;
};

// Writes the three coordinate system steps to one list, so that a test can check their order as
// well as their presence.
class FakeCoordSystems : public Commands::IMapCoordSysPort {
 public:
  void LoadCurMapCoordSys() override { calls.push_back("load"); }
  void AddCoordSysToCurMap() override { calls.push_back("add"); }
  void AddLayerCoordSysToCurMap() override { calls.push_back("layers"); }
  const CoordinateSystem* GetCurrentMapSystem() override { return system; }
  std::wstring GetCurrentMapCompoundKey() override { return key; }
  bool IsWgs84GeographicId(const GUID& id) override { return id == wgs84; }

  std::vector<std::string> calls;
  // Not owned: a test that sets it keeps the system alive for as long as commands may ask for it.
  const CoordinateSystem* system = nullptr;
  std::wstring key = L"CSP_UTM$31N";
  // The one id that counts as WGS-84; a zero id does not match it.
  GUID wgs84{9, 9, 9, {9}};
};

class FakeLookups : public Commands::IMapLookups {
 public:
  std::wstring GetMapNameOfObject(const GUID&) override { return mapOfObject; }
  // The point is written when pointFound is set and stays untouched otherwise.
  bool LoadPointCoordinates(const GUID&, CoordPoint& point) override {
    if (!pointFound) return false;
    point = listed;
    return true;
  }
  void WritePointProperties(const SURVEY::SurveySettingKeys&, const _MapAnticorruptionLayer_::ShapeObject& shape) override {
    // The shape's name is enough to tell which shape was written; the keys are not kept.
    written.push_back(shape.Name.Value);
  }
  std::wstring mapOfObject;
  bool pointFound = false;
  CoordPoint listed;
  std::vector<std::wstring> written;
};

// Both ways of playing add to the same list, so a test sees the path but not which call was used.
class RecordingPlayback : public IAudioPlayback {
 public:
  void PlaySnd(const std::wstring& path) override { played.push_back(path); }
  void PlaySndNoStop(const std::wstring& path) override { played.push_back(path); }
  void StopSound() override {}
  void SetVolume(int) override {}
  void Beep() override {}
  bool IsReal() const override { return false; }
  std::vector<std::wstring> played;
};

class MapCommandsTest : public CoreTest::CoreSettingsTest {
 protected:
  // Settings and kit come up first, and the environment is installed once the doubles can be
  // pointed at.
  void SetUp() override {
    CoreSettingsTest::SetUp();
    kit_.Start();
    Commands::SetScreenServices(&services_);
    Commands::MapCommandEnvironment environment;
    environment.controller = &controller_;
    environment.models = &models_;
    environment.survey = &survey_;
    environment.coordSystems = &systems_;
    environment.lookups = &lookups_;
    // A function and not a pointer: it is called each time a command wants the player.
    environment.audio = [this]() -> IAudioPlayback* { return &playback_; };
    Commands::SetMapCommandEnvironment(environment);
  }
  // Undoes SetUp from the end: ports and services go first so that nothing refers to the doubles,
  // then map access closes before its store is taken away, and the settings go last.
  void TearDown() override {
    Commands::SetMapCommandEnvironment(Commands::MapCommandEnvironment());
    Commands::SetScreenServices(nullptr);
    MapAccess::CloseMapDataAccess();
    MapsDb::MapsStoreHolder::Set(nullptr);
    kit_.Stop();
    CoreSettingsTest::TearDown();
  }

  // The SQL stores over "<data>/Maps".
  void StartMaps() { context_ = MapAccess::InitMapDataAccess(MapAccess::MapDataAccessSettings()); }
  // Below the same data folder that the settings use, so tests can look at the files directly.
  std::filesystem::path MapsRoot() const { return std::filesystem::path(Host("data")) / "Maps"; }

  // Runs a command's Do as the kit's queue would, then the commands it posted.
  void Run(CGUICommand* command) {
    // The smart pointer takes the command over, so a test sets its fields beforehand and does not
    // touch the raw pointer after Run.
    CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(command));
    kit_.Idle();
  }

  KitWorld kit_;
  RecordingScreenServices services_;
  FakeMapController controller_;
  FakeScreenModels models_;
  FakeSurvey survey_;
  FakeCoordSystems systems_;
  FakeLookups lookups_;
  RecordingPlayback playback_;
  // Holds what StartMaps got back for the length of the test; null in tests that do not call it.
  boost::shared_ptr<_Map_Domain_Model_::MapDomainInfo> context_;
};

}  // namespace MapCommandsTest
