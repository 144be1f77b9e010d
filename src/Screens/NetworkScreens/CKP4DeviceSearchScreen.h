#pragma once
// A list of the networks or devices a radio finds: "Search" asks the radio off the GUI thread
// (or, where the radio's inquiry is a screen command, on it and waits for the answer), the finds
// are listed ten to a page, and a pick writes the chosen one into the settings of the
// screen that opened this one (pending, like every edit there) and goes back.

#include <string>
#include <vector>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Work/GuiBoundWork.h"
#include "Screens/NetworkScreens/PickListLayout.h"
#include "Screens/NetworkScreens/WaitIndicator.h"
#include "Screens/NetworkScreens/WirelessDevices.h"


class CKP4DeviceSearchScreen : public CKP4BaseScreen {
 public:
  static constexpr std::size_t kPerPage = NetworkScreens::PickList::kRows;

  // Runs off the GUI thread and may outlive the screen, so it is a free function.
  using Search = NetworkScreens::SearchResult (*)();

  // context: the screen's title, the translation context of its captions. onGuiThread: the
  // search runs in the tap's command and the screen shows its answer when it returns.
  CKP4DeviceSearchScreen(const ScreenCreateArgs& args, const wchar_t* context, Search search, bool onGuiThread = false);

  // The base properties, "ListState" (the state line as shown) and "Waiting" (on while the
  // search runs).
  AutoTests::PropertyMap GetAutoTestProperties() const override;

  void StartSearch();
  bool IsSearching() const { return work_.IsBusy(); }
  bool IsWaitShown() const { return waiting_.IsShown(); }
  void ShowNextPage();
  void ShowPreviousPage();
  void Pick(std::size_t row);
  const std::wstring& GetStateText() const { return stateText_; }
  const std::vector<NetworkScreens::FoundDevice>& GetFound() const { return found_; }

 protected:
  // On the GUI thread: the pending edits of the pick.
  virtual void Choose(const NetworkScreens::FoundDevice& found) const = 0;

 private:
  void ShowResult(NetworkScreens::SearchResult result);
  void ShowPage();
  void SetState(const std::wstring& text);

  const wchar_t* context_;
  const Search search_;
  const bool onGuiThread_;
  ScreenWork::GuiBoundWork work_;
  std::vector<NetworkScreens::FoundDevice> found_;
  std::size_t page_ = 0;
  std::wstring stateText_;
  NetworkScreens::PickList list_;
  NetworkScreens::WaitIndicator waiting_;
};
