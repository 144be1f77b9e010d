#include "Screens/UpdateScreens/ReleaseNotesScreen.h"

#include "Controls/BottomLine/BottomLineButtons.h"
#include "Screens/Bases/FaqQuestionsHelpers.h"
#include "Screens/UpdateScreens/UpdateScreenTexts.h"

const std::vector<std::wstring>& ReleaseNotesScreen::Keys() {
  static const std::vector<std::wstring> keys = {L"RN01.10", L"RN01.20", L"RN01.30", L"RN01.40", L"RN01.50",
                                                 L"RN01.60", L"RN01.70", L"RN01.80", L"RN01.90", L"RN01.100"};
  return keys;
}

ReleaseNotesScreen::ReleaseNotesScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  list_ = std::make_unique<FaqQuestionsHelpers>(*builder, GetStyle(), &ReleaseTitle);
  bottomLine = BottomLineButtons::MakeBackApply();
  AddReleaseNotes();
  list_->CreatePanel();
  builder->GetGrid().Arrange();
}

ReleaseNotesScreen::~ReleaseNotesScreen() = default;

void ReleaseNotesScreen::AddReleaseNotes() {
  for (const std::wstring& key : Keys())
    list_->AddQuestion(UpdateScreenTexts::CaptionWithHint(key.c_str(), L"Release Notes"));
}
