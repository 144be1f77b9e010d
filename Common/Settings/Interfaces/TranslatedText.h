#pragma once
// A wide text handed across a library border, and the translator through which setting view
// creators get their visible texts. The translator returns a new text object per call; its
// receiver reads the text, copies it and releases the object.

#include <string>

#include <boost/function.hpp>

#include "Utils/Library/DllObject.h"

namespace Dll {

template <typename Char>
class ITString : public virtual IObject {
 public:
  // The held text, valid while the object lives and unchanged.
  virtual const Char* GetString() const = 0;
  virtual void SetString(const Char* text) = 0;

 protected:
  ~ITString() override = default;
};

template <typename Char>
class TString : public virtual Object, public ITString<Char> {
 public:
  explicit TString(const Char* text) : text_(text ? text : std::basic_string<Char>()) {}
  const Char* GetString() const override { return text_.c_str(); }
  void SetString(const Char* text) override { text_ = text ? text : std::basic_string<Char>(); }

 protected:
  ~TString() override = default;

 private:
  std::basic_string<Char> text_;
};

}  // namespace Dll

namespace Settings {

// (source text, translation context) -> a new translated text owned by the caller.
using SettingsTranslator = boost::function<Dll::ITString<wchar_t>*(const wchar_t*, const wchar_t*)>;

}  // namespace Settings
