/*
 * Lets the mediator run without a screen or a device. What it sets through the view interface
 * lands in public fields that a test reads back, while its queries, such as the level or the card,
 * are answered from fields a test may set first. The model has empty sources, so a test hands it
 * applications through OnApplicationsReceived and writes the module states by hand before a
 * refresh.
 */
#pragma once
// Test helpers: a view over plain fields, and applications as the update manager offers them.

#include <boost/make_shared.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GuiKit/Values/CGUITableModel.h"
#include "ScreenModel/Update/CKP4UpdateNowScreenModel.h"
#include "Screens/UpdateScreens/IUpdateNowView.h"

class FakeUpdateNowView : public IUpdateNowView {
 public:
  struct ButtonState {
    bool enabled = false;
    std::wstring caption;
    CGUICommandPtr command;
    bool focused = false;
  };

  // The five columns the screen gives its table.
  FakeUpdateNowView() {
    // The positions matter: tests read the name, the installed version, the offer and the size at
    // columns 0, 1, 3 and 4. Column 2 has no heading.
    for (const wchar_t* name : {L"software / firmware", L"current", L"", L"update", L"size"})
      table->AddColumn(eC_String(name));
  }

  std::wstring GetStatusText() const override { return status; }
  void SetStatusText(const std::wstring& text) override {
    // Counts changes rather than calls: writing the text already shown adds nothing.
    if (text != status) ++statusWrites;
    status = text;
  }
  std::wstring GetProgressText() const override { return progress; }
  void SetProgressText(const std::wstring& text) override { progress = text; }
  void ShowWaiting(bool visible) override { waiting = visible; }
  void ShowDownload(bool visible, int percent) override {
    downloadShown = visible;
    barValue = percent;
  }
  void RaiseStatus(bool statusOnTop) override { this->statusOnTop = statusOnTop; }
  // The update button exists at every level, the others only above 0, so the default level of 1
  // gives them all.
  bool HasButton(Button button) const override { return button == kUpdateButton || level > 0; }
  void EnableButton(Button button, bool enabled) override { buttons[button].enabled = enabled; }
  void SetUpdateButton(const std::wstring& caption, const CGUICommandPtr& command, bool focus) override {
    buttons[kUpdateButton].caption = caption;
    buttons[kUpdateButton].command = command;
    buttons[kUpdateButton].focused = focus;
  }
  void RemoveUpdateCommand() override { buttons[kUpdateButton].command = CGUICommandPtr(); }
  CGUITableModel& GetTableModel() override { return *table; }
  void TableModelChanged() override { ++tableChanges; }
  void ShowMessage(const std::wstring& text) override { messages.push_back(text); }
  void PostCommand(const CGUICommandPtr& command) override { posted.push_back(command); }
  bool IsStorageCardPresent() const override { return card; }

  // A start text that shows whether a refresh wrote the status at all: a test can tell "left
  // alone" from "set to empty".
  std::wstring status = L"...";
  int statusWrites = 0;
  std::wstring progress;
  bool waiting = false;
  bool downloadShown = false;
  // Below any percent, so a bar that was never set differs from one set to 0.
  int barValue = -1;
  bool statusOnTop = false;
  int level = 1;
  std::map<int, ButtonState> buttons;
  // Held by pointer: assigning a fresh view brings a new table along, while a copied view shares
  // its table with the original.
  std::shared_ptr<CGUITableModel> table = std::make_shared<CGUITableModel>();
  int tableChanges = 0;
  std::vector<std::wstring> messages;
  std::vector<CGUICommandPtr> posted;
  bool card = true;
};

inline boost::uuids::uuid UuidOf(unsigned char last) {
  boost::uuids::uuid id{};
  // The other bytes stay zero, so distinct numbers give distinct ids that sort in the order of the
  // numbers.
  id.data[15] = last;
  return id;
}

// An application installed at `installed`, offering `offered` (none when empty) of `size` bytes.
inline boost::shared_ptr<WQDom::DomainModelNS::ApplicationNS::Application> MakeApplication(
    unsigned char id, const std::string& name, const std::wstring& installed, const std::wstring& offered,
    std::int64_t size) {
  using namespace WQDom::DomainModelNS::ApplicationNS;
  auto application = boost::make_shared<Application>();
  application->SetUUID(UuidOf(id));
  application->SetName(name);
  application->SetCurrentVersion(Util::CVersion(installed));
  if (!offered.empty()) application->AddPart(boost::make_shared<ApplicationPart>(Util::CVersion(offered), size));
  return application;
}

// A model over nothing: no hub, no update manager (every request is refused).
inline std::unique_ptr<CKP4UpdateNowScreenModel> MakeDetachedModel() {
  return std::make_unique<CKP4UpdateNowScreenModel>(UpdateNowModelSources{});
}
