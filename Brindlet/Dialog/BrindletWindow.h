#pragma once
// The recovery tool's window (GTK 3): the card drop-down, the image folder with its chooser, the
// progress bar, the status and instruction lines, and Cancel, Create and Exit. The window itself
// never touches a disk: Create runs the brindlet command (through pkexec for a card device) and
// shows the lines it reports.

#include "DialogModel.h"
#include "IRecoveryDisplay.h"
#include "LineProtocolReader.h"

#include <gtk/gtk.h>

#include <memory>
#include <string>

namespace Brindlet {

struct WindowOptions {
  std::string commandPath;     // the brindlet command, by absolute path
  std::string presetFolder;    // chosen at start when not empty
  bool autoRun = false;        // select the first card, press Create (for tests)
  std::string screenshotPath;  // after the run: save the window as PNG and quit
};

class BrindletWindow : public IDialogView, public IRecoveryDisplay {
 public:
  BrindletWindow(std::vector<CardChoice> cards, WindowOptions options);
  ~BrindletWindow() override;
  void Show();
  // 0 when a run ended with success.
  int ExitStatus() const { return succeeded_ ? 0 : 1; }
  GtkWidget* Toplevel() const { return window_; }
  static constexpr const char* kIconName = "drive-removable-media";
  // The dialog's size and widths in dialog units.
  static constexpr int kDialogWidthUnits = 244;
  static constexpr int kDialogHeightUnits = 137;
  static constexpr int kCardListWidthUnits = 131;
  static constexpr int kFolderWidthUnits = 163;
  static constexpr int kSelectGapUnits = 12;
  static constexpr int kButtonWidthUnits = 50;
  static constexpr int kLineWidthUnits = 224;

  // IDialogView
  void SetStatusVisible(bool visible) override;
  void SetStatus(const std::string& text) override;
  void SetFolderText(const std::string& text) override;
  void Close() override;
  // IRecoveryDisplay
  void ShowStatus(const std::string& text) override;
  void ShowInstruction(const std::string& text) override;
  void ShowProgressBar() override;
  void SetProgress(int position) override;
  void EndRun() override;
  void SetBusy(bool busy) override;

 private:
  void Build();
  void OnSelect();
  void OnCreate();
  void StartCommand(const CardChoice& card, const std::string& folder);
  void OnCommandOutput(GIOChannel* channel);
  void SaveScreenshot();
  GtkWidget* Shield(GtkWidget* widget);
  // Raises or lowers the shields by whether a run holds the dialog.
  void UpdateHold();

  static void TakeOutOfTabOrder(GtkWidget* widget, gpointer);
  static void SelectClicked(GtkButton*, gpointer self);
  static void CreateClicked(GtkButton*, gpointer self);
  static void CancelClicked(GtkButton*, gpointer self);
  static void CardChanged(GtkComboBox*, gpointer self);
  static gboolean DeleteEvent(GtkWidget*, GdkEvent*, gpointer self);
  // Escape is Cancel.
  static gboolean KeyPressed(GtkWidget*, GdkEventKey* event, gpointer self);
  static gboolean SwallowWhileHeld(GtkWidget*, GdkEvent*, gpointer self);
  static gboolean OutputReady(GIOChannel* channel, GIOCondition, gpointer self);
  static gboolean AutoRun(gpointer self);
  static gboolean Screenshot(gpointer self);

  DialogModel model_;
  WindowOptions options_;
  LineProtocolReader reader_;
  bool succeeded_ = false;
  std::string lastStatus_;
  GtkWidget* window_ = nullptr;
  GtkWidget* cards_ = nullptr;
  GtkWidget* folder_ = nullptr;
  GtkWidget* progress_ = nullptr;
  GtkWidget* status_ = nullptr;
  GtkWidget* instruction_ = nullptr;
  GtkWidget* select_ = nullptr;
  GtkWidget* cancel_ = nullptr;
  GtkWidget* create_ = nullptr;
  GtkWidget* exit_ = nullptr;
  GtkWidget* cardsShield_ = nullptr;
  GtkWidget* selectShield_ = nullptr;
  GPid child_ = 0;
};

}  // namespace Brindlet
