#include "Screens/UpdateScreens/ReleaseNotesScreen.h"

#include "Commands/DelegatedCommand.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "ScreenFramework/Manager/BottomLineRecords.h"
#include "ScreenModel/Holders/FaqAnswerModel.h"
#include "ScreenModels/ProgramModel.h"
#include "Screens/UpdateScreens/UpdateScreenIds.h"
#include "Screens/UpdateScreens/UpdateScreenTexts.h"

namespace {

// The answer screen reads its texts from the program's FAQ answer model.
void ShowOnAnswerScreen(const std::wstring& title, const std::wstring& body) {
  SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::FaqAnswerModel>()->SetContent(body, title);
}

ReleaseNotesScreen::AnswerSink& Sink() {
  static ReleaseNotesScreen::AnswerSink sink = &ShowOnAnswerScreen;
  return sink;
}

}  // namespace

const std::vector<std::wstring>& ReleaseNotesScreen::Keys() {
  static const std::vector<std::wstring> keys = {L"RN01.10", L"RN01.20", L"RN01.30", L"RN01.40", L"RN01.50",
                                                 L"RN01.60", L"RN01.70", L"RN01.80", L"RN01.90", L"RN01.100"};
  return keys;
}

void ReleaseNotesScreen::SetAnswerSink(AnswerSink sink) { Sink() = sink ? std::move(sink) : AnswerSink(&ShowOnAnswerScreen); }

ReleaseNotesScreen::ReleaseNotesScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine = BottomLineRecords::MakeBackApply();
  AddReleaseNotes();
  GridLayout& grid = builder->GetGrid();
  builder->PushRowHeight(layout.GetButtonHeight());
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  // Two columns, read row by row: the order of the keys.
  for (std::size_t index = 0; index < notes_.size(); ++index) {
    if (index > 0 && index % 2 == 0) grid.NextRow();
    const CGUICommandPtr pick(new Commands::ObsoleteDelegatedCommand([this, index] { Pick(index); }));
    buttons_.push_back(builder->AddCommandButton(Localization::TranslatedText(eC_String(notes_[index].text)), pick));
  }
  grid.Arrange();
}

void ReleaseNotesScreen::AddReleaseNotes() {
  for (const std::wstring& key : Keys()) {
    const Localization::TranslatedText entry = UpdateScreenTexts::CaptionWithHint(key.c_str(), L"Release Notes");
    notes_.push_back({entry.Text.ToWide(), entry.Hint.ToWide()});
  }
}

void ReleaseNotesScreen::Pick(std::size_t index) {
  if (index >= notes_.size()) return;
  if (Sink()) Sink()(ReleaseTitle(notes_[index].text), notes_[index].hint);
  CGUICommandHandler::Instance().AddCommand(
      CGUICommandPtr(new Commands::SwitchToScreen(UpdateScreenIds::kAnswer, nullptr, 1)));
}
