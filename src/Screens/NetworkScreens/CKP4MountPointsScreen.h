#pragma once
// The mount points of the NTRIP caster entered on 296: "Get Mount Points" asks the caster at the
// entered address for its source table off the GUI thread, the streams are listed ten to a
// page, and a pick writes the client's mount point (pending, like every edit of 296) and goes
// back. A request still running when the screen is left is cancelled and waited for.

#include <memory>
#include <string>

#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Screens/NetworkScreens/NetworkServiceRows.h"
#include "Screens/NetworkScreens/PickListLayout.h"
#include "Screens/NetworkScreens/SourceTableFetch.h"
#include "Screens/NetworkScreens/WaitIndicator.h"

class CKP4ButtonControl;
class CKP4LabelControl;
class CKP4ValueButtonControl;

class CKP4MountPointsScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = NetworkScreens::kMountPointsScreenId;
  static constexpr const char* kMountPointId = "Stng/Vrs/NetworkServices/ntrip_client/settings/Mountpoint";

  explicit CKP4MountPointsScreen(const ScreenCreateArgs& args);
  ~CKP4MountPointsScreen() override;

  // Leaving the list cancels a request still running.
  void OnDeactivate() override;
  // The base properties, "ListState" (the state line as shown) and "Waiting" (on while the
  // request runs).
  AutoTests::PropertyMap GetAutoTestProperties() const override;

  void StartFetch();
  void CancelFetch();
  bool IsFetching() const { return fetch_.IsRunning(); }
  void ShowNextPage();
  void ShowPreviousPage();
  // Writes the mount point of the row on the current page and goes back.
  void Pick(std::size_t row);

  const std::wstring& GetStateText() const { return stateText_; }
  const NetworkScreens::MountPointPages& GetPages() const { return pages_; }
  CKP4ValueButtonControl* GetRowButton(std::size_t row) const { return list_.rows.at(row); }
  NetworkScreens::WaitIndicator& GetWaitIndicator() { return waiting_; }
  // The state line; its texts are the caller's (data or translated).
  void SetState(const std::wstring& text);

  // Where requests run (tests); null: the long-task queue.
  static void SetFetchRunner(NetworkScreens::SourceTableFetch::Runner runner);

 private:
  void ShowResult(NetworkScreens::FetchResult result);
  void ShowPage();

  NetworkScreens::SourceTableFetch fetch_;
  // Results reach the screen through the GUI queue; a result queued for a screen that is gone
  // finds this expired.
  std::shared_ptr<CKP4MountPointsScreen*> self_;
  NetworkScreens::MountPointPages pages_;
  std::wstring stateText_;
  NetworkScreens::PickList list_;
  NetworkScreens::WaitIndicator waiting_;
};
