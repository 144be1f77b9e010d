#pragma once
// Screen 288 "Timing": the 24-hour clock, the local time zone and which time is shown, with the
// local, UTC and receiver (GPS) times side by side and the chosen one in large type, once a
// second. Opening it stores the pending setting changes and applies the zone to the
// program's own time zone; the host's zone and clock are never touched.

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4LabelControl;

class CKP4SetupTimingScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 288;
  static constexpr unsigned kRefreshPeriodMs = 1000;

  explicit CKP4SetupTimingScreen(const ScreenCreateArgs& args);
  ~CKP4SetupTimingScreen() override;

  void DoAnimate(const eC_Value& step) override;
  void UpdateClocks();
  // The five clock texts as shown: "LocalTime", "UtcTime", "GpsTime", "Date" and "Time".
  AutoTests::PropertyMap GetAutoTestProperties() const override;

  CKP4LabelControl* GetLocalLabel() const { return local_; }
  CKP4LabelControl* GetUtcLabel() const { return utc_; }
  CKP4LabelControl* GetGpsLabel() const { return gps_; }
  CKP4LabelControl* GetDateLabel() const { return date_; }
  CKP4LabelControl* GetTimeLabel() const { return time_; }

 private:
  CKP4LabelControl* local_ = nullptr;
  CKP4LabelControl* utc_ = nullptr;
  CKP4LabelControl* gps_ = nullptr;
  CKP4LabelControl* date_ = nullptr;
  CKP4LabelControl* time_ = nullptr;
};
