#pragma once
// The table of remote commands: each request is found by its full name or its short name (the
// capital letters of the name), in any letter case, and handed to its handler, which answers it.

#include <functional>
#include <map>
#include <string>

namespace Telvarin {
class IRemoteCommandRequest;
}

namespace AutoTests {

class RpcCommandProcessor {
 public:
  struct CommandInfo {
    bool IsListed = true;
    std::string Name;
    std::string Usage;
    std::function<void(Telvarin::IRemoteCommandRequest*)> Handler;
  };

  // The two names the remote-control library gives for the property and method calls.
  RpcCommandProcessor(const std::string& propertyValueName, const std::string& executeMethodName);

  void RegisterCommand(const std::string& name, const std::string& usage,
                       std::function<void(Telvarin::IRemoteCommandRequest*)> handler, bool listed = true);
  void ProcessRequest(Telvarin::IRemoteCommandRequest* request) const;
  // "?": every listed command with its usage, in the order of the upper-cased names.
  void ShowCommandList(Telvarin::IRemoteCommandRequest* request) const;

  static std::string ShortNameOf(const std::string& name);

 private:
  std::map<std::string, CommandInfo> byName_;
  std::map<std::string, CommandInfo> byShortName_;
};

// The request as one log line: name("p1", "p2").
std::string FormatRequestText(const Telvarin::IRemoteCommandRequest* request);

}  // namespace AutoTests
