#pragma once
// The remote commands that read and drive the objects of the current screen: each request rides
// a kit command to the GUI thread, which answers it there while the request thread waits.

#include <mutex>
#include <string>
#include <vector>

#include "Commands/BasicCommand.h"

namespace Telvarin {
class IRemoteCommandRequest;
}

namespace AutoTests {

class IAutoTestIdentifiable;

namespace Commands {

class RemoteRequestUiBaseCommand : public ::Commands::BasicCommand {
 public:
  explicit RemoteRequestUiBaseCommand(Telvarin::IRemoteCommandRequest* request) : Request(request) {}
  // "Invalid parameters" unless CheckParameters; nothing once detached.
  void Execute() override;
  virtual void ExecuteRequest() = 0;
  virtual bool CheckParameters() = 0;
  // The waiting thread gave up: the request goes back to its owner and is never touched again.
  // Waits for a run under way.
  void Detach();

 protected:
  // "Can't find control" and null when the current screen has no object of that id.
  IAutoTestIdentifiable* FindControl(const std::string& id);
  void SetError(const std::string& text);
  void SetAnswer(const std::string& text);
  const std::vector<std::string>& Parameters() const { return parameters_; }

  Telvarin::IRemoteCommandRequest* Request;

 private:
  std::mutex requestLock_;
  std::vector<std::string> parameters_;
};

// A command whose check is the exact number of parameters.
template <std::size_t Count>
class CountedRequestCommand : public RemoteRequestUiBaseCommand {
 public:
  using RemoteRequestUiBaseCommand::RemoteRequestUiBaseCommand;
  bool CheckParameters() override { return Parameters().size() == Count; }
};

class GetControlPropertiesListCommand : public CountedRequestCommand<1> {
 public:
  using CountedRequestCommand::CountedRequestCommand;
  void ExecuteRequest() override;
};

class GetControlAllPropertyValues : public CountedRequestCommand<1> {
 public:
  using CountedRequestCommand::CountedRequestCommand;
  void ExecuteRequest() override;
};

class GetControlPropertyValueCommand : public CountedRequestCommand<2> {
 public:
  using CountedRequestCommand::CountedRequestCommand;
  void ExecuteRequest() override;
};

class GetControlMethodNamesCommand : public CountedRequestCommand<1> {
 public:
  using CountedRequestCommand::CountedRequestCommand;
  void ExecuteRequest() override;
};

class ExecuteControlMethodCommand : public RemoteRequestUiBaseCommand {
 public:
  using RemoteRequestUiBaseCommand::RemoteRequestUiBaseCommand;
  bool CheckParameters() override { return Parameters().size() >= 2; }
  void ExecuteRequest() override;
};

// Every setting back to its default except those the automation link and the device's identity
// need.
class ResetToFactorySettingsAutoTestCommand : public CountedRequestCommand<0> {
 public:
  static const std::vector<std::string>& KeptSettings();
  using CountedRequestCommand::CountedRequestCommand;
  void ExecuteRequest() override;
};

// The screen as PNG file bytes in MIME base64.
class TakeScreenshotAutoTestCommand : public CountedRequestCommand<0> {
 public:
  using CountedRequestCommand::CountedRequestCommand;
  void ExecuteRequest() override;
};

}  // namespace Commands

// Runs the command of the class on the request and waits for the GUI thread.
void RunRemoteRequestUiCommand(Telvarin::IRemoteCommandRequest* request, Commands::RemoteRequestUiBaseCommand* made);
template <class Command>
void RunRemoteRequestUiCommand(Telvarin::IRemoteCommandRequest* request) {
  RunRemoteRequestUiCommand(request, new Command(request));
}

// Base64 of RFC 4648 with "=" padding, CR LF after every full line of 76 characters.
std::string EncodeBase64(const unsigned char* bytes, std::size_t count);

}  // namespace AutoTests
