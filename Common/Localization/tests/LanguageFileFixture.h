#pragma once
// Language files for tests: a temporary language folder, files written from protobuf text
// format with `protoc --encode`, as a translator's tool would write them.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Localization/LanguageFolder.h"
#include "Localization/Translate.h"
#include "Utils/Text/TextConversion.h"

namespace LocalizationTest {

class LanguageFolderFixture {
 public:
  LanguageFolderFixture() {
    static int serial = 0;
    folder_ = std::filesystem::temp_directory_path() /
              ("yq-lng-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    std::filesystem::create_directories(folder_);
    Localization::SetLanguageFolder(Util::Utf8ToWide(folder_.string()));
    // The files are read by the language-file provider, as once the settings have named it.
    previousKind_ = Localization::GetProviderHolder().GetKind();
    Localization::GetProviderHolder().SetKind(1);
  }
  ~LanguageFolderFixture() {
    Localization::GetProviderHolder().SetKind(previousKind_);
    Localization::SetLanguageFolder(L"");
    std::filesystem::remove_all(folder_);
  }

  // Writes <language>.lng from the text form of a PbLanguageRoot; false when protoc refused it.
  bool Write(const std::string& language, const std::string& textFormat) const {
    const auto text = folder_ / (language + ".txt");
    std::ofstream(text) << textFormat;
    const auto proto = std::filesystem::path(LANGUAGE_PROTO);
    const std::string command = std::string(PROTOC) + " --encode=PbLanguageRoot -I '" +
                                proto.parent_path().string() + "' '" + proto.string() + "' < '" + text.string() +
                                "' > '" + Path(language) + "'";
    const bool ok = std::system(command.c_str()) == 0;
    std::filesystem::remove(text);
    return ok;
  }
  std::string Path(const std::string& language) const { return (folder_ / (language + ".lng")).string(); }
  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  int previousKind_ = 0;
};

// One group in text format.
inline std::string Group(const std::string& name, const std::string& entries) {
  return "ResourceGroups { Name: \"" + name + "\" " + entries + "}\n";
}
inline std::string Entry(const std::string& reference, const std::string& text, const std::string& hint = "") {
  return "ResourceStrings { ReferenceText: \"" + reference + "\" TranslatedText: \"" + text +
         "\" TranslatedHint: \"" + hint + "\" } ";
}

}  // namespace LocalizationTest
