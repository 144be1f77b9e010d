// Choosing the files of a new message: the kinds with their counts (383), the listed files with
// their marks, Attach and Detach and a vanished file (382), and Apply sending the message with
// its files to the simulator program.

#include <fstream>
#include <mutex>

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Generic/LogCapture.h"
#include "GuiKit/Controls/CGUIIconButton.h"
#include "LanguageFileFixture.h"
#include "Screens/HelpScreens/Desk/AttachmentScreens.h"
#include "Screens/HelpScreens/Desk/MessageCommands.h"
#include "Screens/HelpScreens/tests/HelpDeskWorld.h"

namespace {

namespace fs = std::filesystem;
using NSHelpDeskServiceClasses::CAttachment;
using Files = CKP4SupportQAAttachmentsScreen;
using Types = CKP4SupportQAAttachmentTypeSelectorScreen;

std::wstring Caption(const CKP4ButtonControl* button) { return button->GetCaption().ToWide(); }

class AttachmentScreensTest : public HelpDeskWorldTest {
 protected:
  // Two images and one recording in the media folder the client lists.
  void StartWithMedia() {
    StartService();
    fs::create_directories(dir_ / "media");
    for (const char* name : {"IMG_1.jpg", "IMG_2.jpg", "note.wav"}) std::ofstream(dir_ / "media" / name) << name;
    const fs::path media = dir_ / "media";
    client_->SetMediaFiles([media](NSHelpDeskServiceClasses::AttachmentType kind) {
      if (kind == NSHelpDeskServiceClasses::kUserAudio) return std::vector<std::string>{(media / "note.wav").string()};
      return std::vector<std::string>{(media / "IMG_1.jpg").string(), (media / "IMG_2.jpg").string()};
    });
  }
  std::string Media(const char* name) const { return (dir_ / "media" / name).string(); }
  Files* ShowFiles(NSHelpDeskServiceClasses::AttachmentType kind) {
    Run(CGUICommandPtr(new CSwitchToAttachmentsScreenCommand(Attachments(), kind, L"Images")));
    auto* files = dynamic_cast<Files*>(Current());
    if (files) Tick();  // 31: the list
    return files;
  }
  // The icon the row's first cell shows, as the panel draws it.
  int ImageOf(const Files& files, int row) {
    auto* item = dynamic_cast<CKP4ModelItemImage*>(files.GetRows().GetItem(row, 0));
    if (!item) return -1;
    CGUICompositeObject parent(window_, 0, 0, 24, 24, NO_HANDLE);
    auto* icon = dynamic_cast<CGUIIconButton*>(item->CreateControl(&parent, 0, 0, 24, 24));
    return icon ? static_cast<int>(icon->GetIconImage(1)) : -1;
  }
  void Attach(const std::string& path) {
    auto* command = new CAttachCommand(Attachments());
    command->SetText(path);
    Run(CGUICommandPtr(command));
  }
  void Detach(const std::string& path) {
    auto* command = new CDetachCommand(Attachments());
    command->SetText(path);
    Run(CGUICommandPtr(command));
  }
};

TEST_F(AttachmentScreensTest, TheKindButtonsCountTheChosenFilesOfEachKind) {
  Show(Types::kScreenId);
  auto* types = dynamic_cast<Types*>(Current());
  ASSERT_NE(types, nullptr);
  EXPECT_EQ(Caption(types->GetImagesButton()), L"Images");
  EXPECT_EQ(Caption(types->GetAudioButton()), L"Audio");

  CAttachment image, other, audio;
  image.path = "/m/1.jpg";
  other.path = "/m/2.jpg";
  audio.path = "/m/1.wav";
  audio.type = NSHelpDeskServiceClasses::kUserAudio;
  for (const CAttachment& file : {image, other, audio}) Attachments().SetAttached(file, true);
  Show(Types::kScreenId);
  types = dynamic_cast<Types*>(Current());
  ASSERT_NE(types, nullptr);
  EXPECT_EQ(Caption(types->GetImagesButton()), L"Images(2)");
  EXPECT_EQ(Caption(types->GetAudioButton()), L"Audio(1)");

  Run(types->GetAudioButton()->GetCommand());
  EXPECT_EQ(CurrentId(), Files::kScreenId);
  EXPECT_EQ(Attachments().attachmentKind, NSHelpDeskServiceClasses::kUserAudio);
}

// The captions and the file names are looked up in the language of the device: a kind's
// caption with its count as a whole, the buttons with their hints.
TEST_F(AttachmentScreensTest, CaptionsAndFileNamesAreLookedUpInTheLanguage) {
  using LocalizationTest::Entry;
  using LocalizationTest::Group;
  LocalizationTest::LanguageFolderFixture folder;
  ASSERT_TRUE(folder.Write("de-DE", Group("Attachments type", Entry("Images", "Bilder") + Entry("Images(1)", "Bilder(1)", "ein Bild")) +
                                        Group("Attachments", Entry("Attach", "Anhängen", "Die Datei anhängen") +
                                                                 Entry("IMG_2.jpg", "Zweites Bild"))));
  GetStringResourceProvider()->SetLanguage(L"de-DE");
  StartWithMedia();
  Show(Types::kScreenId);
  auto* types = dynamic_cast<Types*>(Current());
  ASSERT_NE(types, nullptr);
  EXPECT_EQ(Caption(types->GetImagesButton()), L"Bilder");
  CAttachment image;
  image.path = "/m/1.jpg";
  Attachments().SetAttached(image, true);
  Show(Types::kScreenId);
  types = dynamic_cast<Types*>(Current());
  ASSERT_NE(types, nullptr);
  EXPECT_EQ(Caption(types->GetImagesButton()), L"Bilder(1)");
  EXPECT_EQ(types->GetImagesButton()->GetHint().ToWide(), L"ein Bild");
  Attachments().SetAttached(image, false);

  Files* files = ShowFiles(NSHelpDeskServiceClasses::kUserImage);
  ASSERT_NE(files, nullptr);
  ASSERT_EQ(files->GetRows().GetNumberOfRows(), 2);
  EXPECT_EQ(CellText(files->GetRows(), 0, 1), L"IMG_1.jpg");
  EXPECT_EQ(CellText(files->GetRows(), 1, 1), L"Zweites Bild");
  EXPECT_EQ(Caption(files->GetAttachButton()), L"Anhängen");
  EXPECT_EQ(files->GetAttachButton()->GetHint().ToWide(), L"Die Datei anhängen");
  GetStringResourceProvider()->SetLanguage(L"en-US");
}

TEST_F(AttachmentScreensTest, AttachAndDetachMarkTheListedFilesOnceAndAVanishedFileIsRefused) {
  StartWithMedia();
  TestSupport::LogCapture log;
  Files* files = ShowFiles(NSHelpDeskServiceClasses::kUserImage);
  ASSERT_NE(files, nullptr);
  ASSERT_EQ(files->GetRows().GetNumberOfRows(), 2);
  EXPECT_NE(log.TextNow().find(L"--ReloadAvailableAttachments()-begin-\n"), std::wstring::npos)
      << "the reload is in the trace whatever the tick's own lines";
  EXPECT_EQ(CellText(files->GetRows(), 0, 1), L"IMG_1.jpg");
  EXPECT_EQ(ImageOf(*files, 0), 472);
  EXPECT_FALSE(files->GetAttachButton()->IsDisabled());

  Attach(Media("IMG_2.jpg"));
  Attach(Media("IMG_2.jpg"));  // already chosen: nothing changes
  ASSERT_EQ(Attachments().attachedAttachments.size(), 1u);
  Tick();  // the changed choice runs the last event again: the marks follow
  EXPECT_EQ(ImageOf(*files, 0), 472);
  EXPECT_EQ(ImageOf(*files, 1), 459);

  Detach(Media("IMG_1.jpg"));  // not chosen: nothing changes
  EXPECT_EQ(Attachments().attachedAttachments.size(), 1u);

  fs::remove(dir_ / "media" / "IMG_1.jpg");
  Attach(Media("IMG_1.jpg"));
  EXPECT_EQ(MessageText(), L"Can't attach  - file does not exist!");
  EXPECT_EQ(Attachments().attachedAttachments.size(), 1u);

  Detach(Media("IMG_2.jpg"));
  EXPECT_TRUE(Attachments().attachedAttachments.empty());
  Tick();
  EXPECT_EQ(ImageOf(*files, 1), 472);
}

TEST_F(AttachmentScreensTest, ApplySendsTheTypedMessageWithTheFilesOfBothKinds) {
  StartWithMedia();
  *Model().newMessageText = L"see the files";
  ASSERT_NE(ShowFiles(NSHelpDeskServiceClasses::kUserImage), nullptr);
  Attach(Media("IMG_1.jpg"));
  Files* audio = ShowFiles(NSHelpDeskServiceClasses::kUserAudio);
  ASSERT_NE(audio, nullptr);
  Attach(Media("note.wav"));
  ASSERT_EQ(Attachments().attachedAttachments.size(), 2u) << "images chosen earlier stay chosen";

  Run(Buttons().right.command);
  EXPECT_EQ(CurrentId(), 384);
  EXPECT_TRUE(Attachments().attachedAttachments.empty());
  client_->GetCommandHandler().WaitIdle();
  std::vector<std::string> sent;
  for (const std::string& line : Lines(Log()))
    if (line.rfind("CreateMessage\t", 0) == 0) sent.push_back(line);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find("text=see the files"), std::string::npos) << sent[0];
  EXPECT_NE(sent[0].find("attachments=2"), std::string::npos) << sent[0];
}

TEST_F(AttachmentScreensTest, TheKeyboardGoesStraightToTheKindsOnceFilesAreChosenAndCancelDropsThem) {
  auto* ok = new CCreateMessageWithAttachmentCommand(Model(), Attachments());
  CGUICommandPtr okCommand(ok);
  Run(okCommand);
  EXPECT_EQ(MessageText(), L"Attach files to this message?");
  Run(window_->GetFirstMessageBox().GetYesButton()->GetCommand());
  EXPECT_EQ(CurrentId(), Types::kScreenId);

  CAttachment image;
  image.path = "/m/1.jpg";
  Attachments().SetAttached(image, true);
  Show(168);
  window_->GetFirstMessageBox().SetInvisible(true);
  Run(okCommand);
  EXPECT_FALSE(MessageShown()) << "no second question";
  EXPECT_EQ(CurrentId(), Types::kScreenId);

  *Model().newMessageText = L"draft";
  Run(CGUICommandPtr(new CCreateMessageKeyboardBackScreenCommand(Model(), Attachments())));
  EXPECT_TRUE(Model().newMessageText->empty());
  EXPECT_EQ(Attachments().CountAttachments(NSHelpDeskServiceClasses::kUserImage), 0);
}

}  // namespace
