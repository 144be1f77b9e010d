#pragma once
// The base of the three offset kind screens (212, 213, 216): rows P1 and P2 that open the action
// screen to measure the point, the kind's parameter rows, the computed P3 and "Create", which
// finishes the running offset survey so that it stores P3. Everything shown is read back from the
// running offset task, so a screen rebuilt on each visit shows what was measured before.
//
// The survey manager tells of a stopped measurement on its own thread; the screen only posts a
// kit command then, and that command refreshes the rows on the GUI thread, unless the screen is
// gone by then.

#include <map>
#include <memory>
#include <string>

#include "Screens/Bases/BaseCoGoScreen.h"

namespace Settings {
class ICustomProperty;
}

class BaseOffsetSurveyScreen : public BaseCoGoScreen {
 public:
  static constexpr int kSetupScreenId = 215;
  static constexpr int kActionScreenId = 2;

  explicit BaseOffsetSurveyScreen(const ScreenCreateArgs& args);
  ~BaseOffsetSurveyScreen() override;

  // With create, stores P3 first; a failed store returns false. The preview follows.
  bool Calculate(MapControl::MapSelection& selection, bool& showOnMap, bool create) override;
  bool CalculatePreview(MapControl::MapSelection& selection) override { return FillPreview(selection); }
  void OnActivate() override;
  void OnDeactivate() override;

  // Makes the type current in the task and opens the action screen; nothing without a task.
  static void MeasurePoint(int type);
  // Any thread: posts the refresh.
  void OnSurveyStopped();
  void RefreshInputPoint(int type);
  void RefreshResult();

  CKP4MultiValueButton* GetInputButton(int type) const { return type == 1 ? p1_ : type == 2 ? p2_ : nullptr; }
  CKP4MultiValueButton* GetResultButton() const { return p3_; }
  // "<title>_<title>_<caption>": the name of the kind screen's run-time parameter setting (the
  // caption translated in the kind's context unless told otherwise).
  std::string ParameterName(const wchar_t* caption, bool translateCaption = true) const;
  // The id of the setting made for the parameter; empty before.
  std::string ParameterSettingId(const wchar_t* caption) const;

 protected:
  void AddInputPointRow(int type);
  // The kind's translation context, the chart and the rows P1 and P2: the start every kind shares.
  void AddChartAndInputRows(const wchar_t* kindContext, ImageResource_t chart);
  void AddResultRow();
  // A run-time setting over the property, one per screen, parameter and language; its id.
  std::string CreateOffsetParameterSetting(const char* prototype, const wchar_t* caption,
                                           Settings::ICustomProperty* property, bool translateCaption = true);
  // The parameter row of the kind's caption (its own translation context).
  CKP4MultiValueButton* AddParameterRow(const char* prototype, const wchar_t* caption,
                                        Settings::ICustomProperty* property);
  // P1, P2, P3 and what the kind draws with them into the map's selection.
  virtual void PreviewPoints(const CoordPoint& p1, const CoordPoint& p2, const CoordPoint& p3,
                             MapControl::MapSelection& selection) = 0;
  bool FillPreview(MapControl::MapSelection& selection);
  // The kind's captions are translated in its own context, the point rows in "Offset Survey".
  eC_String kindContext_;

 private:
  void InputTexts(int type, std::wstring texts[3]) const;
  // The offset points are WGS-84 positions, formatted in the survey layer's system; "---" when
  // the conversion fails.
  void FormatOffsetPoint(const CoordPoint& point, std::wstring texts[3]) const;
  CGUICommandPtr BackToSetup() const;

  CKP4MultiValueButton* p1_ = nullptr;
  CKP4MultiValueButton* p2_ = nullptr;
  CKP4MultiValueButton* p3_ = nullptr;
  // Dropped with the screen: a refresh posted before runs no more.
  std::map<std::wstring, std::string> parameterSettings_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
