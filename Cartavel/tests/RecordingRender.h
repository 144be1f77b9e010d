/*
 * Doubles for drawing tests: string objects for height texts and translations, a picture of fixed
 * size, and a renderer that draws nothing. The renderer turns each call into text and passes it
 * through one private function into a list, so a test compares strings in the order the calls were
 * made. Flags set beforehand choose what is recorded and which results fail. The string objects
 * delete themselves on Release, while picture and renderer stay with the test that made them.
 */
#pragma once
// Test back end (and the host's height text and pictures): every call is recorded as one line of text with its arguments, MeasureText is
// deterministic (8 px per character, 16 px per line), and results can be made to fail.

#include "Cartavel/IRender.h"
#include "Cartavel/RenderRecords.h"

#include <cwchar>
#include <sstream>
#include <string>
#include <vector>

namespace CartavelTest {

// The host's height text, as the map control lends it: the number in metres with two decimals.
class HeightTextObject : public Dll::ITString<wchar_t> {
 public:
  explicit HeightTextObject(double value) {
    wchar_t buffer[64];
    std::swprintf(buffer, 64, L"%.2f", value);
    text = buffer;
  }
  // The object must come from new, and the pointer is dead after this call.
  void Release() override { delete this; }
  const wchar_t* GetString() const override { return text.c_str(); }
  void SetString(const wchar_t* value) override { text = value ? value : L""; }
  std::wstring text;
};
// The value is read at once, so the pointer must not be null. 12.5 gives "12.50"; the caller ends
// the object with Release.
inline Dll::ITString<wchar_t>* MakeHeightTextObject(const double* value) { return new HeightTextObject(*value); }

// The host's translator gives every text back as it is, as a language without a translation does.
class UntranslatedText : public Dll::ITString<wchar_t> {
 public:
  // The text must not be null here, unlike in SetString, which turns null into an empty text.
  explicit UntranslatedText(const wchar_t* t) : text(t) {}
  void Release() override { delete this; }
  const wchar_t* GetString() const override { return text.c_str(); }
  void SetString(const wchar_t* value) override { text = value ? value : L""; }
  std::wstring text;
};
class UntranslatingProvider : public Cartavel::ITextProvider {
 public:
  Dll::ITString<wchar_t>* Translate(const wchar_t* text, const wchar_t*) override { return new UntranslatedText(text); }
};
// One provider serves the whole test program, so callers must not delete it.
inline Cartavel::ITextProvider* Untranslating() {
  static UntranslatingProvider provider;
  return &provider;
}

// Release only counts, so a picture can live on the stack and its count be read afterwards.
// Loading counts too, but leaves size and emptiness as the constructor set them.
class FakeImage : public Cartavel::IImageHandle {
 public:
  FakeImage(std::uint32_t w, std::uint32_t h, bool empty = false) : width(w), height(h), empty(empty) {}
  void Release() override { ++releases; }
  void LoadFromMemory(const char*, int) override { ++loads; }
  bool IsEmpty() override { return empty; }
  std::uint32_t GetWidth() override { return width; }
  std::uint32_t GetHeight() override { return height; }

  std::uint32_t width;
  std::uint32_t height;
  bool empty;
  int releases = 0;
  int loads = 0;
};

class RecordingRender : public Cartavel::IRender {
 public:
  void Release() override {}
  bool BeginFrame() override { return Record("BeginFrame"); }
  bool EndFrame() override { return Record("EndFrame"); }
  bool SetColor(std::uint32_t c) override { return Record("SetColor " + Hex(c)); }
  bool SetPointSize(float s) override { return Record("SetPointSize " + Num(s)); }
  bool MultMatrix(const float*) override { return Record("MultMatrix"); }
  bool SetLineWidth(float w) override { return Record("SetLineWidth " + Num(w)); }
  void SetImage(Cartavel::IImageHandle* image) override { Record(image ? "SetImage image" : "SetImage null"); }
  // The call is recorded even when it is made to fail, so a test sees the attempt as well as what
  // follows it.
  Dll::Result PushMatrix() override {
    Record("PushMatrix");
    return failPush ? Dll::Result(1, "push failed") : Dll::Result::Success();
  }
  Dll::Result PopMatrix() override {
    Record("PopMatrix");
    return Dll::Result::Success();
  }
  Dll::Result DrawImage(float x1, float y1, float x2, float y2) override {
    Record("DrawImage " + Num(x1) + " " + Num(y1) + " " + Num(x2) + " " + Num(y2));
    return failImage ? Dll::Result(1, "Can't draw NULL texture") : Dll::Result::Success();
  }
  // Two vertices of type 1 give "DrawPrimitives 1 2 (0,0) (5,2.5)"; with recordVertices off the
  // line ends after the count.
  bool DrawPrimitives(int type, const OpenGL::Vertex2* v, int count) override {
    std::string line = "DrawPrimitives " + std::to_string(type) + " " + std::to_string(count);
    if (recordVertices)
      for (int i = 0; i < count; ++i) line += " (" + Num(v[i].x) + "," + Num(v[i].y) + ")";
    return Record(line);
  }
  bool SetTextColor(std::uint32_t c) override { return Record("SetTextColor " + Hex(c)); }
  bool SetFont(int f) override { return Record("SetFont " + std::to_string(f)); }
  bool DrawText(float x, float y, const wchar_t* text) override {
    return Record("DrawText " + Num(x) + " " + Num(y) + " " + Narrow(text));
  }
  // "abc" measures 24 by 16. A null text has width 0 but still height 16.
  bool MeasureText(const wchar_t* text, int font, float* w, float* h) override {
    ++measures;
    const std::wstring t = text ? text : L"";
    *w = 8.0f * static_cast<float>(t.size());
    *h = 16.0f;
    Record("MeasureText " + Narrow(text) + " " + std::to_string(font));
    return true;
  }

  std::vector<std::string> calls;
  bool recordMeasures = false;
  bool recordVertices = true;
  bool failPush = false;
  bool failImage = false;
  int measures = 0;

 private:
  // Measuring lines are dropped unless asked for, yet the measures counter still rises. The result
  // is true either way, so methods returning it report success.
  bool Record(const std::string& line) {
    if (!recordMeasures && line.rfind("MeasureText", 0) == 0) return true;
    calls.push_back(line);
    return true;
  }
  // No leading zeros: 0x00FF00FF is written "FF00FF".
  static std::string Hex(std::uint32_t c) {
    std::ostringstream s;
    s << std::hex << std::uppercase << c;
    return s.str();
  }
  // Default stream precision keeps six significant digits: 10.0 becomes "10" and 1234567 becomes
  // "1.23457e+06", so close large values can read the same.
  static std::string Num(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
  }
  static std::string Narrow(const wchar_t* text) {
    std::string out;
    for (const wchar_t* p = text; p && *p; ++p) out += *p < 128 ? static_cast<char>(*p) : '?';
    return out;
  }
};

}  // namespace CartavelTest
