#pragma once
// The record through which the help-desk code reads and writes stored messages: storing one row
// per message id (the newer texts, the stored read state), loading by the service's message id,
// the unread counts, reading all messages and emptying the table.

#include "HelpDesk/help_desk_db/HelpDeskMessageRow.h"
#include "HelpDesk/help_desk_db/Record.h"
#include "HelpDesk/help_desk_records/HelpDeskServiceClasses.h"

#include <boost/ptr_container/ptr_vector.hpp>

#include <string>
#include <vector>

namespace WQDomHelpDesk {

class HelpDeskMessage : public CTemplRecord<HelpDeskDB::HelpDeskMessage>,
                        public virtual IRecord,
                        public HelpDeskDB::HelpDeskMessageTexts {
 public:
  HelpDeskMessage() = default;


  // 1 stored, 0 failed.
  int Store();
  // Always 1; the record is unchanged when no row has the id.
  int LoadByMessageID(const std::wstring& messageId);
  int LoadById(const std::wstring& id);
  // Always 0; count is 0 when not connected.
  int CountUnreadAll(int& count);
  int CountUnreadFromHelpDesk(int& count);
  int CountUnreadOther(int& count);
  // Appends every stored message behind those already in the list.
  void ReadAll(std::vector<NSHelpDeskServiceClasses::CMessage>& messages);
  // Empties the table and resets its id counter; always 0.
  int DeleteAll();

  void FillRow(HelpDeskDB::HelpDeskMessage* row) override;
  void FillFromRow(HelpDeskDB::HelpDeskMessage* row) override;

 private:
  typedef boost::ptr_vector<HelpDeskMessage> List;
  static void LoadList(List& list, Database* db, const std::wstring& sql);
  int Count(const std::wstring& sql);
};

}  // namespace WQDomHelpDesk
