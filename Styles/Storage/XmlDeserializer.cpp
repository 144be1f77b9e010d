/*
 * Converts the attributes of a property element into a typed value, with one reader object per
 * value type. GetInstance picks the reader, ParseAttributes writes the result into its value_, and
 * an image list then collects one image per child element through AddChild. The readers are static
 * and shared without a lock, so a value must be copied out before the same reader parses again,
 * and parsing must stay on one thread at a time. Attributes arrive as name, value, name, value,
 * null.
 */
#include "Storage/XmlDeserializer.h"

#include <cwchar>
#include <locale>
#include <sstream>
#include <cwctype>
#include <memory>
#include <stdexcept>
#include <string>

namespace StylesGen {

namespace {

// Counts pairs, not pointers: r, 1, g, 2, null gives 2, and a null array gives 0.
int CountAttributes(const wchar_t** attributes) {
  int count = 0;
  while (attributes != nullptr && attributes[2 * count] != nullptr) ++count;
  return count;
}

void RequireCount(const wchar_t** attributes, int count) {
  if (CountAttributes(attributes) != count) throw std::runtime_error("Invalid attib count");
}

std::wstring Lower(const wchar_t* text) {
  std::wstring out;
  for (; *text != L'\0'; ++text) out += static_cast<wchar_t>(std::towlower(static_cast<wint_t>(*text)));
  return out;
}

class BoolReader : public XmlDeserializer {
 public:
  BoolReader() : XmlDeserializer(ValueType::Bool) {}
  // The attribute's name is not checked, only its value, in any letter case: TRUE and 1 both give
  // true.
  void ParseAttributes(const wchar_t** attributes) override {
    RequireCount(attributes, 1);
    const std::wstring text = Lower(attributes[1]);
    if (text == L"false" || text == L"0") {
      value_.boolean = false;
    } else if (text == L"true" || text == L"1") {
      value_.boolean = true;
    } else {
      throw std::runtime_error("Can't deserialize bool type");
    }
  }
};

class NumberReader : public XmlDeserializer {
 public:
  NumberReader() : XmlDeserializer(ValueType::Value) {}
  void ParseAttributes(const wchar_t** attributes) override {
    RequireCount(attributes, 1);
    value_.number = LeadingDecimal(attributes[1]);
  }

 private:
  // The longest leading decimal number (blanks, sign, digits, ".", exponent); none gives 0.
  // wcstod would also take hexadecimal, "inf" and "nan", and follow the process locale's decimal
  // mark, none of which a style file means.
  static float LeadingDecimal(const wchar_t* text) {
    while (std::iswspace(static_cast<wint_t>(*text))) ++text;
    // Only characters that fit the format are gathered, and the rest is ignored: " -3.5e2px"
    // collects "-3.5e2" and gives -350.
    std::string number;
    if (*text == L'+' || *text == L'-') number += static_cast<char>(*text++);
    auto digits = [&] {
      std::size_t count = 0;
      for (; *text >= L'0' && *text <= L'9'; ++text, ++count) number += static_cast<char>(*text);
      return count;
    };
    std::size_t mantissa = digits();
    if (*text == L'.') {
      number += '.';
      ++text;
      mantissa += digits();
    }
    // Digits on either side of the point are enough, so ".5" and "5." pass; a lone sign or point
    // gives 0.
    if (mantissa == 0) return 0.0f;
    if (*text == L'e' || *text == L'E') {
      // An exponent counts only if digits follow; otherwise it is rolled back, so "2em" reads as
      // 2.
      const std::string before = number;
      const wchar_t* mark = text;
      number += 'e';
      ++text;
      if (*text == L'+' || *text == L'-') number += static_cast<char>(*text++);
      if (digits() == 0) {
        number = before;
        text = mark;
      }
    }
    std::istringstream in(number);
    // A new stream takes the global locale, so the classic one is set before reading to keep "."
    // as the decimal mark.
    in.imbue(std::locale::classic());
    double value = 0;
    in >> value;
    return static_cast<float>(value);
  }
};

class ColorReader : public XmlDeserializer {
 public:
  ColorReader() : XmlDeserializer(ValueType::Color) {}
  void ParseAttributes(const wchar_t** attributes) override {
    RequireCount(attributes, 4);
    // The reader is shared, so the previous colour is cleared first: if one of the four names is
    // not r, g, b or a, the component left out is 0.
    value_.colour = Color{};
    for (int i = 0; attributes[2 * i] != nullptr; ++i) {
      const std::wstring name = attributes[2 * i];
      // Keeps the low eight bits, so 256 becomes 0, 300 becomes 44 and -1 becomes 255; text
      // without a leading number gives 0.
      const auto component = static_cast<uint8_t>(static_cast<unsigned long>(std::wcstol(attributes[2 * i + 1], nullptr, 10)) & 0xffu);
      if (name == L"r") value_.colour.r = component;
      if (name == L"g") value_.colour.g = component;
      if (name == L"b") value_.colour.b = component;
      if (name == L"a") value_.colour.a = component;
    }
  }
};

class EnumReader : public XmlDeserializer {
 public:
  using Convert = int (*)(const wchar_t*);
  EnumReader(ValueType type, Convert convert) : XmlDeserializer(type), convert_(convert) {}
  // Only the first attribute's value is used; its name and any further attributes are ignored.
  void ParseAttributes(const wchar_t** attributes) override {
    if (CountAttributes(attributes) < 1) throw std::runtime_error("Invalid attib count");
    value_.enumeration = convert_(attributes[1]);
  }

 private:
  Convert convert_;
};

class ImageListReader : public XmlDeserializer {
 public:
  ImageListReader() : XmlDeserializer(ValueType::ImageList) {}
  // A new list starts empty, also after a file that failed midway.
  void ParseAttributes(const wchar_t**) override { value_.images.clear(); }
  void AddChild(const wchar_t** attributes) override {
    RequireCount(attributes, 1);
    // Images keep the order of their elements, repeats included.
    value_.images.push_back(ImageResource_t_FromString(attributes[1]));
  }
};

// Wraps a typed conversion function as one returning int, so a single EnumReader class can hold
// any of them through Convert.
template <class E, E (*F)(const wchar_t*)>
int As(const wchar_t* name) {
  return static_cast<int>(F(name));
}

}  // namespace

XmlDeserializer& XmlDeserializer::GetInstance(ValueType type) {
  static BoolReader boolean;
  static NumberReader number;
  static ColorReader colour;
  static EnumReader image(ValueType::Image, &As<ImageResource_t, &ImageResource_t_FromString>);
  static EnumReader font(ValueType::Font, &As<FontResource_t, &FontResource_t_FromString>);
  static EnumReader vertical(ValueType::VerticalAligment, &As<VerticalAligment, &VerticalAligment_FromString>);
  static EnumReader horizontal(ValueType::HorizontalAligment,
                               &As<HorizontalAligment, &HorizontalAligment_FromString>);
  static EnumReader background(ValueType::BGType, &As<BGType, &BGType_FromString>);
  static EnumReader render(ValueType::RenderMode, &As<RenderMode, &RenderMode_FromString>);
  static EnumReader shape(ValueType::ContainerShape, &As<ContainerShape, &ContainerShape_FromString>);
  static EnumReader progress(ValueType::TypeOfProgressBar, &As<TypeOfProgressBar, &TypeOfProgressBar_FromString>);
  static ImageListReader list;
  switch (type) {
    case ValueType::Bool: return boolean;
    case ValueType::Value: return number;
    case ValueType::Color: return colour;
    case ValueType::Image: return image;
    case ValueType::Font: return font;
    case ValueType::VerticalAligment: return vertical;
    case ValueType::HorizontalAligment: return horizontal;
    case ValueType::BGType: return background;
    case ValueType::RenderMode: return render;
    case ValueType::ContainerShape: return shape;
    case ValueType::TypeOfProgressBar: return progress;
    case ValueType::ImageList: return list;
  }
  // Reached only by a value outside the enumeration, since each listed type returns above.
  throw std::logic_error("no reader for a value type");
}

}  // namespace StylesGen
