// The checks of typed network values, as a table of what is taken and what is refused; the
// screens' list binding with no control.

#include <gtest/gtest.h>

#include "ScreenFramework/Binders/ModelItemValueObserver.h"
#include "Screens/NetworkScreens/EntryChecks.h"
#include "Screens/NetworkScreens/NetworkServiceRows.h"

using namespace NetworkScreens;

// Each typed text goes through CheckEntry with its entry kind; an empty message back means the
// text was taken, and that is compared with the table's flag. Two smaller cases pin the masking of
// secrets and a binding call that gets no control to bind.
TEST(EntryChecksTest, TakesWhatTheServicesTakeAndRefusesTheRest) {
  struct Case {
    EntryKind kind;
    std::wstring text;
    bool taken;
  };
  // Ports are tried on both sides of each edge: 1 and 65535 pass, 0 and 65536 do not, and
  // 99999999999 is too big for 32 bits. An empty user is taken, while an empty port, mount point
  // or address is refused.
  const Case cases[] = {
      {EntryKind::Port, L"1", true},          {EntryKind::Port, L"65535", true},
      {EntryKind::Port, L"0", false},         {EntryKind::Port, L"65536", false},
      {EntryKind::Port, L"", false},          {EntryKind::Port, L"-1", false},       {EntryKind::Port, L"+2101", true},
      {EntryKind::Port, L"99999999999", false},
      {EntryKind::MountPoint, L"MOUNT", true}, {EntryKind::MountPoint, L"", false},
      {EntryKind::MountPoint, L"/", false},   {EntryKind::MountPoint, L"A/B", false},
      {EntryKind::MountPoint, L"A B", false}, {EntryKind::MountPoint, L"A\rB", false},
      {EntryKind::MountPoint, std::wstring(101, L'M'), false},
      {EntryKind::CasterUser, L"user", true}, {EntryKind::CasterUser, L"", true},
      {EntryKind::CasterUser, L"us:er", false}, {EntryKind::CasterUser, L"us er", false},
      {EntryKind::ServerPassword, L"srcpass", true}, {EntryKind::ServerPassword, L"a b", false},
      {EntryKind::BoardField, L"plain-1.2", true},
      {EntryKind::BoardField, L"a,b", false}, {EntryKind::BoardField, L"a;b", false},
      {EntryKind::BoardField, L"50%", false}, {EntryKind::BoardField, L"u@h", false},
      {EntryKind::BoardField, L"\"q\"", false}, {EntryKind::BoardField, L"a\x7f", false},
      {EntryKind::IpAddress, L"192.0.2.7", true}, {EntryKind::IpAddress, L"0.0.0.0", true},
      {EntryKind::IpAddress, L"255.255.255.256", false}, {EntryKind::IpAddress, L"1.2.3", false},
      {EntryKind::IpAddress, L"1.2.3.4.5", false}, {EntryKind::IpAddress, L"1.2.3.4:80", false},
      {EntryKind::IpAddress, L"1..3.4", false}, {EntryKind::IpAddress, L"", false},
      {EntryKind::IpAddress, L"1.2.3.0004", false},
      {EntryKind::None, L"any,thing", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    // The failure text narrows each wide character to one char, which holds because the table's
    // texts are ASCII.
    EXPECT_EQ(CheckEntry(c.kind, c.text).empty(), c.taken) << std::string(c.text.begin(), c.text.end());
  }
}

TEST(EntryChecksTest, SecretsShowTheirLengthOnly) {
  EXPECT_EQ(MaskSecret(L""), L"");
  // Four characters give four stars. In UTF-8 the same text takes five bytes, so a count of bytes
  // would show one star too many.
  EXPECT_EQ(MaskSecret(L"p\u00E4ss"), L"****");
}

TEST(ModelItemValueObserverTest, ANullControlBindsNothing) {
  int target = 7;
  AddModelItemValueObserver<int>(static_cast<CKP4PanelControl*>(nullptr), 0, &target, {});
  EXPECT_EQ(target, 7);
}
