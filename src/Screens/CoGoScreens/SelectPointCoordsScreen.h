#pragma once
// Screen 245, "Select Point Coords": the coordinates of one CoGo input point, taken from one of
// three sources (a point of the map's point list, a position typed in on "Enter Position", a
// position picked on the map screen) and shown in the target layer's system; "Apply" writes them
// into the input point's four settings, goes back to the task, which is built anew from them, and
// commits the settings transaction.
//
// The screen is built anew on every visit, also on each return from a source screen; what it
// shows lives in settings and in its model (SelectPointCoordsModel). A point row of a CoGo screen
// asks for a fresh start (the model's reinitialize): the first build after it starts from that row's point with no source
// chosen, the later ones only take the chosen source's position.

#include <memory>

#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "Screens/Bases/BaseCoGoScreen.h"
#include "Screens/Bases/SelectPointCoordsModel.h"

class CKP4LabelControl;
class CAbstractRadioButtonGroup;

class SelectPointCoordsScreen : public BaseScreenWithModel<SCREEN_MODEL::SelectPointCoordsModel> {
 public:
  static constexpr int kScreenId = 245;
  static constexpr int kPointsListScreenId = 5;
  static constexpr int kEnterPositionScreenId = 89;
  static constexpr int kMapScreenId = 203;

  // The current point being chosen (first, second, third coordinate and the system text).
  static const CoGoPointSettings& CurrentPoint();
  // Where the map screen leaves the position picked on it, and the position chosen in the list.
  static const CoGoPointSettings& MapPoint();
  static const CoGoPointSettings& ListPoint();
  // The enter-position screen's own four settings.
  static CoGoPointSettings TypedPoint();

  // The pre-switch step of a point row: the next build starts from the row's point.
  static void RequestFreshStart();

  explicit SelectPointCoordsScreen(const ScreenCreateArgs& args);
  ~SelectPointCoordsScreen() override;

  // The point chosen last in the points list (its surveyed record) into the current point; false,
  // and nothing changed, when none is chosen or it cannot be read.
  static bool TakeListChoice();
  // The current point into the CoGo input point of the last fresh start.
  static bool ApplySelection();
  // The source radio button at this index (0 list, 1 typed, 2 map, -1 none) was chosen: its last
  // position becomes the current point at once.
  void OnSourceChanged(int index);
  // "Type-in Position": the enter-position editors start from their settings, and the screen
  // opens after the present event.
  static void StartTypeIn();
  // "Pick From The Map": the map controller waits for a position.
  static void StartPickOnMap();
  // The current point in the target system, one line in the target system's format; empty when
  // it cannot be converted. A
  // converted point is also written into the enter-position settings, so that a type-in starts
  // from it in the target system.
  std::wstring FormatCurrentPoint() const;

  CKP4LabelControl* GetPointLabel() const { return pointLabel_; }
  CAbstractRadioButtonGroup* GetSourceGroup() const { return group_; }

 private:
  class SourceObserver;
  GUID TargetSystem() const;

  GUID layerCsId_{};
  CKP4LabelControl* pointLabel_ = nullptr;
  CAbstractRadioButtonGroup* group_ = nullptr;
  std::unique_ptr<SourceObserver> observer_;
};
