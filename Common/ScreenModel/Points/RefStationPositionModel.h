#pragma once
// The model behind the "Base Position" screen of the fixed-base survey: where the reference
// station stands (typed in, picked from the map's points, or to be averaged) as one record that
// Apply hands to the handler the opening command installed (the fixed-base model's
// SetBasePosition).

#include <boost/function.hpp>

#include "ScreenModel/Core/BaseScreenModel.h"
#include "ScreenModel/Points/PositionWithSystem.h"
#include "Utils/Text/Guid.h"

namespace SCREEN_MODEL {

struct BasePositionInfo {
  // 0 none, 1 from the list of points, 2 typed in, 3 calculated.
  int source = 0;
  int averageCount = 0;
  PositionWithSystem position;
};

class RefStationPositionModel : public BaseScreenModel {
 public:
  using BaseStationPosition = BasePositionInfo;
  using ApplyHandler = boost::function<void(BaseStationPosition&)>;

  RefStationPositionModel();
  ~RefStationPositionModel() override;

  // Reads the source and, for a calculated position, the average count; calls the handler (which
  // stays installed); never fails.
  bool Apply() override;

  // "FromList" 1, "TypeIN" 2, "Calculate" 3, any other text 0.
  static int ReadPositionSource();
  static int ReadAverageCount();

  int GetPositionSource() const { return info_.source; }
  void SetPositionSource(int source) { info_.source = source; }
  void SetAverageCount(int count) { info_.averageCount = count; }
  // The position the fixed-base screen hands over or the enter-position screen applies.
  void OnPositionEntered(const EnteredPosition& position) { info_.position = position; }
  void SetPosition(const PositionWithSystem& position) { OnPositionEntered(position); }
  // The point's chosen coordinate converted into the record's system. A nil id, an unreadable
  // point or a failed conversion leaves the record and sets the error text.
  void SetPositionFromList(const GUID& pointId);
  void SetApplyHandler(const ApplyHandler& handler) { handler_ = handler; }
  const BasePositionInfo& GetInfo() const { return info_; }
  // The screen shows a refusal once.
  void ClearErrorText() { SetErrorText(std::string()); }

 private:
  std::string Translated(const char* text) const;

  BasePositionInfo info_;
  ApplyHandler handler_;
};

}  // namespace SCREEN_MODEL
