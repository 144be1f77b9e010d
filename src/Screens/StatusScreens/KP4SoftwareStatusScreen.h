#pragma once
// Screen 387 "System Status": the event counters of the device manager's store in four groups of
// six, judged against their good ranges, and the overall verdict (stored under 46); every tick
// logs the walk.

#include "Screens/StatusScreens/CKP4StatusGridScreen.h"

class KP4SoftwareStatusScreen : public CKP4StatusGridScreen {
 public:
  static constexpr int kScreenId = 387;

  explicit KP4SoftwareStatusScreen(const ScreenCreateArgs& args);
  ~KP4SoftwareStatusScreen() override;

 protected:
  bool Read(int number, double* value) override;
  void Write(int number, double value) override;
  bool IsGood(Row& row, double value) override;
  std::wstring Format(const Row& row, double value) const override;
  void SetMonitoring(bool on) override;
  void OnWalk(int position, const Row& row, bool bad) override;
};
