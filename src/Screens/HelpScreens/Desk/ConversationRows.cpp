/*
 * Sorts a help-desk message into a channel by its type string and works out its icon, unread mark
 * and View text from the message alone, keeping no state that changes between calls.
 */
#include "Screens/HelpScreens/Desk/ConversationRows.h"

#include <map>

namespace HelpScreens {

namespace {

bool IsMakerType(const std::string& type) { return type == "ToKelvo" || type == "FromKelvo"; }

}  // namespace

// "ToKelvo" gives true == true for kMaker and true == false for kTechnical. An empty or unknown
// type falls to the technical channel, so a message belongs to exactly one of the two.
bool BelongsTo(const NSHelpDeskServiceClasses::CMessage& message, Channel channel) {
  return IsMakerType(message.type) == (channel == Channel::kMaker);
}

int MessageImage(const NSHelpDeskServiceClasses::CMessage& message, Channel channel) {
  if (channel == Channel::kMaker) return message.type == "FromKelvo" ? kImageSupport : kImageCustomer;
  static const std::map<std::string, int> images = {
      {"Customer", kImageCustomer},           {"Support", kImageSupport},
      {"System Record", kImageUpdate},        {"Update", kImageUpdate},
      {"CommunitySend", kImageCommunitySend}, {"CommunityReceive", kImageCommunityReceive},
      {"HealthReport", kImageHealthReport}};
  const auto found = images.find(message.type);
  return found == images.end() ? kImageUpdate : found->second;
}

// The match is exact: an empty value or "no" counts as read.
bool IsUnread(const NSHelpDeskServiceClasses::CMessage& message) { return message.isRead == "No"; }

std::string ViewText(const NSHelpDeskServiceClasses::CMessage& message, Channel channel) {
  std::string text = message.text;
  if (channel == Channel::kTechnical && !message.userLastName.empty()) {
    text += "\n\nAuthor: ";
    if (!message.userFirstName.empty()) text += message.userFirstName + " ";
    text += message.userLastName;
  }
  return text;
}

}  // namespace HelpScreens
