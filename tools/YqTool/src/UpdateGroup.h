#pragma once
// `yq-tool update <subcommand>`: the application repository and the package checks of the
// software update, over the device roots (YQ_NAND_ROOT, YQ_SDCARD_ROOT) and the template in the
// program folder (YQ_PROGRAM_DIR).
//
//   repo-init                         the repository start-up: "Application.db3" checked or made
//   repo-list                         uuid, name, version, availability of every stored part
//   md5 FILE                          the MD5 digest of the file
//   unzip ZIP DIR                     the package unpacked into the folder
//   sign-part KEY DIR UUID VERSION    writes "package.sig" into DIR with the PEM private key
//   verify-part DIR UUID VERSION [--key PUB]   checks DIR against its "package.sig"
//
// Exit 0 done, 1 refused or failed, 2 bad arguments.

#include "ToolGroup.h"

namespace YqTool {

extern const char* const kUpdateUsage;

int RunUpdateGroup(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace YqTool
