#pragma once
// The tutorial slide shows: 24 general pages (417 ...) and 13 guidance pages (99 ...), each one
// picture with fixed neighbours, and the sample page 416 of the label with inline icons. Every
// page is a class of its own over one row of the table (in the same order); "Back" always slides
// backwards, "Next" as its row says.

#include <vector>

#include "Screens/HelpScreens/Tutorial/CKP4BaseTutorialScreen.h"

class CKP4LabelWithIconsControl;

struct TutorialPage {
  int screenId;
  const wchar_t* title;
  int imageId;
  // 0: no usable "Back" (the button is hidden).
  int backId;
  int nextId;
  int nextMode;
};

namespace TutorialPages {

constexpr int kHome = 168;
constexpr int kSample = 416;
constexpr int kFirstGeneral = 417;
constexpr int kFirstGuidance = 99;

// General pages 1..24, then guidance pages 0..12.
const std::vector<TutorialPage>& All();
// Null for an id that is not a page of the table.
const TutorialPage* Find(int screenId);

}  // namespace TutorialPages

// One class per page, named after its place in its show; each takes its picture and neighbours
// from the page's row of the table.
#define YQ_TUTORIAL_PAGE(Name)                   \
  class Name : public CKP4BaseTutorialScreen {   \
   public:                                       \
    explicit Name(const ScreenCreateArgs& args); \
    ~Name() override;                            \
  };
#define YQ_TUTORIAL_PAGES(X)                                                                                  \
  X(CKP4Tutorial_01_Screen) X(CKP4Tutorial_02_Screen) X(CKP4Tutorial_03_Screen) X(CKP4Tutorial_04_Screen)     \
  X(CKP4Tutorial_05_Screen) X(CKP4Tutorial_06_Screen) X(CKP4Tutorial_07_Screen) X(CKP4Tutorial_08_Screen)     \
  X(CKP4Tutorial_09_Screen) X(CKP4Tutorial_10_Screen) X(CKP4Tutorial_11_Screen) X(CKP4Tutorial_12_Screen)     \
  X(CKP4Tutorial_13_Screen) X(CKP4Tutorial_14_Screen) X(CKP4Tutorial_15_Screen) X(CKP4Tutorial_16_Screen)     \
  X(CKP4Tutorial_17_Screen) X(CKP4Tutorial_18_Screen) X(CKP4Tutorial_19_Screen) X(CKP4Tutorial_20_Screen)     \
  X(CKP4Tutorial_21_Screen) X(CKP4Tutorial_22_Screen) X(CKP4Tutorial_23_Screen) X(CKP4Tutorial_24_Screen)     \
  X(CKP4GuidanceTutorial_00_Screen) X(CKP4GuidanceTutorial_01_Screen) X(CKP4GuidanceTutorial_02_Screen)       \
  X(CKP4GuidanceTutorial_03_Screen) X(CKP4GuidanceTutorial_04_Screen) X(CKP4GuidanceTutorial_05_Screen)       \
  X(CKP4GuidanceTutorial_06_Screen) X(CKP4GuidanceTutorial_07_Screen) X(CKP4GuidanceTutorial_08_Screen)       \
  X(CKP4GuidanceTutorial_09_Screen) X(CKP4GuidanceTutorial_10_Screen) X(CKP4GuidanceTutorial_11_Screen)       \
  X(CKP4GuidanceTutorial_12_Screen)

YQ_TUTORIAL_PAGES(YQ_TUTORIAL_PAGE)

class CKP4FirstTutorialScreen : public CKP4BaseTutorialScreen {
 public:
  explicit CKP4FirstTutorialScreen(const ScreenCreateArgs& args);
  ~CKP4FirstTutorialScreen() override;

  CKP4LabelWithIconsControl* GetSample() const { return sample_; }

 private:
  CKP4LabelWithIconsControl* sample_ = nullptr;
};
