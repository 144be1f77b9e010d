#pragma once
// The tutorial slide shows: 24 general pages (417 ...) and 13 guidance pages (99 ...), each one
// picture with fixed neighbours, and the sample page 416 of the label with inline icons. Every
// page is one row of the table; "Back" always slides backwards, "Next" as its row says.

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

class CKP4TutorialPageScreen : public CKP4BaseTutorialScreen {
 public:
  CKP4TutorialPageScreen(const ScreenCreateArgs& args, const TutorialPage& page);
  ~CKP4TutorialPageScreen() override;
};

class CKP4FirstTutorialScreen : public CKP4BaseTutorialScreen {
 public:
  explicit CKP4FirstTutorialScreen(const ScreenCreateArgs& args);
  ~CKP4FirstTutorialScreen() override;

  CKP4LabelWithIconsControl* GetSample() const { return sample_; }

 private:
  CKP4LabelWithIconsControl* sample_ = nullptr;
};
