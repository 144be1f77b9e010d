#pragma once
// Screen 200: a new map made ready for a localization. Besides the map's name it asks for the
// name of a new local system and the kind of localization; "Create" makes the map, stores the
// local system as the selected favourite with a neutral script (every localization parameter
// zero), names the first two layers "Controls" (in the local system) and "Survey", and opens the
// map. A failed create opens the map that was current before again and says so; an error on the
// way is traced and what was done stays.

#include <string>

#include "MapAccess/LayerObject.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4MapsScreateForLocalizationScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 200;
  explicit CKP4MapsScreateForLocalizationScreen(const ScreenCreateArgs& args);
  void DoInitialize(CKP4BaseScreenDtoPtr dto) override { CKP4BaseScreen::DoInitialize(dto); }

  // The script of a new local system: WGS-84 to "Local engineering grid", all parameters zero.
  static std::wstring BuildLocalGridScript();
  // The layer renamed and written; with assign it first takes the selected favourite's system.
  static bool NameLayerAndAssignSystem(_MapAnticorruptionLayer_::LayerObject& layer, const std::wstring& name,
                                       bool assign);
  // True when the map was made and the map screen asked for.
  static bool CreateMapForLocalization();
};
