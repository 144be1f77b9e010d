#pragma once
// What the conversation screens show of a message, without a window: which list a message
// belongs to, its icon, its colour, and the text View shows.

#include <string>

#include "HelpDesk/help_desk_records/HelpDeskServiceClasses.h"

namespace HelpScreens {

// The technical conversation (384) or the private channel to the maker (385).
enum class Channel { kTechnical, kMaker };

constexpr int kImageCustomer = 472;  // transparent
constexpr int kImageSupport = 466;   // incoming
constexpr int kImageUpdate = 473;
constexpr int kImageCommunitySend = 461;
constexpr int kImageCommunityReceive = 460;
constexpr int kImageHealthReport = 463;

bool BelongsTo(const NSHelpDeskServiceClasses::CMessage& message, Channel channel);
int MessageImage(const NSHelpDeskServiceClasses::CMessage& message, Channel channel);
bool IsUnread(const NSHelpDeskServiceClasses::CMessage& message);
// The text and, on the technical channel when the author's last name is known, the author line.
std::string ViewText(const NSHelpDeskServiceClasses::CMessage& message, Channel channel);

}  // namespace HelpScreens
