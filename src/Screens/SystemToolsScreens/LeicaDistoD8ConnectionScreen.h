#pragma once
// Screen 176 "DIsto D8 Connection": the laser distance meter's claim on the Bluetooth link and
// its distances. The model's worker reads the meter; a reading reaches the screen as a posted
// refresh of the current screen, so the worker never holds a screen. "Get Distance" asks the
// worker for its next reading and waits for it, at most the meter's time-out, before showing the
// distance. The distance label stays empty until a reading comes while the screen is up: the
// model's 0 before one is no distance, and a reading of an earlier visit is no measurement of
// this one.

#include <cstdint>

#include "GuiKit/Commands/CGUICommand.h"
#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/Instruments/LeicaDistoD8ConnectionModel.h"

class CGUIObject;
class CKP4LabelControl;

class LeicaDistoD8ConnectionScreen : public BaseScreenWithModel<SCREEN_MODEL::LeicaDistoD8ConnectionModel> {
 public:
  static constexpr int kScreenId = 176;
  static constexpr int kBluetoothScreenId = 264;

  // Refreshes the current screen when it is this one; does nothing otherwise (GUI thread).
  class RefreshCommand : public CGUICommand {
   public:
    void Do() override;
  };

  explicit LeicaDistoD8ConnectionScreen(const ScreenCreateArgs& args);
  ~LeicaDistoD8ConnectionScreen() override;

  // The model's new-reading notification (worker thread): posts a RefreshCommand, so the worker
  // never holds a screen.
  static void PostRefresh();

  void Refresh() override;
  CGUIObject* GetBluetoothButton() const { return bluetooth_; }
  CGUIObject* GetDistanceButton() const { return getDistance_; }
  CKP4LabelControl* GetDistanceLabel() const { return distance_; }

 private:
  void UpdateGetDistanceState();
  void OnGetDistance();
  void UpdateDistanceText();

  CGUIObject* bluetooth_ = nullptr;
  CGUIObject* getDistance_ = nullptr;
  CKP4LabelControl* distance_ = nullptr;
  // The model's reading and lapse counts as the screen was built: the label shows a distance once
  // a reading came or a "Get Distance" went unanswered (then the distance it had) since.
  std::uint64_t readingsBefore_ = 0;
  std::uint64_t lapsesBefore_ = 0;
};
