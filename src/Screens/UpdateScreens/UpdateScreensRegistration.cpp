// The update screens' registrations, one per id, and the states the screen gallery draws.

#include <new>

#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/UpdateScreens/CKP4ApplicationChoosing.h"
#include "Screens/UpdateScreens/CKP4ConfigureUpdateScreen.h"
#include "Screens/UpdateScreens/CKP4UpdateNowScreen.h"
#include "Screens/UpdateScreens/CKP4VersionsScreen.h"
#include "Screens/UpdateScreens/ReleaseNotesScreen.h"
#include "Screens/UpdateScreens/UpdateScreenIds.h"
#include "Screens/UpdateScreens/UpdateScreensRegistration.h"

namespace {

// A screen that cannot be allocated gives no screen: the registry then notes that its creator
// made none. A constructor that throws still reaches the registry's report.
template <class T>
CKP4BaseScreen* CreateUpdateScreen(ScreenCreateArgs& args) {
  return new (std::nothrow) T(args);
}

struct Entry {
  int id;
  const wchar_t* title;
  ScreenCreator creator;
};

bool RegisterAll() {
  const Entry entries[] = {
      {UpdateScreenIds::kUpdateNow, L"Update Software Now", &CreateUpdateScreen<CKP4UpdateNowScreen>},
      {UpdateScreenIds::kVersions, L"Versions", &CreateUpdateScreen<CKP4VersionsScreen>},
      {UpdateScreenIds::kReleaseNotes, L"Release Notes", &CreateUpdateScreen<ReleaseNotesScreen>},
      {UpdateScreenIds::kApplicationChoosing, L"Update Settings", &CreateUpdateScreen<CKP4ApplicationChoosing>},
      {UpdateScreenIds::kConfigureUpdate, L"Update Settings", &CreateUpdateScreen<CKP4ConfigureUpdateScreen>},
  };
  bool all = true;
  for (const Entry& entry : entries) all = RegisterScreen(entry.id, entry.title, entry.creator, 8, 0) && all;
  return all;
}

const bool registered = RegisterAll();

}  // namespace

bool UpdateScreensRegistered() { return registered; }
