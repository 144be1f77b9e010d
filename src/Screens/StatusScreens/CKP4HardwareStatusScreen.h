#pragma once
// Screen 380 "Hardware Status": the device manager's hardware values in five groups of six, each
// judged against its good ranges, and the overall verdict (stored under 32). The board's
// revision, which decides the fifth group's V2 item, is read as the screen is built (the screen
// shows after the answer or the read's time-out).

#include <functional>
#include <string>

#include "Screens/StatusScreens/CKP4StatusGridScreen.h"

class CKP4HardwareStatusScreen : public CKP4StatusGridScreen {
 public:
  static constexpr int kScreenId = 380;
  static constexpr int kSystemScreenId = 402;
  static constexpr int kDiagnosticsScreenId = 78;

  // Reads "/par/rcv/ver/board" (may take seconds); false when the board did not answer.
  using RevisionReader = std::function<bool(std::string* reply)>;
  // Null restores the program's reader (the receiver's command port).
  static void SetRevisionReader(RevisionReader reader);

  explicit CKP4HardwareStatusScreen(const ScreenCreateArgs& args);
  ~CKP4HardwareStatusScreen() override;

  StatusGrid::BoardRevision GetRevision() const { return revision_; }
  // The fifth group for a known revision (the gallery shows each without a board).
  void ShowRevision(StatusGrid::BoardRevision revision);

 protected:
  bool Read(int number, double* value) override;
  void Write(int number, double value) override;
  bool IsGood(Row& row, double value) override;
  std::wstring Format(const Row& row, double value) const override;
  void SetMonitoring(bool on) override;

 private:
  StatusGrid::BoardRevision revision_ = StatusGrid::BoardRevision::Other;
  std::size_t groupFiveStart_ = 0;
};
