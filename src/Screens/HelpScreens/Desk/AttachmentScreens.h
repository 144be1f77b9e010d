#pragma once
// Choosing the files of a new help-desk message: "Attachments type" (383) offers images and
// audio with the number already chosen of each, "Attachments" (382) lists the stored files of
// one kind, attaches and detaches them, and its Apply sends the message with all chosen files.

#include <memory>
#include <string>

#include "Commands/BasicCommand.h"
#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/HelpDesk/CKP4HelpDeskAttachmentModel.h"

class CGUITableModel;
class CKP4ButtonControl;
class CKP4PanelControl;
class CKP4Waiting;

// A command of the attachment screens: it holds the attachment model it works on.
template <class Model>
class CCommandWithModel : public Commands::BasicCommand {
 public:
  explicit CCommandWithModel(Model& model) : model_(model) {}

 protected:
  Model& model_;
};

// Lists the files of its kind on 382.
class CSwitchToAttachmentsScreenCommand : public CCommandWithModel<SCREEN_MODEL::CKP4HelpDeskAttachmentModel> {
 public:
  CSwitchToAttachmentsScreenCommand(SCREEN_MODEL::CKP4HelpDeskAttachmentModel& model,
                                    NSHelpDeskServiceClasses::AttachmentType kind, const wchar_t* caption)
      : CCommandWithModel(model), kind_(kind), caption_(caption) {}
  void Execute() override;
  NSHelpDeskServiceClasses::AttachmentType GetKind() const { return kind_; }
  const wchar_t* GetKindCaption() const { return caption_; }

 private:
  NSHelpDeskServiceClasses::AttachmentType kind_;
  const wchar_t* caption_;
};

// The listed file of the path (its text, set from the selected row) joins the choice, if it
// still exists.
class CAttachCommand : public CCommandWithModel<SCREEN_MODEL::CKP4HelpDeskAttachmentModel> {
 public:
  using CCommandWithModel::CCommandWithModel;
  void Execute() override;
  void SetText(const std::string& path) { path_ = path; }
  const std::string& GetText() const { return path_; }

 private:
  std::string path_;
};

// The chosen file of the path leaves the choice.
class CDetachCommand : public CCommandWithModel<SCREEN_MODEL::CKP4HelpDeskAttachmentModel> {
 public:
  using CCommandWithModel::CCommandWithModel;
  void Execute() override;
  void SetText(const std::string& path) { path_ = path; }
  const std::string& GetText() const { return path_; }

 private:
  std::string path_;
};

class CKP4SupportQAAttachmentTypeSelectorScreen : public CKP4BaseScreen {
 public:
  static constexpr int kScreenId = 383;
  explicit CKP4SupportQAAttachmentTypeSelectorScreen(const ScreenCreateArgs& args);
  CKP4ButtonControl* GetImagesButton() const { return images_; }
  CKP4ButtonControl* GetAudioButton() const { return audio_; }

 private:
  CKP4ButtonControl* images_ = nullptr;
  CKP4ButtonControl* audio_ = nullptr;
};

class CKP4SupportQAAttachmentsScreen
    : public BaseScreenWithModel<SCREEN_MODEL::CKP4HelpDeskAttachmentModel, CKP4BaseScreen> {
 public:
  static constexpr int kScreenId = 382;
  static constexpr unsigned kPollPeriodMs = 1000;

  explicit CKP4SupportQAAttachmentsScreen(const ScreenCreateArgs& args);
  ~CKP4SupportQAAttachmentsScreen() override;

  void DoInitialize(CKP4BaseScreenDtoPtr dto) override;
  void DoAnimate(const eC_Value& tickFactor) override;

  // The selected row's file (its path), as Attach and Detach use it.
  void SelectFile(const std::string& path);
  // The rows from the model's lists; the model's lock is held or not needed.
  void ReloadAvailableAttachments();
  void UpdateAttachmentButtons();

  CKP4ButtonControl* GetAttachButton() const { return attach_; }
  CKP4ButtonControl* GetDetachButton() const { return detach_; }
  CKP4Waiting* GetWaiting() const { return waiting_; }
  const CGUITableModel& GetRows() const { return *rows_; }

 private:
  class SelectionObserver;

  std::unique_ptr<CGUITableModel> rows_;
  std::unique_ptr<SelectionObserver> selection_;
  CAttachCommand* attachCommand_ = nullptr;
  CDetachCommand* detachCommand_ = nullptr;
  CKP4ButtonControl* attach_ = nullptr;
  CKP4ButtonControl* detach_ = nullptr;
  CKP4PanelControl* list_ = nullptr;
  CKP4Waiting* waiting_ = nullptr;
};
