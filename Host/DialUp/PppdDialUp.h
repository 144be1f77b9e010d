#pragma once
// Dial-up over pppd. An entry becomes an option file and a chat script in a private folder; a
// dial starts pppd with posix_spawn (argument vector, no shell) on that option file, hands it the
// password through the passwordfd plugin on a pipe (never a file), reads its log on another
// pipe and turns the lines into connection states. Hang-up is SIGTERM (SIGKILL after a grace
// time) and a reap.

#include "DialUp/IDialUp.h"

#include <chrono>
#include <map>
#include <memory>
#include <mutex>

namespace Host {
namespace DialUp {

struct PppdConfig {
  std::string folder;                   // the entry files' folder (kept at mode 0700)
  std::string pppdProgram = "pppd";     // an absolute path, or a name looked up on PATH
  std::string chatProgram = "/usr/sbin/chat";
  std::chrono::milliseconds dialTimeout{90000};
  std::chrono::milliseconds hangUpGrace{5000};
};

class PppdDialUp : public IDialUp {
 public:
  explicit PppdDialUp(PppdConfig config);
  ~PppdDialUp() override;  // hangs up every link still running

  bool PrepareEntry(const DialEntry& entry) override;
  DialOutcome Dial(const std::string& entryName, const std::string& password) override;
  bool GetState(LinkHandle handle, int* state) override;
  bool HangUp(LinkHandle handle) override;
  std::vector<LinkHandle> ActiveLinks() override;

  std::string PeerFilePath(const std::string& entryName) const;
  std::string ChatScriptPath(const std::string& entryName) const;

  struct Link;

 private:
  std::shared_ptr<Link> Find(LinkHandle handle);

  const PppdConfig config_;
  std::mutex lock_;
  std::map<std::string, DialEntry> entries_;
  std::map<LinkHandle, std::shared_ptr<Link>> links_;
  LinkHandle next_ = 1;
};

}  // namespace DialUp
}  // namespace Host
