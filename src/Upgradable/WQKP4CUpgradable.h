#pragma once
// Components whose software can be replaced (board firmware, the operating-system image, the
// GeoData package, the program itself). The base runs the three phases of an upgrade under the
// component's own lock and keeps the current phase; the components supply the work.

#include <cstdint>
#include <string>
#include <utility>

#include "Utils/Generic/TSynch.h"
#include "Utils/Versions/CVersion.h"

// The application repository's record of the application a component would install (its stored
// versions and their files); the component interface only names it, so that this library does
// not depend on the repository.
namespace WQDom {
namespace DomainModelNS {
namespace ApplicationNS {
class Application;
}  // namespace ApplicationNS
}  // namespace DomainModelNS
}  // namespace WQDom

// Not found: the update is switched off or nothing is installed; the version is then -1.-1.-1.-1.
struct InstalledVersion {
  bool found = false;
  Util::CVersion version{-1, -1, -1, -1};
  // A version read with a part unset counts as nothing installed.
  static InstalledVersion Of(const Util::CVersion& read) {
    InstalledVersion installed;
    if (read.IsValid()) {
      installed.found = true;
      installed.version = read;
    }
    return installed;
  }
};

struct ExtraInfo {
  int flag = 0;
  std::wstring text1;
  std::wstring text2;
};

// Bytes an update needs where the component's contents go, and in the application repository
// for its package.
struct SizeRequired {
  std::uint64_t destinationSize = 0;
  std::uint64_t repositorySize = 0;
  SizeRequired() = default;
  SizeRequired(std::uint64_t destination, std::uint64_t repository)
      : destinationSize(destination), repositorySize(repository) {}
  bool operator==(const SizeRequired& other) const {
    return destinationSize == other.destinationSize && repositorySize == other.repositorySize;
  }
};

enum UpgradePhase { kNoUpgrade = 0, kPrepareStarted = 1, kRunStarted = 2, kFinishStarted = 3 };

class WQKP4IUpgradable {
 public:
  virtual ~WQKP4IUpgradable() = default;
  // The application identifier, GUID text of 36 characters.
  virtual const std::wstring& GetApplicationUuid() const = 0;
  virtual int UpgradePrepare() = 0;
  virtual int UpgradeRun() = 0;
  virtual int UpgradeFinish() = 0;
  virtual int ResetUpgradePhase() = 0;
  virtual int GetUpgradePhase() = 0;
  virtual int OnBeforePrepare() = 0;
  virtual int OnAfterFinish() = 0;
  // Destination size, then repository size.
  virtual SizeRequired GetRequiredSize(const WQDom::DomainModelNS::ApplicationNS::Application& application) = 0;
  // Asks IsUpdateEnabled() first.
  virtual InstalledVersion GetInstalledVersion() = 0;
  virtual bool IsUpdateEnabled() = 0;
  virtual ExtraInfo GetExtraInfo() = 0;
  virtual int DoPrepareUpgrade() = 0;
  virtual int DoUpgrade() = 0;
  virtual int DoPostUpgrade() = 0;
  virtual int ClearPreparedFile() = 0;
};

// The phases and the hooks are the base's own: no component replaces them.
class WQKP4CUpgradable : public virtual WQKP4IUpgradable, private Util::TSynch<WQKP4CUpgradable> {
 public:
  int UpgradePrepare() final;
  int UpgradeRun() final;
  int UpgradeFinish() final;
  int ResetUpgradePhase() final;
  int GetUpgradePhase() final;
  int OnBeforePrepare() final { return 0; }
  int OnAfterFinish() final { return 0; }

 private:
  int phase_ = kNoUpgrade;
};

// The sequence the software manager drives: prepare; run only when prepare answered 0; finish
// always, and the log ends with "done" in every case. The steps' answers are returned for the
// caller to judge.
struct UpgradeOutcome {
  int prepare = 0;
  int run = 0;
  int finish = 0;
  bool ran = false;
  bool Succeeded() const { return prepare == 0 && ran && run == 0 && finish == 0; }
};
UpgradeOutcome RunUpgradeSequence(WQKP4IUpgradable& component);
