#include "Devices/Network/TcpipValues.h"

namespace Devices {

std::wstring TcpipKey(const std::wstring& adapterName) { return L"Comm\\" + adapterName + L"\\Parms\\Tcpip"; }

std::vector<std::uint8_t> MultiStringBytes(const std::vector<std::wstring>& texts) {
  std::vector<std::uint8_t> bytes;
  auto put = [&bytes](wchar_t c) {
    const auto unit = static_cast<std::uint16_t>(c);
    bytes.push_back(static_cast<std::uint8_t>(unit & 0xff));
    bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
  };
  for (const auto& text : texts) {
    for (wchar_t c : text) put(c);
    put(0);
  }
  put(0);
  return bytes;
}

Registry::Value MultiStringValue(const std::vector<std::wstring>& texts) {
  return Registry::Value::Binary(MultiStringBytes(texts), Registry::ValueType::MultiString);
}

std::vector<std::wstring> MultiStringTexts(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::wstring> texts;
  std::wstring current;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto unit = static_cast<wchar_t>(bytes[i] | (bytes[i + 1] << 8));
    if (unit != 0) {
      current += unit;
      continue;
    }
    if (current.empty()) {
      if (texts.empty()) texts.emplace_back();
      break;  // the final zero
    }
    texts.push_back(current);
    current.clear();
  }
  return texts;
}

bool ReadTextList(const Registry::Store& store, const std::wstring& adapterName, const std::wstring& name,
                  std::vector<std::wstring>* texts) {
  Registry::Value value;
  // Stores written before the multi-string kind existed hold the same bytes as binary values.
  if (store.GetValue(Registry::Root::LocalMachine, TcpipKey(adapterName), name, value) != Registry::Status::Ok ||
      (value.type != Registry::ValueType::MultiString && value.type != Registry::ValueType::Binary))
    return false;
  *texts = MultiStringTexts(value.bytes);
  return true;
}

}  // namespace Devices
