// Receive Data writes no value and shows no message: the TCP server's "Command Mode" chosen in
// its editor stays, with or without a server password (the server itself refuses to listen
// without one).

#include "Screens/ReceiverSettingsScreens/CKP4ReceiveDataScreen.h"
#include "Screens/ReceiverSettingsScreens/tests/ReceiverScreensFixture.h"

namespace {

using CKP4ReceiveDataScreenTest = ReceiverScreensTest;
using namespace ReceiverSettings;

constexpr const char* kPassword = "Stng/Communication/NetworkServices/tcp_server/settings/Password";

}  // namespace

TEST_F(CKP4ReceiveDataScreenTest, CommandModeStaysAsChosenAndNoMessageIsShown) {
  for (const wchar_t* password : {L"", L"s3cret"}) {
    SCOPED_TRACE(password[0] ? "with a password" : "without a password");
    Write(kPassword, password);
    Write(kReceiveFormatIds[kReceiveTcpServer], L"None");
    Reopen(CKP4ReceiveDataScreen::kScreenId);
    auto* screen = dynamic_cast<CKP4ReceiveDataScreen*>(Current());
    ASSERT_NE(screen, nullptr);
    TapOn(screen->GetSourceButton(kReceiveTcpServer)->GetCaptionButton());
    ChooseCase(L"Command Mode");
    ASSERT_EQ(CurrentId(), CKP4ReceiveDataScreen::kScreenId);
    RunUntilIdle();
    EXPECT_EQ(Value(kReceiveFormatIds[kReceiveTcpServer]), L"Command Mode");
    EXPECT_FALSE(MessageShown());
    EXPECT_FALSE(Enabled(kReceiveFormatIds[kReceiveRadio])) << "the TCP server is the chosen source";
    EXPECT_TRUE(Enabled(kReceiveFormatIds[kReceiveTcpServer]));
  }
}
