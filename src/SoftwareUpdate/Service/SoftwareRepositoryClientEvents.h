#pragma once
// What a download run tells the user interface through the core event hub, in this order:
// Start, then per application Start-application ... Finish-application (with Progress on every
// written block and Error once per error text), then Finish.

#include <cstdint>
#include <string>

namespace WQKP4 {
namespace SoftwareRepositoryClient {
namespace Events {
namespace Structs {

struct ApplicationUuid {
  std::wstring uuid;  // 36 characters, lower case
};
struct ProgressDownloadUpdate {
  double percent = 0.0;
  std::uint64_t downloaded = 0;
};
struct ErrorDownloadUpdate {
  std::string text;
};

}  // namespace Structs

struct StartDownloadUpdateEvent {};
struct StartApplicationDownloadUpdateEvent : Structs::ApplicationUuid {};
struct ProgressDownloadUpdateEvent : Structs::ProgressDownloadUpdate {};
struct ErrorDownloadUpdateEvent : Structs::ErrorDownloadUpdate {};
struct FinishApplicationDownloadUpdateEvent {};
struct FinishDownloadUpdateEvent {};

}  // namespace Events
}  // namespace SoftwareRepositoryClient
}  // namespace WQKP4
