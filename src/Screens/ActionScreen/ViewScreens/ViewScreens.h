#pragma once
// The small menu screens beside the action screen: 441 "View Data" (data views, photos, voice
// records), 443 "View Photo" (a picture area with browsing buttons), 445 "View" (what the
// action screen's map panel shows) and 221 "Position Quality Indices" (two statistic pictures).
// None has a model; several buttons stand without a command and do nothing, as on the device.

#include <string>

#include "GUILIANI_Ex/Resources/ResourceRefs.h"
#include "GuiKit/Object/CGUICompositeObject.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"

namespace ActionScreen {

class CKP4ViewDataScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 441;
  explicit CKP4ViewDataScreen(const ScreenCreateArgs& args);
  eC_String GetTitle() const override;
};

class CKP4ViewPhotosScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 443;
  // The sample place name the screen shows as its title.
  static constexpr const wchar_t* kSampleTitle = L"Budapest, Parliament";
  explicit CKP4ViewPhotosScreen(const ScreenCreateArgs& args);
  eC_String GetTitle() const override { return title_; }

 private:
  eC_String title_;
};

class CKP4ViewScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 445;
  struct Box {
    const wchar_t* caption;
    const char* setting;
  };
  // Left then right box of each of the six rows.
  static const Box kBoxes[12];
  explicit CKP4ViewScreen(const ScreenCreateArgs& args);
  eC_String GetTitle() const override;
};

class CKP4PositionQualityIndicesScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 221;

  // A fixed statistic picture, kept loaded while the graph lives.
  class StatisticGraph : public CGUICompositeObject {
   public:
    // maxHeight: the room for the graph, the picture shrunk in proportion where it is taller.
    explicit StatisticGraph(CGUICompositeObject* parent, eC_Value maxHeight = 1e6f);

   private:
    ImageResourceRef claim_;
  };

  explicit CKP4PositionQualityIndicesScreen(const ScreenCreateArgs& args);
  eC_String GetTitle() const override;
  StatisticGraph* GetUpper() const { return upper_; }
  StatisticGraph* GetLower() const { return lower_; }

 private:
  StatisticGraph* upper_ = nullptr;
  StatisticGraph* lower_ = nullptr;
};

bool ViewScreensRegistered();

}  // namespace ActionScreen
