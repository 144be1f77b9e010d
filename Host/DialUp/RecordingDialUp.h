#pragma once
// A dial-up double: records the entries and dials it is given and answers scripted outcomes and
// states, for the device layer's tests.

#include "DialUp/IDialUp.h"

#include <deque>
#include <map>
#include <mutex>

namespace Host {
namespace DialUp {

class RecordingDialUp : public IDialUp {
 public:
  bool PrepareEntry(const DialEntry& entry) override;
  DialOutcome Dial(const std::string& entryName, const std::string& password) override;
  bool GetState(LinkHandle handle, int* state) override;
  bool HangUp(LinkHandle handle) override;
  std::vector<LinkHandle> ActiveLinks() override;

  // The next dials connect (true) or fail; when the script is empty a dial connects.
  void ScriptDials(std::deque<bool> outcomes);
  // Sets the state a link reports.
  void SetState(LinkHandle handle, int state);
  // A prepared entry that is refused.
  void RefuseEntries(bool refuse);

  std::vector<DialEntry> entries() const;
  int dials() const;
  int hangUps() const;
  // The passwords the dials were given (a double may keep them; the real backend does not).
  std::vector<std::string> passwords() const;

 private:
  mutable std::mutex lock_;
  std::vector<DialEntry> entries_;
  std::vector<std::string> passwords_;
  std::deque<bool> outcomes_;
  std::map<LinkHandle, int> states_;
  LinkHandle next_ = 1;
  int hangUps_ = 0;
  bool refuse_ = false;
};

}  // namespace DialUp
}  // namespace Host
