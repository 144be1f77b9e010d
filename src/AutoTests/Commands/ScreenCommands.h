#pragma once
// The commands that find a control of the current screen by its automation identifier: tap its
// centre, read one of its properties, list the identifiers; the screen id reading; the switch by
// registry title; and the readings' template.

#include <string>
#include <vector>

#include "AutoTests/Commands/UiBusyState.h"
#include "AutoTests/Model/PropertyMap.h"
#include "Commands/BasicCommand.h"
#include "ScreenFramework/Manager/ScreenId.h"

class CKP4BaseScreen;

namespace Telvarin {
class IRemoteCommandRequest;
}

namespace AutoTests {

class IAutoTestIdentifiable;

// The screen shown (null without a screen manager or screen); GUI thread.
CKP4BaseScreen* GetCurrentAutoTestScreen();
IAutoTestIdentifiable* FindOnCurrentScreen(const std::string& id);
// Lets the base click method of every control tap through the current screen.
void InstallAutoTestHooks();

// One reading of the interface, taken on the GUI thread and read by the waiting caller after.
template <class T>
class ReadUiStateCommand : public ::Commands::BasicCommand {
 public:
  T GetValue() const { return value_; }

 protected:
  T value_{};
  char flag_ = 1;
  std::string text_;
};

class ClickOnControlCommand : public ::Commands::BasicCommand {
 public:
  explicit ClickOnControlCommand(std::string id) : id_(std::move(id)) {}
  void Execute() override;
  bool WasClicked() const { return clicked_; }

 private:
  std::string id_;
  bool clicked_ = false;
};

// The property's value text; "" without the control, "Invalid parameter name" without the
// property.
class ReadControlValueCommand : public ReadUiStateCommand<std::string> {
 public:
  ReadControlValueCommand(std::string id, PropertyKey key) : id_(std::move(id)), key_(std::move(key)) {}
  void Execute() override;

 private:
  std::string id_;
  PropertyKey key_;
};

class GetCurrentScreenIdCommand : public ReadUiStateCommand<ScreenId_t> {
 public:
  void Execute() override;
};

class GetControlAutoTestIdsCommand : public ReadUiStateCommand<std::vector<std::string>> {
 public:
  void Execute() override;
};

// Runs a new reading on the host's busy state and returns its value (as constructed when the
// wait failed).
template <class Command>
auto RunAndRead(Command* made) {
  SmartPtr::SharedPtr<Command> command(made);
  RunCommandAndWait(CGUICommandPtr(command));
  return command->GetValue();
}

// Run on the host's busy state and read; the value as constructed when the wait failed.
int ReadCurrentScreenId();
std::string ReadControlValue(const std::string& id, const PropertyKey& key);

void OnSwitchToScreen(Telvarin::IRemoteCommandRequest* request);
void OnGetControlsIds(Telvarin::IRemoteCommandRequest* request);

}  // namespace AutoTests
