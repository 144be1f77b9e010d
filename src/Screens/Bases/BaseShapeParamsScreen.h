#pragma once
// Base of the survey parameter screens: the rows that set what the next recorded object carries
// (name, layer, comment, feature code and symbol, five attribute rows) and the five favourite-code
// buttons, each a group of settings under "Stng/Common/Survey/FavouriteCodes/F<n>_". A short click
// on a favourite copies its code into the current code; holding it for three seconds stores the
// current code there. Every row is bound to a setting of the code model's current ids, so the
// screen holds no value; derived constructors call the row builders in their own order.

#include <array>
#include <string>
#include <vector>

#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/Codes/CodeModel.h"
#include "Screens/Bases/FavouritePress.h"
#include "Survey/SurveySetting.h"

class CKP4ButtonControl;
class CKP4LabelControl;

class BaseShapeParamsScreen : public BaseScreenWithModel<SCREEN_MODEL::CodeModel> {
 public:
  static constexpr int kActionScreenId = 2;
  static constexpr int kAttributesValuesScreenId = 11;
  static constexpr int kSelectCodeScreenId = 244;
  static constexpr unsigned kAnimationIntervalMs = 100;
  static constexpr std::int64_t kLongPressMs = 3000;
  static constexpr float kAttributeRowHeight = 33.0f;

  explicit BaseShapeParamsScreen(const ScreenCreateArgs& args);
  ~BaseShapeParamsScreen() override;

  // The code model names the settings of the survey type about to run.
  void LoadCodeModel() { LoadCodeModel(GetModel()); }
  static void LoadCodeModel(SCREEN_MODEL::CodeModel& model);
  void SetNextToActionScreen();
  void AdjustLayout();
  using TextOf = Localization::TranslatedText (*)(const wchar_t*);
  // The captions in the context `text` translates into (the shared one unless told).
  void AddNameLayerCommentControls(TextOf text = &SharedText);
  void AddCodeControls();
  // Rows kAttributeRowHeight high unless the screen gives its own height.
  void AddAttributeControls(float rowHeight = kAttributeRowHeight);
  void AddFavouriteCodeButtons();
  // The line that tells how a favourite is stored, untranslated, one row of its own.
  // sizedToText: the label as wide as its text (the Code screen), else the whole column.
  CKP4LabelControl* AddFavouritesHint(bool sizedToText = false);
  // Derived constructors that add the favourite buttons end with this.
  void StartLongPressTimer();

  void RefreshAttributeControls();
  void RefreshFavouriteCodeButtons();

  void OnFavouriteCodePressed(const std::string& slot);
  void OnFavouriteCodeClicked(const std::string& slot);
  void OnCodeClicked();
  void OnAttributeValueClicked(std::size_t index);
  // The long-press check, on each of the kit's animation ticks.
  void OnAnimationTick();
  void DoAnimate(const eC_Value& tickFactor) override;

  // True when the attribute's value is typed on the keyboard: nothing stored for it yet, or only
  // the value it already has; else the stored values are offered.
  static bool TypesOnKeyboard(const std::vector<std::wstring>& stored, const std::wstring& current);
  // The ids of the survey type about to run: the survey manager's record when there is one, else
  // the record of the type the settings name.
  static SURVEY::SurveySettingKeys CurrentSurveyKeys();
  // The favourite slot's ids ("F1_" .. "F5_").
  static CodeRecord FavouriteSlot(const std::string& slot);

  const std::vector<CKP4ButtonControl*>& GetAttributeNameButtons() const { return attributeNameButtons_; }
  const std::vector<CKP4ButtonControl*>& GetAttributeValueButtons() const { return attributeValueButtons_; }
  const std::vector<CKP4ButtonControl*>& GetFavouriteButtons() const { return favouriteButtons_; }
  const SurveyScreens::FavouritePress& GetFavouritePress() const { return press_; }

  // The shared rows' texts, translated in their common context.
  static Localization::TranslatedText SharedText(const wchar_t* text);

 private:
  SurveyScreens::FavouritePress press_{kLongPressMs};
  std::vector<CKP4ButtonControl*> attributeNameButtons_;
  std::vector<CKP4ButtonControl*> attributeValueButtons_;
  std::vector<CKP4ButtonControl*> favouriteButtons_;
};

namespace SurveyScreens {
extern const wchar_t* const kFavouritesHint;
// The favourite slots' short ids, left to right.
const std::array<const char*, 5>& FavouriteSlotIds();
// The values of the settings one record names into those another names.
void CopyCodeValues(const CodeRecord& from, const CodeRecord& to);
}  // namespace SurveyScreens
