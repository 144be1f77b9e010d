#pragma once
// Names of the Material icon font's glyphs and their code points, read from the style sheet
// that Debian's fonts-material-design-icons-iconfont ships beside the font.

#include <map>
#include <string>

namespace AssetGen {

class IconFontMap {
 public:
  // Throws TableError when the sheet cannot be read or names no icon.
  static IconFontMap Read(const std::string& styleSheet);
  static IconFontMap FromText(const std::string& styleSheetText);

  // False when the font has no icon of that name.
  bool Find(const std::string& name, char32_t& code) const;
  std::size_t Size() const { return codes_.size(); }

 private:
  std::map<std::string, char32_t> codes_;
};

}  // namespace AssetGen
