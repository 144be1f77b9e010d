#pragma once
// The help-desk list screens' commands: each acts on the screen that made it, and those that act
// on one row keep the identifier the selected row copies into their text.

#include <string>

#include "Commands/BasicCommand.h"

template <class Screen>
class ScreenRowCommand : public Commands::BasicCommand {
 public:
  explicit ScreenRowCommand(Screen& screen) : screen_(screen) {}

 protected:
  Screen& screen_;
};

template <class Screen>
class SelectedRowCommand : public ScreenRowCommand<Screen> {
 public:
  using ScreenRowCommand<Screen>::ScreenRowCommand;
  void SetText(const std::string& id) { id_ = id; }
  const std::string& GetText() const { return id_; }

 protected:
  std::string id_;
};
