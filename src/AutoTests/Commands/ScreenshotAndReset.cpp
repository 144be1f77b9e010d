#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "AutoTests/Commands/RemoteRequestUiCommands.h"
#include "Core/Media/Screenshots.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Images/CxImage.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Model/SettingObjectModel.h"
#include "Settings/Model/SettingsAccess.h"
#include "Survey/SurveyManager.h"

namespace AutoTests {

std::string EncodeBase64(const unsigned char* bytes, std::size_t count) {
  static const char table[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  constexpr std::size_t kGroupsPerLine = 19;
  std::string text;
  text.reserve(count / 3 * 4 + count / 57 * 2 + 4);
  const std::size_t fullGroups = count / 3;
  for (std::size_t group = 0; group < fullGroups; ++group) {
    const unsigned char* in = bytes + group * 3;
    const std::uint32_t bits = std::uint32_t(in[0]) << 16 | std::uint32_t(in[1]) << 8 | in[2];
    for (int shift = 18; shift >= 0; shift -= 6) text += table[(bits >> shift) & 0x3F];
    if ((group + 1) % kGroupsPerLine == 0) text += "\r\n";
  }
  const std::size_t rest = count % 3;
  if (rest != 0) {
    const unsigned char* in = bytes + fullGroups * 3;
    const std::uint32_t bits = std::uint32_t(in[0]) << 16 | (rest == 2 ? std::uint32_t(in[1]) << 8 : 0);
    text += table[(bits >> 18) & 0x3F];
    text += table[(bits >> 12) & 0x3F];
    text += rest == 2 ? table[(bits >> 6) & 0x3F] : '=';
    text += '=';
  }
  return text;
}

namespace Commands {

void TakeScreenshotAutoTestCommand::ExecuteRequest() {
  const boost::shared_ptr<CxImage> image = CaptureScreenImage();
  if (!image) return SetError("Can't take screenshot");
  std::uint8_t* buffer = nullptr;
  std::int32_t size = 0;
  if (!image->Encode(buffer, size, kScreenshotFormat) || !buffer) {
    CxImage::FreeMemory(buffer);
    return SetError("Can't take screenshot");
  }
  const std::string text = EncodeBase64(buffer, std::size_t(size));
  CxImage::FreeMemory(buffer);
  SetAnswer(text);
}

const std::vector<std::string>& ResetToFactorySettingsAutoTestCommand::KeptSettings() {
  static const std::vector<std::string> kept = {
      "Stng/RemoteControl/Server/NetServerConnectionType", "Stng/RemoteControl/Server/TCP/Address",
      "Stng/RemoteControl/Server/TCP/Port",                "Stng/RemoteControl/Server/Serial/PortIndex",
      "Stng/RemoteControl/Server/Serial/Baudrate",         "Stng/Gnss/ReceiverName",
      "Stng/Common/System/ReceiverCode",                   "Stng/Common/DebugLogging/PortAddress"};
  return kept;
}

void ResetToFactorySettingsAutoTestCommand::ExecuteRequest() {
  const std::vector<std::string>& kept = KeptSettings();
  std::vector<std::pair<const std::string*, std::wstring>> saved;
  for (const std::string& id : kept) saved.emplace_back(&id, Settings::GetValueTextById(id));
  SURVEY::StopAndEndSurvey();
  // The kept settings carry this very link and must never pass through their defaults: the main
  // timer's remote-control check, on its own thread, could read the default "None" meanwhile and
  // switch the link off, and the controller's release closes the connection while this request
  // waits, so its answer would never go out.
  if (auto* model = dynamic_cast<Settings::SettingObjectModel*>(Settings::GetObjectModel()))
    model->ResetToDefaultsKeeping(std::set<std::string>(kept.begin(), kept.end()), true);
  // Written back as they read before, so a change not yet committed survives the reset too.
  for (const auto& [id, text] : saved) Settings::SetValue<std::wstring>(*id, text, Settings::kStoreAndMap);
  SetAnswer("Ok");
}

}  // namespace Commands
}  // namespace AutoTests
