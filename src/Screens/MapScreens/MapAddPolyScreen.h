#pragma once
// Screen 192: the polygon or polyline the map controller is drawing: its name and layer, the
// number the next vertex gets, and the drawing's actions (a vertex by absolute position or
// relative to a point, end as polygon or as polyline, cancel). Each action applies the model
// first, so the edited name reaches the drawing.

#include <string>

#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/Map/MapAddPolyModel.h"

class CKP4ButtonControl;

class MapAddPolyScreen : public BaseScreenWithModel<SCREEN_MODEL::MapAddPolyModel> {
 public:
  static constexpr int kScreenId = 192;

  // std::runtime_error("Invalid controller") when the map controller is not drawing afterwards.
  explicit MapAddPolyScreen(const ScreenCreateArgs& args);
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override { CKP4BaseScreen::DoInitialize(dto); }

  const std::string& GetNameSetting() const { return nameSetting_; }
  const std::wstring& GetPointOrderText() const { return pointOrder_; }
  CKP4ButtonControl* GetEndAsPolygonButton() const { return endAsPolygon_; }

 private:
  std::string nameSetting_;
  std::wstring pointOrder_;
  CKP4ButtonControl* endAsPolygon_ = nullptr;
};
