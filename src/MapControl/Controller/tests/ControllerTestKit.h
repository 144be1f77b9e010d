/*
 * Lets a test drive the controller without a survey engine or a map. RecordingServices fills a
 * services record whose factory makes RecordingAction objects and keeps them; the test then checks
 * the calls, coordinates and messages collected. The flags on both types choose whether the map
 * can be read, a coordinate is accepted and a stop stores.
 */
#pragma once
// A survey action that records what the map controller asks of it, and services that hand it
// out and record the messages shown.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "MapControl/Controller/CMapController.h"

namespace ControllerTest {

class RecordingAction : public SURVEY::ISurveyAction {
 public:
  explicit RecordingAction(int type, std::shared_ptr<SURVEY::ISurveySetting> setting)
      : type_(type), setting_(std::move(setting)) {}

  void Clear() override {}
  void ClearMeasurement() override {}
  int GetType() const override { return type_; }
  void SetType(int type) override {
    type_ = type;
    // The entry carries the number, so a change to type 3 is logged as "type3".
    calls.push_back("type" + std::to_string(type));
  }
  void SetSurveySetting(std::shared_ptr<SURVEY::ISurveySetting> setting) override { setting_ = std::move(setting); }
  std::shared_ptr<SURVEY::ISurveySetting> GetSurveySetting() const override { return setting_; }
  void UpdateObject() override { calls.push_back("update"); }
  void SetObjectId(const GUID& id) override { id_ = id; }
  void Start(const GUID& id) override {
    id_ = id;
    // A start with a nil id gets its own entry, so a test can tell it from a start on a real
    // object.
    calls.push_back(id == GUID{} ? "start-nil" : "start");
  }
  void Stop() override {
    calls.push_back("stop");
    // Counts one stored object per stop, however many coordinates came before: two accepted adds
    // and one stop raise stored_ by 1, and a second stop adds nothing.
    if (pending_ && storeOnStop) ++stored_;
    pending_ = false;
  }
  const GUID& GetObjectId() override { return id_; }
  bool IsRunning() const override { return false; }
  int GetStoredCount() override { return stored_; }
  bool AddCoordinate(const CoordPoint& point, int dataKind) override {
    calls.push_back("add" + std::to_string(dataKind));
    coordinates.push_back(point);
    // The last add decides: a refused coordinate also clears what an earlier accepted one left
    // pending. The point is recorded either way.
    pending_ = acceptCoordinates;
    return acceptCoordinates;
  }
  void GetEpochs(std::vector<CoordPoint>&) override {}
  int GetEpochCount() const override { return 0; }
  int GetMeasurementCount() const override { return 0; }
  CoordPoint& GetCoordinate(CoordPoint& out, int) override { return out; }
  void GetAverageRms(double& h, double& v) override { h = v = 0; }
  void GetAverageDops(double& h, double& v, double& t) override { h = v = t = 0; }
  void GetSatelliteCounts(int& g, int& r, int& o) override { g = r = o = 0; }
  void SetBasePosition(const Util::GeodeticPosition&) override {}
  void Finish() override { calls.push_back("finish"); }
  bool IsObjectClosed() const override { return false; }
  void MarkObjectOpen() override {}
  void SetMode(int) override {}
  int GetMode() const override { return 0; }
  CS::ICWSConverter* GetConverter() override { return nullptr; }

  std::vector<std::string> calls;
  std::vector<CoordPoint> coordinates;
  bool acceptCoordinates = true;
  bool storeOnStop = true;

 private:
  int type_;
  std::shared_ptr<SURVEY::ISurveySetting> setting_;
  GUID id_{};
  int stored_ = 0;
  bool pending_ = false;
};

// Services that make recording actions and answer a fixed map name.
struct RecordingServices {
  // The functions capture this object and polyName points into it, so it must not be copied or
  // moved once in use and must outlive the controller built from its services. With
  // proposePointName left unset, the controller offers the base name itself.
  RecordingServices() {
    services.createSurveyAction = [this](int type, std::shared_ptr<SURVEY::ISurveySetting> setting) {
      auto action = std::make_shared<RecordingAction>(type, std::move(setting));
      // Copied when the action is made, so a later change of the flag reaches only later actions;
      // for an existing one, set the flag on the action.
      action->acceptCoordinates = acceptCoordinates;
      made.push_back(action);
      madeTypes.push_back(type);
      return action;
    };
    services.readCurrentMapName = [this](std::wstring& name) {
      if (!mapReadable) return false;
      name = mapName;
      return true;
    };
    services.keptMapName = [this] { return &keptMapName; };
    services.newObjectId = [this] {
      // Counting before use makes the first id start with 1, so it differs from nil and from the
      // ids that follow.
      ++idCounter;
      return GUID{idCounter, 1, 2, {3, 4, 5, 6, 7, 8, 9, 10}};
    };
    services.showMessage = [this](const std::wstring& text) { messages.push_back(text); };
    services.polyName = &polyName;
  }
  // The pointer stays valid while this object lives, since made keeps every action.
  RecordingAction* Last() const { return made.empty() ? nullptr : made.back().get(); }

  MapControl::MapControllerServices services;
  std::vector<std::shared_ptr<RecordingAction>> made;
  std::vector<int> madeTypes;
  std::vector<std::wstring> messages;
  Settings::TModelProperty<std::wstring> polyName;
  std::wstring mapName = L"Field 7";
  std::wstring keptMapName;
  // Read on each call, so a test can make the map unreadable midway and see the kept name used.
  bool mapReadable = true;
  bool acceptCoordinates = true;
  std::uint32_t idCounter = 0;
};

}  // namespace ControllerTest
