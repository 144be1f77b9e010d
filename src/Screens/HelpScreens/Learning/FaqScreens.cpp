#include "Screens/HelpScreens/Learning/FaqScreens.h"

#include <cstdio>

#include "Controls/Labels/CKP4LabelControl.h"
#include "GuiKit/Controls/CGUIText.h"
#include "Localization/Translate.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Shoot/ShootStates.h"

namespace {

const bool registered[] = {RegisterScreen(FaqAnswerScreen::kScreenId, L"Answer", &CreateScreen<FaqAnswerScreen>, 8, 0),
                           RegisterScreen(FaqQuestionsScreen::kScreenId, L"Subject", &CreateScreen<FaqQuestionsScreen>, 8, 0)};

// The gallery opens the answer screen as a pick of the first question would.
const bool answerArranged = ShootStates::RegisterArrange(FaqAnswerScreen::kScreenId, [] {
  const Localization::TranslatedText first = Localization::Translate(eC_String(L"QA01"), eC_String(L"Subject"));
  SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::FaqAnswerModel>()->SetContent(first.Hint.ToWide(), L"Answer");
});

// The kit breaks lines only at line breaks: the answer is broken between words to the label's
// width here, keeping the breaks it has.
std::wstring WrapToWidth(const std::wstring& text, FontResource_t font, float width) {
  std::wstring wrapped;
  std::wstring line;
  std::wstring word;
  const auto fits = [&](const std::wstring& candidate) {
    return MeasureText(eC_String(candidate), font).first <= width;
  };
  const auto flushWord = [&] {
    if (word.empty()) return;
    const std::wstring joined = line.empty() ? word : line + L" " + word;
    if (line.empty() || fits(joined)) {
      line = joined;
    } else {
      wrapped += line + L"\n";
      line = word;
    }
    word.clear();
  };
  for (const wchar_t c : text) {
    if (c == L' ') {
      flushWord();
    } else if (c == L'\n') {
      flushWord();
      wrapped += line + L"\n";
      line.clear();
    } else {
      word += c;
    }
  }
  flushWord();
  return wrapped + line;
}

}  // namespace

FaqQuestionsScreen::FaqQuestionsScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  helpers_ = std::make_unique<FaqQuestionsHelpers>(*builder, GetStyle(),
                                                   [](const std::wstring&) { return std::wstring(L"Answer"); });
  bottomLine = BottomLineButtons::MakeBackApply();
  // The texts live in the language files only, so a change of language shows at the next visit.
  for (int n = 1; n <= kQuestionCount; ++n) {
    wchar_t key[8];
    std::swprintf(key, 8, L"QA%02d", n);
    helpers_->AddQuestion(Localization::Translate(eC_String(key), eC_String(L"Subject")));
  }
  helpers_->CreatePanel();
  builder->GetGrid().Arrange();
}

FaqQuestionsScreen::~FaqQuestionsScreen() = default;

FaqAnswerScreen::FaqAnswerScreen(const ScreenCreateArgs& args) : BaseScreenWithModel(args) {
  bottomLine = BottomLineButtons::MakeBackApply();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  float bottom = 0;
  if (CKP4ScreenManager* manager = CKP4ScreenManager::Instance()) bottom = manager->GetBottomLineHeight();
  builder->PushRowHeight(GetHeight() - bottom - builder->GetGrid().area.y1);
  // The answer comes from the language file already translated: shown as it is, only wrapped.
  answer_ = builder->AddLabel(Localization::TranslatedText(eC_String()));
  TextStyleValues style = answer_->GetStoredTextStyle();
  style.SetVerAlignment(0);
  style.SetFont(kAnswerFont);
  answer_->SetTextStyle(style);
  answer_->GetLabel()->SetMultiLine(true);
  answer_->SetTextAndHint(
      eC_String(WrapToWidth(GetModel().bodyText, FontResource_t{kAnswerFont}, answer_->GetWidth())),
      eC_String());
  answer_->SetFocussable(true);
  answer_->SetClickThrough(false);
  builder->GetGrid().Arrange();
}

FaqAnswerScreen::~FaqAnswerScreen() = default;

eC_String FaqAnswerScreen::GetTitle() const { return eC_String(GetModel().titleText); }

bool FaqScreensRegistered() { return registered[0] && registered[1] && answerArranged; }
