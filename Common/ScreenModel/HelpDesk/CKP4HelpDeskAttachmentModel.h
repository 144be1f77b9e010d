#pragma once
// The attachment screens' model: the kind of file to list, the files the help-desk client found
// (event 31), the files the user attached to the message being written, and whether the screen
// has shown the latest state. Events arrive on the client's worker under the model's lock; the
// screens read and write the members under the same lock (the animation step only by trying).

#include "HelpDesk/help_desk_records/HelpDeskServiceClasses.h"
#include "ScreenModel/Modules/CSynchModuleScreenModel.h"

#include <vector>

class ModuleEventEmitter;

namespace SCREEN_MODEL {

class CKP4HelpDeskAttachmentModel : public CSynchModuleScreenModel {
 public:
  // No handled event yet: a code the screen ignores.
  static constexpr int kNoEventYet = 0;

  // Listens to the given help-desk client; null: no events.
  explicit CKP4HelpDeskAttachmentModel(ModuleEventEmitter* client);
  // Over the program's client (the module manager's).
  CKP4HelpDeskAttachmentModel();
  // Leaves the client's listener set: after it no event reaches the model.
  ~CKP4HelpDeskAttachmentModel() override;
  CKP4HelpDeskAttachmentModel(const CKP4HelpDeskAttachmentModel&) = delete;
  CKP4HelpDeskAttachmentModel& operator=(const CKP4HelpDeskAttachmentModel&) = delete;

  void doOnModuleEvent(const IModuleEvent& event) override;

  // Attach appends the record unless its path is attached already; detach removes the record of
  // that path. isRead is cleared only when the list changed.
  void SetAttached(const NSHelpDeskServiceClasses::CAttachment& attachment, bool attach);
  void ClearAttached();
  // The attached files of one kind; all of them, whatever kind the screen lists now.
  int CountAttachments(NSHelpDeskServiceClasses::AttachmentType kind) const;
  // The lists themselves, for the caller to read or change in place.
  std::vector<NSHelpDeskServiceClasses::CAttachment>& GetAvailableList() { return availableAttachments; }
  std::vector<NSHelpDeskServiceClasses::CAttachment>& GetAttachedList() { return attachedAttachments; }
  // Empties the choice of the message being written (its text gone, the choice goes with it).
  void ClearSelected() { ClearAttached(); }
  // Leaves the current client and listens to another (null: none), as the screen model does.
  void ListenTo(ModuleEventEmitter* client);

  NSHelpDeskServiceClasses::AttachmentType attachmentKind = NSHelpDeskServiceClasses::kUserImage;
  std::vector<NSHelpDeskServiceClasses::CAttachment> availableAttachments;
  std::vector<NSHelpDeskServiceClasses::CAttachment> attachedAttachments;
  int lastEventCode = kNoEventYet;
  bool isBusy = false;
  bool isRead = false;

 private:
  ModuleEventEmitter* client_;
};

}  // namespace SCREEN_MODEL
