#pragma once
// Screen 191 "Add Relative Point": while a polyline or polygon is drawn, its next vertex at an
// offset from a reference: the drawing's last vertex (the origin) or a point chosen in the points
// list. The offset is typed as north/east/up or as distance and angles; the model keeps the two in
// step. The position is computed when the screen is built (a typed value rebuilds it on return
// from the keyboard); "Create" adds it to the drawing.

#include <string>

#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/Points/KP4MapAddPointRelativeModel.h"
#include "Settings/Interfaces/IObserverHandler.h"

class CKP4ValueButtonControl;

class CKP4MapAddPointRelative : public BaseScreenWithModel<SCREEN_MODEL::KP4MapAddPointRelativeModel>,
                                public Settings::IObjectObserver {
 public:
  static constexpr int kScreenId = 191;
  static constexpr int kCodeScreenId = 31;
  static constexpr int kMapScreenId = 203;
  static constexpr const char* kRelativeToOrigin = "Stng/Maps/Draw/RelativeToOrigin";

  explicit CKP4MapAddPointRelative(const ScreenCreateArgs& args);
  ~CKP4MapAddPointRelative() override;
  // The flags are used by the construction only once per opening.
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  void OnChanged(Settings::ISettingObject* object) override;

  // The new vertex: the chosen reference with the offsets added in its own system.
  const CoordPoint& GetPosition() const { return position_; }
  CKP4ValueButtonControl* GetRelativeToButton() const { return relativeTo_; }
  const std::string& GetNameSetting() const { return nameSetting_; }
  bool IsDrawing() const { return drawing_; }

  // The point's name and its first coordinate record, with the record's own system as the keys
  // (a point without records keeps the position `out` had); false when the point cannot be read.
  static bool ReadReference(const GUID& pointId, SCREEN_MODEL::KP4MapAddPointRelativeModel::NamedPosition& out);
  // The reference moved by north, east and up metres in the reference's own system.
  static CoordPoint AddPlaneOffsets(const CoordPoint& reference, const CoordPoint& offsets);
  // What "Relative to" asks the points list for, as its command is made: the current map's
  // points, chosen back to this screen.
  static void RequestReferenceFromList();

 private:
  void TakeOverReference();
  CGUICommandPtr MakeSelectCommand();
  void ShowReference();

  bool drawing_ = false;
  std::string nameSetting_;
  std::string commentSetting_;
  CoordPoint position_;
  CKP4ValueButtonControl* relativeTo_ = nullptr;
};
