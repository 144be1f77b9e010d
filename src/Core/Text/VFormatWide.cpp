#include "Core/Text/VFormatWide.h"

namespace {

class BoundedWriter {
 public:
  BoundedWriter(wchar_t* destination, std::size_t capacity) : destination_(destination), limit_(capacity - 1) {}
  void Put(wchar_t c) {
    if (count_ < limit_) destination_[count_++] = c;
  }
  void Put(const wchar_t* text) {
    for (; *text && count_ < limit_; ++text) destination_[count_++] = *text;
  }
  int Finish() {
    destination_[count_] = L'\0';
    return static_cast<int>(count_);
  }

 private:
  wchar_t* destination_;
  std::size_t limit_;
  std::size_t count_ = 0;
};

}  // namespace

int VFormatWide(wchar_t* destination, std::size_t capacity, const wchar_t* format, va_list arguments) {
  if (!destination || capacity == 0) return 0;
  BoundedWriter writer(destination, capacity);
  if (!format) return writer.Finish();
  for (const wchar_t* p = format; *p; ++p) {
    if (*p != L'%') {
      writer.Put(*p);
      continue;
    }
    const wchar_t next = p[1];
    if (next == L's') {
      const wchar_t* text = va_arg(arguments, const wchar_t*);
      writer.Put(text ? text : L"(null)");
      ++p;
    } else if (next == L'%') {
      writer.Put(L'%');
      ++p;
    } else {
      // Any other conversion is shown as written; no argument is taken for it.
      writer.Put(L'%');
    }
  }
  return writer.Finish();
}

int FormatWide(wchar_t* destination, std::size_t capacity, const wchar_t* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const int count = VFormatWide(destination, capacity, format, arguments);
  va_end(arguments);
  return count;
}
