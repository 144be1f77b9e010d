#include "Screens/NetworkScreens/EntryChecks.h"

#include <algorithm>

#include "Localization/Translate.h"
#include "NetworkServices/Manager/ReceiverClientCommands.h"
#include "NetworkServices/Ntrip/NtripSettings.h"
#include "Utils/Text/TextConversion.h"

namespace NetworkScreens {
namespace {

// A signed number field gives its sign as the first character.
bool IsPort(std::wstring text) {
  if (!text.empty() && text.front() == L'+') text.erase(0, 1);
  if (text.empty() || text.size() > 5) return false;
  for (wchar_t c : text)
    if (c < L'0' || c > L'9') return false;
  const int port = std::stoi(text);
  return port >= 1 && port <= 65535;
}

// The NTRIP check of the one field the row edits; the others hold harmless values.
bool PassesNtripCheck(EntryKind kind, const std::string& text) {
  Ntrip::NtripSettings settings;
  settings.mountPoint = "MOUNT";
  if (kind == EntryKind::MountPoint) settings.mountPoint = text;
  if (kind == EntryKind::CasterUser) settings.user = text;
  if (kind == EntryKind::ServerPassword) settings.password = text;
  return Ntrip::CheckSettings(settings, kind != EntryKind::ServerPassword) == Ntrip::NtripState::Init;
}

// Dotted decimal: four parts of one to three digits, each at most 255.
bool IsIpAddress(const std::wstring& text) {
  int parts = 0;
  std::size_t at = 0;
  while (at <= text.size()) {
    const std::size_t dot = std::min(text.find(L'.', at), text.size());
    const std::wstring part = text.substr(at, dot - at);
    if (part.empty() || part.size() > 3) return false;
    for (wchar_t c : part)
      if (c < L'0' || c > L'9') return false;
    if (std::stoi(part) > 255) return false;
    ++parts;
    at = dot + 1;
  }
  return parts == 4;
}

}  // namespace

std::wstring CheckEntry(EntryKind kind, const std::wstring& text) {
  const std::string utf8 = Util::WideToUtf8(text);
  switch (kind) {
    case EntryKind::None:
      return std::wstring();
    case EntryKind::Port:
      return IsPort(text) ? std::wstring() : L"The port must be a number from 1 to 65535";
    case EntryKind::MountPoint:
      // "/" alone asks for the source table instead of a stream.
      if (utf8.empty() || utf8.find('/') != std::string::npos || !PassesNtripCheck(kind, utf8))
        return L"A mount point must not be blank or hold \"/\", blanks or control characters";
      return std::wstring();
    case EntryKind::CasterUser:
      return PassesNtripCheck(kind, utf8) ? std::wstring()
                                          : L"A user name must not hold \":\", blanks or control characters";
    case EntryKind::ServerPassword:
      return PassesNtripCheck(kind, utf8) ? std::wstring()
                                          : L"The password must not hold blanks or control characters";
    case EntryKind::IpAddress:
      return IsIpAddress(text) ? std::wstring() : L"The address must be four numbers from 0 to 255 joined by points";
    case EntryKind::BoardField:
      return NetworkServices::IsBoardFieldSafe(utf8)
                 ? std::wstring()
                 : L"The receiver does not take , ; % @ quotes or control characters here";
  }
  return std::wstring();
}

void EntryValidation::FinalCheck(KP4Keyboard::CKP4TextBuffer& buffer) {
  // The value's fragments stand between the caption and the closing fragment.
  const std::size_t end = buffer.Count() >= 2 ? buffer.Count() - 1 : 0;
  const std::wstring message = CheckEntry(kind_, buffer.Join(1, end));
  if (message.empty()) return;
  buffer.valid = false;
  buffer.message = Localization::Translate(eC_String(message), eC_String(L"Network Services")).Text.ToWide();
}

}  // namespace NetworkScreens
