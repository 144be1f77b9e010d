#include "Core/Media/UniqueFileNames.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cwctype>
#include <stdexcept>

#include "Core/Settings/SettingAccessors.h"
#include "Core/Storage/StorageFolders.h"
#include "Core/Time/ProgramTimeZone.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"

namespace {

constexpr int kLastCounter = 2147483645;
const char* const kNoUniqueName = "Can't get unique image file name";
constexpr std::size_t kPrefixLength = 3;

std::wstring Two(unsigned value) { return (value < 10 ? L"0" : L"") + std::to_wstring(value); }

// Creates the file only when no entry of that name exists; false when one does.
bool Reserve(const std::wstring& path) {
  const int fd = ::open(Util::ToHostPathUtf8(path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd >= 0) {
    ::close(fd);
    return true;
  }
  if (errno == EEXIST) return false;
  throw std::runtime_error(kNoUniqueName);
}

std::wstring FirstFreeName(const std::wstring& base, const std::wstring& extension) {
  for (int i = 1; i <= kLastCounter; ++i) {
    const std::wstring candidate = base + (i == 1 ? std::wstring() : L"_" + std::to_wstring(i)) + extension;
    if (Reserve(candidate)) return candidate;
  }
  throw std::runtime_error(kNoUniqueName);
}

}  // namespace

std::wstring SanitizeFileNameText(const std::wstring& text) {
  std::wstring clean = text;
  for (wchar_t& c : clean)
    if (!std::iswalnum(static_cast<wint_t>(c))) c = L'_';
  return clean;
}

std::string GetReceiverNamePrefix() {
  std::wstring prefix = SanitizeFileNameText(Settings::GetValueTextById("Stng/Gnss/ReceiverName").substr(0, kPrefixLength));
  prefix.resize(kPrefixLength, L'_');
  return Util::WideToUtf8(prefix);
}

std::wstring MakeUniqueImageFileName(const std::wstring& text, const std::wstring& folder, bool dateFolder) {
  SYSTEMTIME now{};
  Core::GetLocalTime(now);
  CreateFolderIfMissing(folder);
  const std::wstring date = std::to_wstring(now.wYear) + Two(now.wMonth) + Two(now.wDay);
  std::wstring directory = folder;
  if (dateFolder) {
    directory += L"/" + date;
    CreateFolderIfMissing(directory);
  }
  const std::wstring base = directory + L"/" + Util::Utf8ToWide(GetReceiverNamePrefix()) + L"_" +
                            SanitizeFileNameText(text) + L"_" + Two(now.wHour) + L"." + Two(now.wMinute) + L"." +
                            Two(now.wSecond) + L"-" + date;
  return FirstFreeName(base, std::wstring(L".png"));
}

std::wstring MakeUniqueVoiceFileName(const std::wstring& text, const std::wstring& folder) {
  SYSTEMTIME now{};
  Core::GetLocalTime(now);
  CreateFolderIfMissing(folder);
  const std::wstring date = std::to_wstring(now.wYear) + L"." + Two(now.wMonth) + L"." + Two(now.wDay);
  const std::wstring directory = folder + L"/" + date;
  CreateFolderIfMissing(directory);
  const std::wstring base = directory + L"/" + date + L" - " + Two(now.wHour) + L"." + Two(now.wMinute) + L"." +
                            Two(now.wSecond) + L" - " + SanitizeFileNameText(text);
  return FirstFreeName(base, std::wstring(L".wav"));
}
