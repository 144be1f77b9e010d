#pragma once
// The repository's verdict on a firmware file a board is about to be given: the path must be the
// named file of the newest stored part of the application, and that part must verify at this
// moment (every file's MD5 and the part's signature).

#include <functional>
#include <string>

#include "SoftwareUpdate/Applications/ApplicationEnvironment.h"

namespace UpgradableApplications {

using StoredPartFileCheck = std::function<bool(const std::wstring& path)>;

// A refusal writes no line of its own; the board step it stops answers -1.
StoredPartFileCheck StoredPartFileVerifier(ApplicationEnvironment environment, const wchar_t* uuid,
                                           const wchar_t* fileName);

}  // namespace UpgradableApplications
