#include "Screens/HelpScreens/Tutorial/TutorialPages.h"
#include "Enumerations/StyleEnumerations.h"

#include "Commands/SwitchToScreen.h"
#include "Controls/Labels/CKP4LabelWithIconsControl.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"

namespace TutorialPages {

const std::vector<TutorialPage>& All() {
  using Commands::kBack;
  using Commands::kForward;
  static const std::vector<TutorialPage> pages = {
      {417, L"Tutorial 1", 1157, 0, 428, kForward},
      {428, L"Tutorial 2", 1168, 417, 434, kForward},
      {434, L"Tutorial 3", 1174, 428, 435, kForward},
      {435, L"Tutorial 4", 1175, 434, 436, kForward},
      {436, L"Tutorial 5", 1176, 435, 437, kForward},
      {437, L"Tutorial 6", 1177, 436, 438, kForward},
      {438, L"Tutorial 7", 1178, 437, 439, kForward},
      {439, L"Tutorial 8", 1179, 438, 440, kForward},
      {440, L"Tutorial 9", 1180, 439, 418, kForward},
      {418, L"Tutorial 10", 1158, 440, 419, kForward},
      {419, L"Tutorial 11", 1159, 418, 420, kForward},
      {420, L"Tutorial 12", 1160, 419, 421, kForward},
      {421, L"Tutorial 13", 1161, 420, 422, kForward},
      {422, L"Tutorial 14", 1162, 421, 423, kForward},
      {423, L"Tutorial 15", 1163, 422, 424, kForward},
      {424, L"Tutorial 16", 1164, 423, 425, kForward},
      {425, L"Tutorial 17", 1165, 424, 426, kForward},
      {426, L"Tutorial 18", 1166, 425, 427, kForward},
      {427, L"Tutorial 19", 1167, 426, 429, kForward},
      // The last five pages slide on as "Back" does.
      {429, L"Tutorial 20", 1169, 427, 430, kBack},
      {430, L"Tutorial 21", 1170, 429, 431, kBack},
      {431, L"Tutorial 22", 1171, 430, 432, kBack},
      {432, L"Tutorial 23", 1172, 431, 433, kBack},
      {433, L"Tutorial 24", 1173, 432, kHome, kBack},
      {99, L"Guidance Tutorial 0", 1181, 175, 100, kForward},
      {100, L"Guidance Tutorial 1", 1182, 99, 104, kForward},
      {104, L"Guidance Tutorial 2", 1186, 100, 105, kForward},
      {105, L"Guidance Tutorial 3", 1187, 104, 106, kForward},
      {106, L"Guidance Tutorial 4", 1188, 105, 107, kForward},
      {107, L"Guidance Tutorial 5", 1189, 106, 108, kForward},
      {108, L"Guidance Tutorial 6", 1190, 107, 109, kForward},
      {109, L"Guidance Tutorial 7", 1191, 108, 110, kForward},
      {110, L"Guidance Tutorial 8", 1192, 109, 111, kForward},
      {111, L"Guidance Tutorial 9", 1193, 110, 101, kForward},
      {101, L"Guidance Tutorial 10", 1183, 111, 102, kForward},
      {102, L"Guidance Tutorial 11", 1184, 101, 103, kForward},
      {103, L"Guidance Tutorial 12", 1185, 102, kHome, kForward},
  };
  return pages;
}

const TutorialPage* Find(int screenId) {
  for (const TutorialPage& page : All())
    if (page.screenId == screenId) return &page;
  return nullptr;
}

}  // namespace TutorialPages

namespace {

constexpr ImageResource_t kArrowIcon = IMG_CONTROLS_ARROWNEXTPAGE;
constexpr ImageResource_t kRadioSelectedIcon = IMG_CONTROLS_RADIOBUTTONSELECTED;
constexpr int kJustified = 3;

#define YQ_TUTORIAL_CREATOR(Name) &CreateScreen<Name>,

bool RegisterPages() {
  using Creator = CKP4BaseScreen* (*)(ScreenCreateArgs&);
  static const Creator creators[] = {YQ_TUTORIAL_PAGES(YQ_TUTORIAL_CREATOR)};
  static_assert(sizeof creators / sizeof creators[0] == 37, "a class for every row of the table");
  bool all = RegisterScreen(TutorialPages::kSample, L"Tutorial 0", &CreateScreen<CKP4FirstTutorialScreen>, 8, 0);
  const std::vector<TutorialPage>& pages = TutorialPages::All();
  for (std::size_t i = 0; i < pages.size() && i < 37; ++i)
    all = RegisterScreen(pages[i].screenId, pages[i].title, creators[i], 8, 0) && all;
  return all;
}

const bool registered = RegisterPages();

}  // namespace

// A page is made only under the id of its row.
#define YQ_TUTORIAL_DEFINITION(Name)                                     \
  Name::Name(const ScreenCreateArgs& args) : CKP4BaseTutorialScreen(args) { \
    const TutorialPage* page = TutorialPages::Find(args.screenId);       \
    if (!page) return;                                                   \
    if (page->backId == 0) {                                             \
      bottomLine.left.shown = false;                                     \
    } else {                                                             \
      bottomLine.left.SetSwitchToScreen(page->backId, Commands::kBack);  \
    }                                                                    \
    SetRightButtonSwitch(page->nextId, page->nextMode);                  \
    AddPageImage(page->imageId);                                         \
  }                                                                      \
  Name::~Name() = default;

YQ_TUTORIAL_PAGES(YQ_TUTORIAL_DEFINITION)

CKP4FirstTutorialScreen::CKP4FirstTutorialScreen(const ScreenCreateArgs& args) : CKP4BaseTutorialScreen(args) {
  bottomLine.left.SetSwitchToScreen(TutorialPages::kHome, Commands::kBack);
  bottomLine.right.SetSwitchToScreen(TutorialPages::kFirstGeneral, Commands::kForward);
  // A sample of the justified label: "$0" and "$1" stand for the two icons.
  sample_ = new CKP4LabelWithIconsControl(
      this, 100, 150, 600, 200,
      eC_String(L"qqqqqqqqqqqq wwwwwwwwwwwwwwwww eeeeeeeeeeeeeeeeeeeeeee rrrrrrrrrrrrrrr tttttttttttttttttttttttttttt "
                L"yyyyyyyyyyyyyyyyyyy uuuuuuuuuuuuuuuu iiiiiiiiiiiiiiii ooooooooooooooooooo pppppppppppppppppppppp $0 "
                L"aaaaaaaaa ssssssssss $1 ddddddddddddddddddddddddddd $0 fffffffffffffffff"),
      {kArrowIcon, kRadioSelectedIcon}, controlTemplates.GetLabelWithIcons(), kJustified,
      builder->GetIdGenerator().GetOrCreate(0));
  HideStatusBar();
  bottomLine.SetFirstOption(true);
  bottomLine.SetSecondOption(false);
}

CKP4FirstTutorialScreen::~CKP4FirstTutorialScreen() = default;

bool TutorialPagesRegistered() { return registered; }
