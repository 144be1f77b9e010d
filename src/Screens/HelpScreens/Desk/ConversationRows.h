#pragma once
// What the conversation screens show of a message, without a window: which list a message
// belongs to, its icon, its colour, and the text View shows.

#include <string>

#include "Enumerations/StyleEnumerations.h"
#include "HelpDesk/help_desk_records/HelpDeskServiceClasses.h"

namespace HelpScreens {

// The technical conversation (384) or the private channel to the maker (385).
enum class Channel { kTechnical, kMaker };

constexpr ImageResource_t kImageCustomer = IMG_CONTROLS_SUPPORT_TRANSPARENT;  // transparent
constexpr ImageResource_t kImageSupport = IMG_CONTROLS_SUPPORT_INCOMING;      // incoming
constexpr ImageResource_t kImageUpdate = IMG_CONTROLS_SUPPORT_UPDATE;
constexpr ImageResource_t kImageCommunitySend = IMG_CONTROLS_SUPPORT_COMMUNITY_SEND;
constexpr ImageResource_t kImageCommunityReceive = IMG_CONTROLS_SUPPORT_COMMUNITY_RECEIVE;
constexpr ImageResource_t kImageHealthReport = IMG_CONTROLS_SUPPORT_HEALTH_REPORT;

bool BelongsTo(const NSHelpDeskServiceClasses::CMessage& message, Channel channel);
int MessageImage(const NSHelpDeskServiceClasses::CMessage& message, Channel channel);
bool IsUnread(const NSHelpDeskServiceClasses::CMessage& message);
// The text and, on the technical channel when the author's last name is known, the author line.
std::string ViewText(const NSHelpDeskServiceClasses::CMessage& message, Channel channel);

}  // namespace HelpScreens
