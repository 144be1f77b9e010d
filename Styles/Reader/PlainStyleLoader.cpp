/*
 * Turns one mapped XML file into a filled style in a single expat pass. Load hands expat a
 * ParseContext; OnStart and OnEnd walk the style's group tree in step with the elements, opening a
 * group or a property reader at a start tag and storing the property at its end tag. The readers
 * come from StyleGroup::GetDeserializer and are shared between files, so each is reset once its
 * value is stored. An error inside a handler clears ok, later events are ignored, and Load returns
 * null.
 */
#include "Reader/PlainStyleLoader.h"

#include <expat.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <mutex>
#include <sstream>
#include <stack>
#include <stdexcept>
#include <vector>

#include "Utils/Logging/DebugOutput.h"
#include "Utils/Text/TextConversion.h"

namespace Styles {

namespace {

std::mutex& OutputMutex() {
  static std::mutex mutex;
  return mutex;
}
DebugOutput& Output() {
  static DebugOutput output;
  return output;
}

// The attributes in wide form, names and values alternating, ended by null (style files are
// ASCII; each byte becomes one character).
class WideAttributes {
 public:
  explicit WideAttributes(const XML_Char** attributes) {
    std::size_t count = 0;
    while (attributes != nullptr && attributes[count] != nullptr) ++count;
    texts_.reserve(count);
    pointers_.reserve(count + 1);
    for (std::size_t i = 0; i < count; ++i) {
      const char* text = attributes[i];
      texts_.emplace_back(text, text + std::strlen(text));
    }
    // Pointers are taken only once texts_ is complete: a short string may keep its characters
    // inside the object, so growth of the vector would leave earlier pointers dangling.
    for (const auto& text : texts_) pointers_.push_back(text.c_str());
    pointers_.push_back(nullptr);
  }
  const wchar_t** Get() { return pointers_.data(); }
  const wchar_t* Find(const wchar_t* name) const {
    for (std::size_t i = 0; i + 1 < texts_.size(); i += 2)
      if (texts_[i] == name) return texts_[i + 1].c_str();
    // Empty text, not null, because SetId and SetBasedOn build a std::wstring from the result.
    return L"";
  }

 private:
  std::vector<std::wstring> texts_;
  std::vector<const wchar_t*> pointers_;
};

// group is the group now open and groups holds its parents; reader is non-null only between a
// property's start and end tags, and skipDepth counts the elements open inside that property.
struct ParseContext {
  StylesGen::StylePlainWrapper* style = nullptr;
  StylesGen::XmlDeserializer* reader = nullptr;
  StylesGen::StyleGroup* group = nullptr;
  int depth = 0;
  std::wstring property;
  int skipDepth = 0;
  bool ok = true;
  std::stack<StylesGen::StyleGroup*> groups;
};

// The first element supplies the id and based-on id, whatever its name. Inside a property, an
// element goes to the reader as a child; elsewhere a name is tried as a property first, then as a
// group: Hint, when no property has that name, opens "Hint/".
void OnStart(void* data, const XML_Char* name, const XML_Char** attributes) {
  auto& context = *static_cast<ParseContext*>(data);
  if (!context.ok) return;
  // Exceptions end here as ok = false, since expat is C code and must not be unwound through.
  try {
    WideAttributes wide(attributes);
    const std::string narrow = name;
    const std::wstring element(narrow.begin(), narrow.end());
    if (context.depth == 0) {
      context.style->SetId(wide.Find(L"id"));
      context.style->SetBasedOn(wide.Find(L"basedOn"));
    } else if (context.reader != nullptr) {
      ++context.skipDepth;
      context.reader->AddChild(wide.Get());
    } else if (auto* reader = context.group->GetDeserializer(element.c_str(), wide.Get())) {
      context.reader = reader;
      context.property = element;
    } else {
      context.groups.push(context.group);
      context.group = context.group->GetGroup(element + L"/");
    }
    ++context.depth;
  } catch (...) {
    context.ok = false;
  }
}

void OnEnd(void* data, const XML_Char*) {
  auto& context = *static_cast<ParseContext*>(data);
  if (!context.ok) return;
  // The root's end brings depth from 1 to 0 and leaves, as no group was pushed for it; going on
  // would pop an empty stack.
  if (--context.depth <= 0) return;
  // Elements inside a property, such as the images of a list, were counted in by OnStart; only the
  // property's own end tag gets past this to SetProperty.
  if (context.skipDepth > 0) {
    --context.skipDepth;
    return;
  }
  if (context.reader != nullptr) {
    try {
      context.group->SetProperty(context.property, *context.reader);
    } catch (...) {
      context.ok = false;
    }
    context.property.clear();
    context.reader->Reset();
    context.reader = nullptr;
    return;
  }
  context.group = context.groups.top();
  context.groups.pop();
}

// The file mapped read-only for the parse; everything is released on every path out.
class MappedFile {
 public:
  explicit MappedFile(const std::string& path) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (fd_ < 0) throw std::runtime_error("Can't open file");
    if (::fstat(fd_, &info) != 0 || info.st_size < 0) throw std::runtime_error("Invalid file size");
    // Only a regular file is a style file; a folder named like one cannot be opened as a file.
    if (!S_ISREG(info.st_mode)) throw std::runtime_error("Can't open file");
    size_ = static_cast<std::size_t>(info.st_size);
    // mmap rejects a length of 0, so an empty file is turned away first.
    if (size_ == 0) throw std::runtime_error("Can't map file");
    view_ = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd_, 0);
    if (view_ == MAP_FAILED) {
      view_ = nullptr;
      throw std::runtime_error("Can't map file");
    }
  }
  ~MappedFile() {
    if (view_ != nullptr) ::munmap(view_, size_);
    if (fd_ >= 0) ::close(fd_);
  }
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  const char* Data() const { return static_cast<const char*>(view_); }
  std::size_t Size() const { return size_; }

 private:
  int fd_ = -1;
  std::size_t size_ = 0;
  void* view_ = nullptr;
};

}  // namespace

void SetDebugOutput(DebugOutput output) {
  std::lock_guard<std::mutex> lock(OutputMutex());
  Output() = std::move(output);
}

void WriteDebugOutput(const std::string& line) {
  DebugOutput output;
  {
    std::lock_guard<std::mutex> lock(OutputMutex());
    // The sink is copied so that it runs unlocked and may call WriteDebugOutput or SetDebugOutput
    // itself.
    output = Output();
  }
  if (output) {
    output(line);
  } else {
    // The developer's channel, never the program log: each line ends with its own line end.
    Util::OutputDebugText(Util::Utf8ToWide(line) + L"\n");
  }
}

std::unique_ptr<StylesGen::StylePlainWrapper> PlainStyleLoader::Load(const std::wstring& path) {
  const auto start = std::chrono::steady_clock::now();
  const std::string file = Util::WideToUtf8(path);
  WriteDebugOutput("Loading style from " + file);
  auto style = std::make_unique<StylesGen::StylePlainWrapper>();
  ParseContext context;
  context.style = style.get();
  context.group = &style->Storage();
  MappedFile mapped(file);
  std::unique_ptr<std::remove_pointer_t<XML_Parser>, void (*)(XML_Parser)> parser(XML_ParserCreate("US-ASCII"),
                                                                                  XML_ParserFree);
  if (!parser) throw std::bad_alloc();
  XML_SetUserData(parser.get(), &context);
  XML_SetElementHandler(parser.get(), &OnStart, &OnEnd);
  // The final 1 marks the buffer as the whole document, so an element still open at its end is an
  // error.
  const bool parsed = XML_Parse(parser.get(), mapped.Data(), static_cast<int>(mapped.Size()), 1) == XML_STATUS_OK;
  std::ostringstream timing;
  timing << "Style parsing time: " << std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count()
         << " sec";
  WriteDebugOutput(timing.str());
  if (!parsed || !context.ok) {
    // A reader left open by a failure starts clean for the next file.
    if (context.reader != nullptr) context.reader->Reset();
    return nullptr;
  }
  return style;
}

}  // namespace Styles
