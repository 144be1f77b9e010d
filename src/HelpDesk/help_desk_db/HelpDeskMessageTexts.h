/*
 * Keeps each column as a plain wide string, copied in by its setter and handed out by reference,
 * with no check or conversion on the way. The fields are public, so code may also write them
 * directly.
 */
#pragma once
// The nine text columns of a stored help-desk message, shared by the row class and the record.

#include <string>

namespace HelpDeskDB {

struct HelpDeskMessageTexts {
  const std::wstring& GetConversationID() const { return ConversationID; }
  const std::wstring& GetMessageID() const { return MessageID; }
  const std::wstring& GetCreateTs() const { return CreateTs; }
  const std::wstring& GetType() const { return Type; }
  const std::wstring& GetText() const { return Text; }
  const std::wstring& GetIsRead() const { return IsRead; }
  const std::wstring& GetUserID() const { return UserID; }
  const std::wstring& GetUserFirstName() const { return UserFirstName; }
  const std::wstring& GetUserLastName() const { return UserLastName; }
  void SetConversationID(const std::wstring& v) { ConversationID = v; }
  void SetMessageID(const std::wstring& v) { MessageID = v; }
  void SetCreateTs(const std::wstring& v) { CreateTs = v; }
  void SetType(const std::wstring& v) { Type = v; }
  void SetText(const std::wstring& v) { Text = v; }
  void SetIsRead(const std::wstring& v) { IsRead = v; }
  void SetUserID(const std::wstring& v) { UserID = v; }
  void SetUserFirstName(const std::wstring& v) { UserFirstName = v; }
  void SetUserLastName(const std::wstring& v) { UserLastName = v; }

  // In column order.
  std::wstring ConversationID;
  // Identifies the message: storing one whose id is already in the table rewrites that row instead
  // of adding a second.
  std::wstring MessageID;
  std::wstring CreateTs;
  std::wstring Type;
  std::wstring Text;
  // Yes or No as text, not a flag; an empty value still counts as unread.
  std::wstring IsRead;
  std::wstring UserID;
  std::wstring UserFirstName;
  std::wstring UserLastName;
};

}  // namespace HelpDeskDB
