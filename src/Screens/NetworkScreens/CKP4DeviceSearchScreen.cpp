#include "Screens/NetworkScreens/CKP4DeviceSearchScreen.h"

#include "Commands/CommandWithHandler.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/ValueButtons.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Utils/Text/TextConversion.h"

using namespace NetworkScreens;

namespace {

CGUICommandPtr Run(std::function<void()> work) { return CGUICommandPtr(new Commands::CommandWithHandler(std::move(work))); }

}  // namespace

CKP4DeviceSearchScreen::CKP4DeviceSearchScreen(const ScreenCreateArgs& args, const wchar_t* context, Search search,
                                               bool onGuiThread)
    : CKP4BaseScreen(args), context_(context), search_(search), onGuiThread_(onGuiThread) {
  list_ = AddPickList(*builder, layout, [this](std::size_t row) { Pick(row); });
  builder->PushColumnWidth(layout.GetButtonWidthOneThird());
  builder->AddCommandButton(ScreenBases::Text(L"Search", context_), Run([this] { StartSearch(); }));
  builder->AddCommandButton(ScreenBases::Text(L"Previous", context_), Run([this] { ShowPreviousPage(); }));
  builder->AddCommandButton(ScreenBases::Text(L"Next", context_), Run([this] { ShowNextPage(); }));
  builder->GetGrid().Arrange();
  waiting_.Add(*this);
  ShowPage();
}

AutoTests::PropertyMap CKP4DeviceSearchScreen::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BaseScreen::GetAutoTestProperties();
  properties["ListState"] = Util::WideToUtf8(stateText_);
  properties["Waiting"] = waiting_.StateText();
  return properties;
}

void CKP4DeviceSearchScreen::StartSearch() {
  if (onGuiThread_) {
    ShowResult(search_());
    return;
  }
  const bool started = work_.Run([this, search = search_] {
    auto result = std::make_shared<SearchResult>(search());
    return [this, result] { ShowResult(std::move(*result)); };
  });
  if (!started) return;
  waiting_.Show(true);
  SetState(ScreenBases::Text(L"Searching...", context_).Text.ToWide());
}

void CKP4DeviceSearchScreen::ShowResult(SearchResult result) {
  waiting_.Show(false);
  if (!result.ok) {
    found_.clear();
    page_ = 0;
    ShowPage();
    SetState(ScreenBases::Text(L"The search could not run.", context_).Text.ToWide());
    return;
  }
  found_ = std::move(result.found);
  page_ = 0;
  ShowPage();
}

void CKP4DeviceSearchScreen::ShowNextPage() {
  if ((page_ + 1) * kPerPage >= found_.size()) return;
  ++page_;
  ShowPage();
}

void CKP4DeviceSearchScreen::ShowPreviousPage() {
  if (page_ == 0) return;
  --page_;
  ShowPage();
}

void CKP4DeviceSearchScreen::ShowPage() {
  for (std::size_t i = 0; i < list_.rows.size(); ++i) {
    const std::size_t index = page_ * kPerPage + i;
    const bool used = index < found_.size();
    CKP4ValueButtonControl* button = list_.rows[i];
    button->SetInvisible(!used);
    // Names from the air are data: set as they stand, never looked up or formatted.
    button->SetCaption(eC_String(used ? found_[index].name : std::wstring()));
    button->SetAutoTestId(used ? Util::WideToUtf8(found_[index].name) : "FoundRow" + std::to_string(i));
    button->SetValueText(eC_String(used ? found_[index].detail : std::wstring()));
  }
  const std::size_t pages = found_.empty() ? 1 : (found_.size() + kPerPage - 1) / kPerPage;
  SetState(ScreenBases::Text(L"Found", context_).Text.ToWide() + L": " + std::to_wstring(found_.size()) +
           L"  " + std::to_wstring(page_ + 1) + L"/" + std::to_wstring(pages));
  InvalidateArea();
}

void CKP4DeviceSearchScreen::Pick(std::size_t row) {
  const std::size_t index = page_ * kPerPage + row;
  if (row >= list_.rows.size() || index >= found_.size()) return;
  Choose(found_[index]);
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::BackScreenCommand()));
}

void CKP4DeviceSearchScreen::SetState(const std::wstring& text) {
  stateText_ = text;
  list_.SetState(text);
}
