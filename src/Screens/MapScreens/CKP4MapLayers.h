#pragma once
// Screen 196, the layers of the current map: per layer its number and name, a "Show" box and
// "Edit". "Apply" writes each layer's visibility from its box; the checked layers are also the
// selection of "Delete points from selected layers" and of the localization, which needs exactly
// one geodetic and one local layer. A map with fewer than ten layers shows a row for each layer
// it has.

#include <array>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "Commands/SwitchToScreen.h"
#include "Controls/Basics/KP4Subject.h"
#include "MapAccess/LayerObject.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Utils/Text/Guid.h"

class CKP4ButtonControl;
class CKP4CheckBoxControl;

// The arguments of the switch to the edit layer screen.
class EditLayersArgs : public ScreenArgs {
 public:
  EditLayersArgs(const GUID& id, int position) : layerId(id), layerPosition(position) {}
  GUID layerId;
  int layerPosition;
};

class CKP4MapLayers : public CKP4BaseScreen, public KP4Observer {
 public:
  static constexpr int kScreenId = 196;
  static constexpr int kEditLayerScreenId = 87;
  static constexpr int kLocalizationScreenId = 179;
  static constexpr int kLayerCount = 10;
  static constexpr int kEditButtonWidth = 100;
  static constexpr int kSpacerWidth = 10;
  static constexpr int kCheckBoxWidth = 120;
  static constexpr int kGridLift = 10;

  struct LayerRow {
    int position = 0;
    CKP4CheckBoxControl* checkBox = nullptr;
    CGUICommandPtr editCommand;
    CKP4ButtonControl* editButton = nullptr;
  };

  // The switch to the localization: only with one geodetic and one local layer checked.
  class CCreateLocalizationCommand : public Commands::SwitchToScreen {
   public:
    explicit CCreateLocalizationCommand(CKP4MapLayers* screen);
    void Do() override;
    bool CanSwitch();
    bool PrepareModel();
    const GUID& GetWgs84LayerId() const { return wgs84Layer_; }
    const GUID& GetLocalLayerId() const { return localLayer_; }

   private:
    CKP4MapLayers* screen_;
    std::vector<_MapAnticorruptionLayer_::LayerObject> checked_;
    GUID wgs84Layer_{};
    GUID localLayer_{};
  };

  explicit CKP4MapLayers(const ScreenCreateArgs& args);
  ~CKP4MapLayers() override;

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  void CollectAutoTestObjects(AutoTests::AutoTestObjectMap& objects) override;
  // A box changed: the localize button follows the checked layers.
  void Update(CGUIObject* argument) override;

  const std::vector<LayerRow>& GetRows() const { return rows_; }
  CKP4ButtonControl* GetLocalizeButton() const { return localize_; }
  CKP4ButtonControl* GetDeleteButton() const { return delete_; }

  void ApplyVisibility();
  void DeleteSelectedLayerContents();
  // Fills the edit-layer model and the temporary style settings; throws when the layer or its
  // style cannot be read, so the switch does not happen.
  static void PrepareEditLayer(ScreenArgs* args);

  std::vector<GUID> CollectCheckedLayerIds() const;
  std::vector<_MapAnticorruptionLayer_::LayerObject> CollectCheckedLayers() const;
  // The geodetic and the local layer among exactly two checked ones; false otherwise.
  static bool FindLocalizationPair(const std::vector<_MapAnticorruptionLayer_::LayerObject>& checked, GUID& wgs84,
                                   GUID& local);

 private:
  void AddLayerRow(const _MapAnticorruptionLayer_::LayerObject& layer, LayerRow& row);

  boost::shared_ptr<std::vector<_MapAnticorruptionLayer_::LayerObject>> layers_;
  std::vector<LayerRow> rows_;
  CKP4ButtonControl* localize_ = nullptr;
  CKP4ButtonControl* delete_ = nullptr;
};
