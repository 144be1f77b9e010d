#pragma once
// `yq-tool helpdesk <subcommand> --endpoint URL --data DIR [--machine-id ID] [--ca FILE]
// [--timeout S]`: the help-desk client driven from outside, its database "HelpDesk/HelpDesk.db3"
// in the data folder DIR.
//
//   conversations                the conversations: id, subject, stage
//   send TEXT [--attach FILE]... a message with its files; then the conversation is read and
//                                stored; prints the new message's id
//   delete ID                    the message deleted on the service (and then locally)
//   count-new                    the conversation refreshed, then the unread counts:
//                                all, from the help desk, other
//
// Exit 0 done, 1 refused or failed, 2 bad arguments.

#include "ToolGroup.h"

namespace YqTool {

extern const char* const kHelpDeskUsage;

int RunHelpDeskGroup(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace YqTool
