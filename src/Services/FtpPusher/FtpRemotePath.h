#pragma once
// The address of an upload, built from checked parts only: a host that is an IPv4 address or a
// plain host name, a port in range, and folder and file names that cannot step out of the login's
// folder or end a command line ("..", CR, LF and other control bytes are refused). Each part is
// URL-escaped, so a name cannot change what the address means.

#include <string>
#include <vector>

#include "Services/FtpPusher/FtpServerSettings.h"

namespace YQService {

// A folder or file name that may stand in an address and in a rename command.
bool IsSafeRemoteName(const std::string& name);
bool IsSafeHost(const std::string& host);
// A user name or password that cannot end the command line it travels in (no CR, LF, NUL).
bool IsSafeLogin(const std::string& text);

// The folder's components ("/" or "\" separated, empty parts dropped); false when one is refused.
bool SplitRemoteFolder(const std::string& folder, std::vector<std::string>& out);

// "ftp://host:port/<folder>/<file>" with every component escaped; empty when a part is refused.
std::string BuildUploadUrl(const FtpServerSettings& settings, const std::string& fileName);

// The name a file is sent under until it is complete.
std::string TemporaryRemoteName(const std::string& fileName);

}  // namespace YQService
