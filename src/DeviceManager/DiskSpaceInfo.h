#pragma once
// Space of one volume: total bytes and bytes free to the caller, with their megabyte texts. A
// fresh record, and one whose last reading failed, holds "--", "--", -1 and -1: a failure never
// leaves figures of an earlier reading behind.

#include <cstdint>
#include <string>

struct DiskSpaceInfo {
  std::wstring totalText = L"--";
  std::wstring freeText = L"--";
  std::int64_t totalBytes = -1;
  std::int64_t freeBytes = -1;

  // Reads the volume that holds the folder (a device or host path); false on failure.
  static bool Read(DiskSpaceInfo& record, const std::wstring& folder);
  bool operator==(const DiskSpaceInfo& other) const {
    return totalText == other.totalText && freeText == other.freeText && totalBytes == other.totalBytes &&
           freeBytes == other.freeBytes;
  }
};
