// INI files: whatever Load accepts, Save writes so that loading and saving again gives the same
// bytes (a setting never changes or disappears across a save and reopen).
#include "../FuzzCheck.h"
#include "../FuzzScratchFolder.h"

#include "Utils/Ini/IniFile.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// One folder for the whole run, removed with the process's other temporary files.
const std::string& Folder() {
  static const FuzzScratchFolder folder("yq-fuzz-ini");
  return folder.Path();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string in = Folder() + "/in.ini", first = Folder() + "/first.ini",
                    second = Folder() + "/second.ini";
  std::ofstream(in, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  Util::IniFile a;
  FUZZ_CHECK(a.Load(std::wstring(in.begin(), in.end())));
  FUZZ_CHECK(a.Save(std::wstring(first.begin(), first.end())));
  Util::IniFile b;
  FUZZ_CHECK(b.Load(std::wstring(first.begin(), first.end())));
  FUZZ_CHECK(b.Save(std::wstring(second.begin(), second.end())));
  FUZZ_CHECK(ReadAll(first) == ReadAll(second));
  return 0;
}
