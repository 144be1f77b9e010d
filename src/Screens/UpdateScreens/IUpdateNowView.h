#pragma once
// What the update-now mediator reaches of its screen: the texts, the download display, the
// waiting indicator, the three bottom buttons, the software table and the message box. The screen
// implements it over its controls; tests implement it over plain fields, so the mediator's rules
// run without a window.

#include <string>

#include "GuiKit/Commands/CGUICommand.h"

class CGUITableModel;

class IUpdateNowView {
 public:
  enum Button : int { kUpdateButton = 0, kResetButton = 1, kThirdButton = 2 };

  virtual ~IUpdateNowView() = default;

  virtual std::wstring GetStatusText() const = 0;
  // Only a different text is written.
  virtual void SetStatusText(const std::wstring& text) = 0;
  virtual std::wstring GetProgressText() const = 0;
  virtual void SetProgressText(const std::wstring& text) = 0;

  virtual void ShowWaiting(bool visible) = 0;
  // The progress label and bar together; the bar shows `percent`.
  virtual void ShowDownload(bool visible, int percent) = 0;
  // The status label on top (a two-line status) or the bar, then the progress label, on top.
  virtual void RaiseStatus(bool statusOnTop) = 0;

  // The Reset and the third button exist only at some update levels.
  virtual bool HasButton(Button button) const = 0;
  // Enabled, or greyed out and disabled.
  virtual void EnableButton(Button button, bool enabled) = 0;
  // The Update button's caption and command (an empty command removes it); `focus` gives it the
  // keyboard focus.
  virtual void SetUpdateButton(const std::wstring& caption, const CGUICommandPtr& command, bool focus) = 0;
  // The caption stays.
  virtual void RemoveUpdateCommand() = 0;

  // The rows of the software table, and the table told that they changed.
  virtual CGUITableModel& GetTableModel() = 0;
  virtual void TableModelChanged() = 0;

  // A one-button box that only informs.
  virtual void ShowMessage(const std::wstring& text) = 0;
  // Runs after the refresh, on the GUI thread.
  virtual void PostCommand(const CGUICommandPtr& command) = 0;
  virtual bool IsStorageCardPresent() const = 0;
};
