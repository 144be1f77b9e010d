// The answer readers and the text functions, as tables.
#include "DeviceModel/GSM_Model/BaseGSMModel.h"
#include "DeviceModel/GSM_Model/GsmReplies.h"

#include <gtest/gtest.h>

namespace {

// "SIM PIN2" counts as 1 because the search for "SIM PIN" accepts any longer word that contains
// it.
TEST(GsmReplies, PinAndRegistrationAnswers) {
  const struct {
    const char* answer;
    int pin;
  } pins[] = {{"\r\n+CPIN: READY\r\n\r\nOK\r\n", 0}, {"+CPIN: SIM PIN2\r\nOK", 1}, {"+CPIN: SIM PUK\r\n", 2}, {"", 3}, {"ERROR", 3}};
  for (const auto& c : pins) EXPECT_EQ(c.pin, GsmReply::PinState(c.answer)) << c.answer;

  // "0,1" and "0,5" mark the limit of the plain form: only ",1" is recognised without padding, so
  // roaming in that form reads as 0.
  const struct {
    const char* answer;
    int state;
  } registrations[] = {
      {"+CREG: 000,001\r\nOK", 1}, {"+CREG: 0,1\r\nOK", 1},   {"+CREG: 000,002", 2}, {"+CREG: 000,003", 3},
      {"+CREG: 000,004", 4},       {"+CREG: 000,005", 5},     {"+CREG: 0,5\r\nOK", 0}, {"", 0},
  };
  for (const auto& c : registrations) EXPECT_EQ(c.state, GsmReply::Registration(c.answer)) << c.answer;
}

// Each row follows one answer through the whole chain, from parsed value to dBm to bars and
// display text.
TEST(GsmReplies, SignalLevels) {
  const struct {
    const char* answer;
    int value;
    int dbm;
    int bars;
    const wchar_t* text;
  } cases[] = {
      {"+CSQ: 99,99\r\nOK", 99, 999, 6, L"--"},    {"+CSQ: 0,0\r\nOK", 0, -113, 6, L"-113 dBm"},
      {"+CSQ: 31,0\r\nOK", 31, -51, 5, L"-51 dBm"}, {"+CSQ: 15,99", 15, -83, 2, L"-83 dBm"},
      {"+CSQ:,99", -1, 999, 6, L"--"},             {"+CSQ: 32,0", 32, 999, 6, L"--"},
      // A decimal read stops at the first character that is not a digit.
      {"+CSQ: 15x,99", 15, -83, 2, L"-83 dBm"},    {"+CSQ: 1 5,99", 1, -111, 0, L"-111 dBm"},
      {"+CSQ: -3,99", -3, 999, 6, L"--"},          {"+CSQ: x,99", 0, -113, 6, L"-113 dBm"},
  };
  for (const auto& c : cases) {
    // The parsed value, not the table's, is passed on, so a parsing error also shows up in the
    // later checks of the row.
    const int value = GsmReply::ParseCsqValue(c.answer);
    EXPECT_EQ(c.value, value) << c.answer;
    const int dbm = GsmReply::CsqToDbm(value);
    EXPECT_EQ(c.dbm, dbm) << c.answer;
    // Six bars stands for both 999 and -113, although -113 still has a text of its own.
    EXPECT_EQ(c.bars, BaseGSMModel::SignalBars(dbm)) << c.answer;
    EXPECT_EQ(c.text, BaseGSMModel::FormatSignalLevel(dbm)) << c.answer;
  }
  // The bar edges.
  const int edges[][2] = {{-112, 0}, {-103, 0}, {-102, 1}, {-93, 1}, {-92, 2}, {-73, 3}, {-72, 4}, {-63, 4}, {-62, 5}};
  // The pairs sit on both sides of a step: -103 is still 0 bars and -102 is already 1, and -63
  // gives 4 where -62 gives 5.
  for (const auto& e : edges) EXPECT_EQ(e[1], BaseGSMModel::SignalBars(e[0])) << e[0];
}

TEST(GsmReplies, QuotedAndIdentityTexts) {
  std::string text;
  EXPECT_TRUE(GsmReply::QuotedText("+COPS: 0,0,\"Vodafone DE\"\r\nOK", text));
  EXPECT_EQ("Vodafone DE", text);
  // A failed call leaves the previous result in the shared text, so the text is compared only
  // after calls that return true.
  EXPECT_FALSE(GsmReply::QuotedText("+COPS: 0\r\nOK", text));
  // Without a closing quote everything after the opening one is taken.
  EXPECT_TRUE(GsmReply::QuotedText("+CGMI: \"Telit", text));
  EXPECT_EQ("Telit", text);
  // The blank after the colon starts the identity, and the limit of 15 characters cuts it off
  // before the trailing blank and "OK".
  EXPECT_TRUE(GsmReply::IdentityText("+GSN: 356938035643809 \r\nOK", text));
  EXPECT_EQ("356938035643809", text);
  // Bare digits have neither a quote nor a blank to mark where the identity starts, so they are
  // refused.
  EXPECT_FALSE(GsmReply::IdentityText("356938035643809", text));
  EXPECT_EQ("--", GsmReply::PacketText("+CGPRS: 0\r\nOK", "--"));
  EXPECT_EQ("EDGE", GsmReply::PacketText("+MPDS: 2\r\nOK", "3G"));
  // 3 matches none of the searched digits, so the caller's fallback comes back.
  EXPECT_EQ("3G", GsmReply::PacketText("+MPDS: 3\r\nOK", "3G"));
}

TEST(GsmTexts, StateTextsAndValidation) {
  const wchar_t* pins[] = {L"READY", L"PIN CODE REQUIRED", L"PUK CODE REQUIRED", L"NOT INSTALLED", L"--"};
  // Indexes 0 to 3 are the results PinState can return; 4 and the -1 below check both sides of
  // that range.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(pins[i], BaseGSMModel::PinStateText(i));
  EXPECT_EQ(L"--", BaseGSMModel::PinStateText(-1));
  const wchar_t* registrations[] = {L"NOT REGISTERED", L"REGISTERED", L"REGISTRATION", L"REGISTRATION DENIED",
                                    L"UNKNOWN", L"REGISTERED, ROAMING", L"--"};
  // Registration returns 0 to 5, so index 6 checks the text for a value outside it.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(registrations[i], BaseGSMModel::RegistrationText(i));

  // IsQuotable judges only whether the text can stand between the quotes of a command, so empty,
  // short and non-numeric PINs pass.
  for (const wchar_t* good : {L"1234", L"12345678", L"", L"123", L"12a4"}) EXPECT_TRUE(BaseGSMModel::IsQuotable(good)) << good;
  for (const wchar_t* bad : {L"12\"4", L"1234\r", L"12\r\nATD1", L"12\x7f", L"12\u00e9"})
    EXPECT_FALSE(BaseGSMModel::IsQuotable(bad)) << bad;
  for (const wchar_t* good : {L"+491701234567", L"*99#", L"0"}) EXPECT_TRUE(BaseGSMModel::IsValidDialNumber(good)) << good;
  // This check is stricter than GsmModemModel::IsDialable, which accepts an empty number, blanks
  // and commas; the last entry fails with 33 digits.
  for (const wchar_t* bad : {L"", L"0170 123", L"0170;ATH", L"123\r\nATD", L"12,3", L"123456789012345678901234567890123"})
    EXPECT_FALSE(BaseGSMModel::IsValidDialNumber(bad)) << bad;
}

}  // namespace
