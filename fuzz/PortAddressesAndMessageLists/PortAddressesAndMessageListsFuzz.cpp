// Texts from settings that name a port or a list of receiver messages: any text is parsed
// without undefined behaviour, and a parsed message list builds its commands.
#include "../FuzzCheck.h"

#include "Utils/Ports/PortAddress.h"
#include "Utils/Receiver/MessageList.h"
#include "Utils/Text/TextConversion.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  Communication::PortAddress address;
  Communication::ParsePortAddress(Util::Utf8ToWide(text), address);

  MessageList list;
  list.Parse(data[0] % 9, text);
  std::vector<std::string> commands;
  list.BuildCommands(commands, (data[0] & 0x80) != 0, 180);
  for (const std::string& command : commands) FUZZ_CHECK(!command.empty() && command.front() == '{');
  return 0;
}
