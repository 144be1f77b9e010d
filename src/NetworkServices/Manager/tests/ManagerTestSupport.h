/*
 * Stands in for the two interfaces the manager works through, so a test sets the input, runs an
 * update and then reads what was written. Each fake guards its records with its own mutex, because
 * the manager's calls may come from another thread than the test's checks. The board's accessors
 * return copies, which stay valid while more calls arrive.
 */
#pragma once
// The manager's surroundings for its tests: settings held in a struct with a record of the
// formats written, and a board whose corrections port is a fake stream and whose parameters are
// a map the test can read and block.

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "FakeBoardPort.h"
#include "NetworkServices/Manager/ICorrectionsBoard.h"
#include "NetworkServices/Manager/NetworkServiceSettings.h"

namespace ManagerTest {

class FakeStore : public NetworkServices::INetworkServiceSettingsStore {
 public:
  NetworkServices::NetworkServiceSettings Read() override {
    std::lock_guard<std::mutex> guard(lock_);
    return settings;
  }
  void WriteFormat(const std::string& id, const std::string& value) override {
    std::lock_guard<std::mutex> guard(lock_);
    // The list keeps each write in order, repeats included, while the map keeps the last value per
    // id. An empty list therefore proves that no format was written at all.
    written.emplace_back(id, value);
    formats[id] = value;
  }
  std::string Format(const std::string& id) {
    std::lock_guard<std::mutex> guard(lock_);
    auto it = formats.find(id);
    return it == formats.end() ? std::string("(unset)") : it->second;
  }

  // Public so that a test can hold it while it changes the settings that Read copies under the
  // same lock.
  std::mutex lock_;
  NetworkServices::NetworkServiceSettings settings;
  std::vector<std::pair<std::string, std::string>> written;
  std::map<std::string, std::string> formats;
};

class FakeBoard : public NetworkServices::ICorrectionsBoard {
 public:
  Util::IDataStream* GetCorrectionsStream() override { return &port; }
  bool ConfigureCorrectionsOutput(int outputSet) override {
    std::lock_guard<std::mutex> guard(lock_);
    outputSets.push_back(outputSet);
    return true;
  }
  bool SetBoardParameter(const std::string& path, const std::string& value) override {
    std::unique_lock<std::mutex> guard(lock_);
    // The wait gives the mutex up, so reads and the accessors still answer while a set is held. A
    // held set is recorded only once it is let go.
    released_.wait(guard, [this] { return !holdSets; });
    sets.emplace_back(path, value);
    parameters[path] = value;
    return true;
  }
  bool ExecuteBoardCommand(const std::string& command) override {
    std::lock_guard<std::mutex> guard(lock_);
    commands.push_back(command);
    return true;
  }
  bool ReadBoardParameter(const std::string& path, std::string& value) override {
    std::lock_guard<std::mutex> guard(lock_);
    auto it = parameters.find(path);
    // A path never set reads as a failure and leaves the caller's value as it was.
    if (it == parameters.end()) return false;
    value = it->second;
    return true;
  }
  void Hold(bool hold) {
    {
      std::lock_guard<std::mutex> guard(lock_);
      holdSets = hold;
    }
    released_.notify_all();
  }
  std::vector<std::pair<std::string, std::string>> Sets() {
    std::lock_guard<std::mutex> guard(lock_);
    return sets;
  }
  std::vector<std::string> Commands() {
    std::lock_guard<std::mutex> guard(lock_);
    return commands;
  }
  std::vector<int> OutputSets() {
    std::lock_guard<std::mutex> guard(lock_);
    return outputSets;
  }
  void SetState(const std::string& state) {
    std::lock_guard<std::mutex> guard(lock_);
    // Goes straight into the map, so a state change is not held by Hold and does not show up in
    // Sets.
    parameters["/par/net/tcpcl/a/state"] = state;
  }

  TestSupport::FakeBoardPort port;

 private:
  std::mutex lock_;
  std::condition_variable released_;
  bool holdSets = false;
  std::vector<std::pair<std::string, std::string>> sets;
  std::vector<std::string> commands;
  std::vector<int> outputSets;
  std::map<std::string, std::string> parameters;
};

}  // namespace ManagerTest
