#pragma once
// The model behind the "Enter Position" screen: three typed coordinates in a given coordinate
// system. Apply writes them back into their temporary settings and hands the position with its
// system to the opener's handler, once.

#include <string>

#include <boost/function.hpp>
#include <boost/uuid/uuid.hpp>

#include "ScreenModel/Core/BaseScreenModel.h"
#include "ScreenModel/Points/PositionWithSystem.h"
#include "Settings/Objects/TModelProperty.h"

namespace SCREEN_MODEL {

class EnterPositionModel : public BaseScreenModel {
 public:
  using ApplyHandler = boost::function<void(const PositionWithSystem&)>;

  EnterPositionModel() = default;

  void OnScreenDeactivated() override { applied_ = 0; }
  bool Apply() override;

  // A position with a NaN value leaves the three values; the system is taken in every case.
  void SetPosition(const PositionWithSystem& position);
  void LoadFromSettings();
  // The setting's text as a uuid; nil when it is not one.
  static boost::uuids::uuid ReadUuidSetting(const std::string& settingId);
  // 0 unknown, 1 ECEF, 2 geodetic, 3 grid, 4 local: the screen chooses its labels by it.
  int GetCoordinateSystemType() const;
  std::wstring GetCoordinateSystemName() const;
  // A captureless lambda fills one byte of boost::function's small buffer; copying the function
  // copies the whole buffer, and gcc's -O3 reports the unwritten bytes as uninitialized.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
  void SetApplyHandler(const ApplyHandler& handler) { handler_ = handler; }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
  bool HasApplyHandler() const { return static_cast<bool>(handler_); }
  bool IsApplied() const { return applied_ != 0; }
  const boost::uuids::uuid& GetCoordinateSystemId() const { return system_; }

  Settings::TModelProperty<double> first;
  Settings::TModelProperty<double> second;
  Settings::TModelProperty<double> third;

  const std::string firstSetting = "Stng/Temporary/MapDraw/Point/PositionInType/Latitude";
  const std::string secondSetting = "Stng/Temporary/MapDraw/Point/PositionInType/Longitude";
  const std::string thirdSetting = "Stng/Temporary/MapDraw/Point/PositionInType/Altitude";
  const std::string systemSetting = "Stng/Temporary/MapDraw/Point/PositionInType/CS";

 private:
  int applied_ = 0;
  ApplyHandler handler_;
  boost::uuids::uuid system_{};
};

}  // namespace SCREEN_MODEL
