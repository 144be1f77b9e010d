// The style file reader, the pool and the theme loader over real files in temporary folders.

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Pool/StylePool.h"
#include "Reader/PlainStyleLoader.h"
#include "Utils/Logging/DebugOutput.h"
#include "Utils/Text/TextConversion.h"

namespace {

namespace fs = std::filesystem;
using StylesGen::Color;

// Gives each test an empty folder of its own and a reader, and collects the diagnostic lines in
// debug_ for the test to search.
class StyleFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The counter separates the tests of one process and the process id separates runs side by
    // side, so no test finds files another one wrote.
    static int serial = 0;
    folder_ = fs::temp_directory_path() / ("yq-styles-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    fs::create_directories(folder_);
    // The sink holds a pointer to this fixture, so TearDown has to remove it before the fixture is
    // destroyed.
    Styles::SetDebugOutput([this](const std::string& line) { debug_ += line + "\n"; });
  }
  void TearDown() override {
    Styles::SetDebugOutput(nullptr);
    fs::remove_all(folder_);
  }
  std::string Write(const std::string& name, const std::string& text) const {
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the path is handed out.
    std::ofstream(folder_ / name) << text;
    return (folder_ / name).string();
  }
  // Wraps the body in a Style element and reads it back from a real file. Every call overwrites
  // the same t.plain, so only the latest text can be found there afterwards.
  std::unique_ptr<StylesGen::StylePlainWrapper> Load(const std::string& body, const std::string& root = "id=\"s\"") {
    const std::string path = Write("t.plain", "<Style " + root + ">" + body + "</Style>");
    return reader_.Load(Util::Utf8ToWide(path));
  }
  // The ".plain" entries of the folder, in the order the file system lists them.
  std::vector<std::string> ListedStyleFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
      std::string name = entry.path().filename().string();
      // The ending is six characters long, and a shorter name gets an empty tail that cannot
      // match. The tail is lowered before the comparison, so "b.PLAIN" counts as well.
      std::string tail = name.size() >= 6 ? name.substr(name.size() - 6) : "";
      // The cast to unsigned char is needed because tolower is undefined for negative values,
      // which bytes above 127 have where char is signed.
      for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (tail == ".plain") names.push_back(name);
    }
    return names;
  }
  static bool XmllintAccepts(const std::string& path) {
    if (std::string(XMLLINT).empty()) return true;
    // xmllint ends with zero for a well-formed document; --noout keeps it from printing a copy.
    // The quotes hold the path together if it contains blanks.
    return std::system((std::string(XMLLINT) + " --noout '" + path + "' 2>/dev/null").c_str()) == 0;
  }

  fs::path folder_;
  std::string debug_;
  Styles::PlainStyleLoader reader_;
};

// Reaches the group by its storage names, which end in a slash, without the typed accessors.
const StylesGen::StyleGroup& Title(const StylesGen::IStyle& style) {
  return style.GetRoot().Group(L"TopStatusBar/").Group(L"White/").Group(L"Title/");
}

// The first file puts the lenient side of the syntax together: colour channels in any order, a
// property read from its first attribute whatever that is called, attributes on a list element
// ignored, and a bool in upper case.
TEST_F(StyleFolder, ValueSyntaxes) {
  const auto style = Load(
      "<TopStatusBar><White><Title><TextColor a=\"4\" b=\"3\" g=\"-1\" r=\"300\"/><Font x=\"FNT_20_BOLD\" y=\"z\"/>"
      "</Title><LANImages ignored=\"1\"><Item v=\"IMG_MAPS_CROSS\"/><Item v=\"IMG_MAPS_PREVIEW\"/></LANImages>"
      "<GPSImages/></White></TopStatusBar>"
      "<ControlTemplates><Basic><IsDefaultTemplate v=\"TRUE\"/></Basic></ControlTemplates>",
      "name=\"id\" id=\"si_X\" basedOn=\"si_Y\"");
  ASSERT_TRUE(style);
  EXPECT_STREQ(style->GetId(), L"si_X");
  EXPECT_STREQ(style->GetBasedOn(), L"si_Y");
  // Channels go by attribute name and wrap at 256: r is 300 - 256 = 44, g is -1 + 256 = 255, and b
  // and a stay 3 and 4.
  EXPECT_EQ(Title(*style).GetColor(L"TextColor"), (Color{44, 255, 3, 4}));
  EXPECT_EQ(Title(*style).GetEnumeration(L"Font"), 60);
  const auto images = style->GetRoot().Group(L"TopStatusBar/").Group(L"White/").GetImages(L"LANImages");
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(images.first[0], 793);
  // A list element without items counts as set and empty, so reading it does not throw as an unset
  // property would.
  EXPECT_EQ(style->GetRoot().Group(L"TopStatusBar/").Group(L"White/").GetImages(L"GPSImages").size(), 0u);
  // An empty list is two null pointers, also when a later element empties a list that had items.
  const auto emptied = Load(
      "<TopStatusBar><White><GPSImages><Item v=\"IMG_MAPS_CROSS\"/></GPSImages><GPSImages/></White></TopStatusBar>");
  ASSERT_TRUE(emptied);
  const auto none = emptied->GetTopStatusBar().GetWhite().GetGPSImages();
  EXPECT_EQ(none.first, nullptr);
  EXPECT_EQ(none.last, nullptr);
  // A range whose end lies before its start is refused when it is built.
  const ImageResource_t images2[2] = {ImageResource_t{1}, ImageResource_t{2}};
  EXPECT_THROW(StylesGen::ImageResourceRange(images2 + 1, images2), std::runtime_error);
  EXPECT_TRUE(style->GetRoot().Group(L"ControlTemplates/").Group(L"Basic/").GetBool(L"IsDefaultTemplate"));
  EXPECT_THROW(Title(*style).GetEnumeration(L"VerAlignment"), std::runtime_error);  // never set
  // The typed accessors generated from the schema read the same storage.
  EXPECT_EQ(style->Root().GetTopStatusBar().GetWhite().GetTitle().GetFont(), 60);
  EXPECT_EQ(style->Root().GetTopStatusBar().GetWhite().GetLANImages().size(), 2u);
  // The schema has this group although the file does not mention it, so the accessors exist, but
  // reading a value that was never set throws.
  EXPECT_THROW(style->Root().GetTopStatusBar().GetBlack().GetTitle().GetTextColor(), std::runtime_error);
  try {
    Title(*style).GetEnumeration(L"HorAlignment");
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Read from uninitialized property");
  }
}

// Reads each text as an attribute of a number property and expects the longest leading decimal
// number, or 0 when there is none.
TEST_F(StyleFolder, NumbersTakeTheirLeadingDecimalPart) {
  struct Case {
    const char* text;
    float value;
  };
  // Numbers through a group that has one: every entry of ILayout but the base is a number or a group.
  const auto& layout = StylesGen::SchemaOf(L"ILayout");
  // The property is looked up in the schema, so the test does not depend on the name of one entry.
  std::wstring number;
  for (const auto& entry : layout)
    if (!entry.group && entry.type == StylesGen::ValueType::Value) {
      number = entry.name;
      break;
    }
  // An empty name would turn every case below into a malformed element.
  ASSERT_FALSE(number.empty());
  const std::string name = Util::WideToUtf8(number);
  // Decimal only: no hexadecimal, infinity or not-a-number, and an exponent without digits is text.
  for (const Case& c : {Case{"12.5px", 12.5f}, Case{"abc", 0.0f}, Case{"1e2", 100.0f}, Case{" -3", -3.0f},
                        Case{"+.5", 0.5f}, Case{"2.5E-1x", 0.25f}, Case{"7e", 7.0f}, Case{"0x10", 0.0f},
                        Case{"inf", 0.0f}, Case{"nan", 0.0f}, Case{"-", 0.0f}}) {
    // In "2.5E-1x" the x ends the number, leaving 2.5 * 0.1 = 0.25. "7e" has no digits after the
    // e, so only 7 is taken, and "0x10" stops at the x and gives 0.
    const auto style = Load("<ControlTemplates><Layout><" + name + " v=\"" + c.text + "\"/></Layout></ControlTemplates>");
    ASSERT_TRUE(style) << c.text;
    // Exact comparison works because each expected value, such as 12.5 or 0.25, has an exact float
    // form.
    EXPECT_EQ(style->GetRoot().Group(L"ControlTemplates/").Group(L"Layout/").GetValue(number), c.value) << c.text;
  }
}

// One row of the failure table. The description also names the test and, when it starts with
// "xml:", says that the body breaks the XML itself.
struct Failure {
  const char* what;
  const char* body;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Failure;
// without it the parameter is not shown by its description.
void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.what; }

class ReaderFailures : public StyleFolder, public ::testing::WithParamInterface<Failure> {};

// Bad content gives a null result, not an exception, whether the XML is broken or only the schema
// or a value is violated. xmllint must object to the first kind alone.
TEST_P(ReaderFailures, RejectTheFileAndAgreeWithXmllintOnWellFormedness) {
  const std::string path = Write("bad.plain", std::string("<Style id=\"s\">") + GetParam().body + "</Style>");
  EXPECT_EQ(reader_.Load(Util::Utf8ToWide(path)), nullptr) << GetParam().what;
  // The timing line is reported for a failed parse too.
  EXPECT_NE(debug_.find("Style parsing time: "), std::string::npos);
  // Searching backwards from position 0 can match only at the start, so this tests for the prefix.
  const bool wellFormed = std::string(GetParam().what).rfind("xml:", 0) != 0;
  EXPECT_EQ(XmllintAccepts(path), wellFormed) << GetParam().what;
}

// The rows not marked "xml:" are well-formed and break one reading rule each. In the last row the
// body closes the wrapping element and opens another, which gives the document two roots.
INSTANTIATE_TEST_SUITE_P(
    Table, ReaderFailures,
    ::testing::Values(
        Failure{"bool yes", "<ControlTemplates><Basic><IsDefaultTemplate v=\"yes\"/></Basic></ControlTemplates>"},
        Failure{"bool blank", "<ControlTemplates><Basic><IsDefaultTemplate v=\" true\"/></Basic></ControlTemplates>"},
        Failure{"bool two attributes", "<ControlTemplates><Basic><IsDefaultTemplate a=\"1\" b=\"1\"/></Basic></ControlTemplates>"},
        Failure{"colour five attributes", "<Common><BackgroundColor r=\"1\" g=\"1\" b=\"1\" a=\"1\" x=\"1\"/></Common>"},
        Failure{"enum unknown", "<TopStatusBar><White><Title><Font v=\"FNT_21\"/></Title></White></TopStatusBar>"},
        Failure{"enum no attribute", "<TopStatusBar><White><Title><Font/></Title></White></TopStatusBar>"},
        Failure{"list item two attributes", "<TopStatusBar><White><LANImages><Item a=\"IMG_MAPS_CROSS\" b=\"x\"/></LANImages></White></TopStatusBar>"},
        Failure{"group case", "<common><BackgroundColor r=\"1\" g=\"1\" b=\"1\" a=\"1\"/></common>"},
        Failure{"unknown group", "<Nowhere/>"},
        Failure{"property under the catalogue", "<ControlTemplates><IsDefaultTemplate v=\"true\"/></ControlTemplates>"},
        Failure{"property under the root", "<BackgroundColor r=\"1\" g=\"1\" b=\"1\" a=\"1\"/>"},
        Failure{"xml: unclosed", "<Common>"},
        Failure{"xml: two roots", "</Style><Style>"}),
    [](const ::testing::TestParamInfo<Failure>& info) {
      // Test names may hold only letters, digits and underscores, so "xml: two roots" becomes
      // "xml__two_roots". Descriptions must still differ after this replacement.
      std::string name;
      for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      return name;
    });

TEST_F(StyleFolder, DiagnosticLinesGoToTheDebuggerOutputWithTheirLineEnds) {
  // Removing the fixture's sink sends the lines on to the debugger output, which the second sink
  // below then collects.
  Styles::SetDebugOutput(nullptr);
  std::wstring seen;
  Util::SetDebugOutputSink([&seen](const std::wstring& text) { seen += text; });
  const std::string path = Write("t.plain", "<Style id=\"s\"/>");
  EXPECT_TRUE(reader_.Load(Util::Utf8ToWide(path)));
  // The sink refers to a local string, so it is taken away as soon as the load is done.
  Util::SetDebugOutputSink(nullptr);
  const std::wstring loading = L"Loading style from " + Util::Utf8ToWide(path) + L"\n";
  // This has to stop the test on a mismatch, because the substr below throws when the text is
  // shorter than the expected line.
  ASSERT_EQ(seen.substr(0, loading.size()), loading);
  const std::wstring timing = seen.substr(loading.size());
  EXPECT_EQ(timing.rfind(L"Style parsing time: ", 0), 0u) << Util::WideToUtf8(timing);
  // " sec" and its line end are five characters, so the difference is 5 only when they close the
  // text, with nothing after them.
  EXPECT_EQ(timing.size() - timing.find(L" sec\n"), 5u) << Util::WideToUtf8(timing);
}

// A file that cannot be opened or mapped throws, whereas one with bad content gives null. The two
// must stay apart, since the loader passes the first on and reports the second.
TEST_F(StyleFolder, FileAccessFaultsThrow) {
  // Gives the text of the error, or an empty string when the load does not throw.
  auto message = [&](const std::string& path) {
    try {
      reader_.Load(Util::Utf8ToWide(path));
    } catch (const std::runtime_error& error) {
      return std::string(error.what());
    }
    return std::string();
  };
  EXPECT_EQ(message((folder_ / "missing.plain").string()), "Can't open file");
  // An empty file can be opened, but a mapping of length zero is refused, so the fault shows one
  // step later.
  EXPECT_EQ(message(Write("empty.plain", "")), "Can't map file");
  fs::create_directories(folder_ / "dir.plain");
  EXPECT_EQ(message((folder_ / "dir.plain").string()), "Can't open file");
  // The listing does not leave folders out: the loader meets the same fault.
  fs::create_directories(folder_ / "only" / "x.plain");
  // Pool and loader are created with new because Release is what destroys them.
  auto* pool = new Styles::StylePool();
  auto* loader = new Styles::ThemeLoader(pool, Util::Utf8ToWide((folder_ / "only").string()), nullptr);
  try {
    loader->LoadThemes();
    // This records a failure without leaving the test, so the two releases below still run.
    ADD_FAILURE() << "a folder named like a style file was not read";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Can't open file");
  }
  loader->Release();
  pool->Release();
}

// The smallest style these tests load: an id and one group without properties.
std::string MinimalStyle(const std::string& id) { return "<Style id=\"" + id + "\"><Common/></Style>"; }

// Names each duplicate it is told of: the based-on texts of the held style and the newcomer.
class DuplicateWatchingPool : public Styles::StylePool {
 public:
  std::vector<std::string> told;
  // Runs in place of the pool's own handling and copies both texts at once, so the record does not
  // depend on how long either style lives.
  void OnDuplicateStyle(StylesGen::IStyle* held, StylesGen::IStyle* newcomer) override {
    told.push_back(Util::WideToUtf8(held->GetBasedOn()) + "<" + Util::WideToUtf8(newcomer->GetBasedOn()));
  }
};

TEST_F(StyleFolder, FilesAreReadInTheOrderTheFileSystemListsThem) {
  // One id in three files, told apart by their based-on texts: the first file listed stays.
  for (const char* name : {"a", "b", "c"})
    Write(std::string(name) + ".plain",
          "<Style id=\"si_HomeScreen_Grey\" basedOn=\"" + std::string(name) + "\"><Common/></Style>");
  // The order of a directory listing is unspecified, so the expectation comes from listing the
  // same folder and not from the alphabet.
  const std::vector<std::string> listed = ListedStyleFiles();
  ASSERT_EQ(listed.size(), 3u);
  auto* pool = new DuplicateWatchingPool();
  auto* loader = new Styles::ThemeLoader(pool, Util::Utf8ToWide(folder_.string()), nullptr);
  ASSERT_TRUE(loader->LoadThemes());
  std::size_t at = 0;
  for (const std::string& name : listed) {  // the reader's lines follow the listing
    // Each search starts where the last one matched, so a file read out of turn is not found.
    const std::size_t found = debug_.find("Loading style from " + (folder_ / name).string(), at);
    ASSERT_NE(found, std::string::npos) << name;
    at = found;
  }
  // The based-on text is the file name without its ending, so this shows which file's style the
  // pool kept.
  EXPECT_EQ(Util::WideToUtf8(pool->GetStyle(6)->GetBasedOn()) + ".plain", listed.front());
  // The pool is told of each later file's style, with the one it keeps.
  auto stem = [](const std::string& name) { return name.substr(0, name.size() - 6); };
  // If the listing is b, a, c, the pool keeps b and is told "b<a" and then "b<c".
  EXPECT_EQ(pool->told, (std::vector<std::string>{stem(listed[0]) + "<" + stem(listed[1]),
                                                  stem(listed[0]) + "<" + stem(listed[2])}));
  loader->Release();
  pool->Release();
}

// Goes from a good load, through both theme tables, to a load that fails on one file, all with the
// same pool and loader.
TEST_F(StyleFolder, ThemesMapNumbersToStylesAndAFailingFileStopsTheLoad) {
  Write("a.plain", MinimalStyle("si_HomeScreen_Grey"));
  // The upper-case ending is read as well, while the .txt file below is left alone.
  Write("b.PLAIN", MinimalStyle("si_SetupScreen_Grey"));
  Write("c.plain", MinimalStyle("si_SetupScreen_Black"));
  Write("d.plain", MinimalStyle("si_HomeScreen_Grey"));  // a duplicate id: the first stays
  Write("e.txt", "not a style");
  auto* pool = new Styles::StylePool();
  // The callback is a plain function pointer, so the lambda can capture nothing and the counter
  // has to be static. It is set to 0 separately because a repeated run would keep the old count.
  static int loaded = 0;
  loaded = 0;
  Styles::ThemeLoader* loader = new Styles::ThemeLoader(pool, Util::Utf8ToWide(folder_.string()),
                                                        [](StylesGen::IStyle*) { ++loaded; });
  ASSERT_TRUE(loader->LoadThemes());
  // The callback runs for all four style files, the duplicate included, while the pool keeps only
  // the three distinct ids.
  EXPECT_EQ(loaded, 4);
  EXPECT_EQ(pool->Size(), 3u);
  EXPECT_EQ(pool->GetTheme(), 1);
  EXPECT_STREQ(pool->GetStyle(8)->GetId(), L"si_SetupScreen_Grey");
  // Numbers 4 and 100 both end at the same style object as 6, which is the style the pool falls
  // back to.
  EXPECT_EQ(pool->GetStyle(4), pool->GetStyle(6));
  EXPECT_EQ(pool->GetStyle(100), pool->GetStyle(6));
  // Changing the theme takes effect on the next lookup without another load: 8 moves from the grey
  // setup style to the black one.
  pool->SetTheme(0);
  EXPECT_STREQ(pool->GetStyle(8)->GetId(), L"si_SetupScreen_Black");
  EXPECT_EQ(pool->GetStyle(0), nullptr);  // no file gave "si_ActionScreen"
  EXPECT_NE(debug_.find("Overall styles loading time "), std::string::npos);

  std::string shown;
  // The hook takes the place of the box, which would wait for a user. It refers to a local string,
  // so it is removed right after the load.
  Styles::ThemeLoader::SetCriticalErrorHook([&](const std::string& text) { shown = text; });
  Write("c.plain", "<Style id=\"x\"><Common>");
  EXPECT_FALSE(loader->LoadThemes());
  Styles::ThemeLoader::SetCriticalErrorHook(nullptr);
  EXPECT_EQ(shown, "Can't load style from \"" + (folder_ / "c.plain").string() + "\"");
  // Without a hook a headless run writes the box's caption and text to standard error.
  const char* display = std::getenv("YQ_HEADLESS");
  // The value is copied before setenv can invalidate the pointer. Unset and empty are treated
  // alike when it is put back.
  const std::string headlessBefore = display ? display : "";
  ::setenv("YQ_HEADLESS", "1", 1);
  // Capturing must begin before the load that writes the message; the text is collected after the
  // environment has been restored.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(loader->LoadThemes());
  if (headlessBefore.empty()) {
    ::unsetenv("YQ_HEADLESS");
  } else {
    ::setenv("YQ_HEADLESS", headlessBefore.c_str(), 1);
  }
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Critical error: Can't load style from \"" +
                                                        (folder_ / "c.plain").string() + "\""),
            std::string::npos);
  // The styles of the files listed before the failing one stay; none after it was read.
  std::set<std::string> idsBefore;
  // Two of the files share an id, so a set counts them once. With the order a, d, c, b the
  // expected size is 1, and with a, b, c, d it is 2.
  const std::map<std::string, std::string> ids = {
      {"a.plain", "home"}, {"b.PLAIN", "setup"}, {"d.plain", "home"}};
  for (const std::string& name : ListedStyleFiles()) {
    if (name == "c.plain") break;
    idsBefore.insert(ids.at(name));
  }
  // The three styles of the first load do not count here, so a new load starts from an emptied
  // pool.
  EXPECT_EQ(pool->Size(), idsBefore.size());
  EXPECT_EQ(pool->GetStyle(6), nullptr);  // no theme tables after a failed load
  loader->Release();
  pool->Release();
}

// The real library, loaded as the program loads it.
class StylesLibrary {
 public:
  // Kept mapped as the program keeps it (linked by import, never unloaded): the library's objects
  // that live until the process ends (its debugger output channel) stay reachable.
  StylesLibrary() : handle_(dlopen(STYLES_LIBRARY, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) {}
  // This gives back the handle only. The library was opened with RTLD_NODELETE, so its code stays
  // mapped and pointers into it remain valid.
  ~StylesLibrary() {
    if (handle_) dlclose(handle_);
  }
  // The lookup knows names but no types, so F must match the exported function's signature
  // exactly. An unknown name gives null, which the caller has to test before calling.
  template <class F>
  F Get(const char* name) const {
    return reinterpret_cast<F>(dlsym(handle_, name));
  }
  bool IsOpen() const { return handle_ != nullptr; }

 private:
  void* handle_;
};

// Walks the group and the groups below it and returns how many properties have no value. The path
// of the first one found is kept in firstUnset, which the caller passes in empty.
std::size_t CountUnset(const StylesGen::StyleGroup& group, const std::wstring& path, std::wstring& firstUnset) {
  std::size_t unset = 0;
  for (const auto& entry : group.Entries()) {
    if (entry.group) {
      // Group names end in a slash, so joining them gives a readable path such as
      // "TopStatusBar/White/Title/Font".
      unset += CountUnset(group.Group(entry.name), path + entry.name, firstUnset);
    } else if (!group.IsSet(entry.name)) {
      if (firstUnset.empty()) firstUnset = path + entry.name;
      ++unset;
    }
  }
  return unset;
}

// Drives the library through its exported functions as a client would, then checks the shipped
// theme for completeness and for the alignment of selected labels.
TEST(DefaultTheme, LoadsThroughTheLibraryWithEveryPropertySet) {
  StylesLibrary library;
  ASSERT_TRUE(library.IsOpen()) << dlerror();
  auto createPool = library.Get<Styles::IStylePool* (*)()>("CreateStylePool");
  auto createLoader = library.Get<Styles::IThemeLoader* (*)(Styles::IStylePool*, const wchar_t*, StyleLoadedCallback)>(
      "CreateThemeLoader");
  auto fontFromString = library.Get<FontResource_t (*)(const wchar_t*)>("FontResource_t_FromString");
  auto imageToString = library.Get<const wchar_t* (*)(ImageResource_t)>("ImageResource_t_ToString");
  auto vertical = library.Get<int (*)(StylesGen::VerticalAligment)>("VerticalAligment2VerAligned_t");
  ASSERT_TRUE(createPool && createLoader && fontFromString && imageToString && vertical);
  EXPECT_EQ(fontFromString(L"FNT_DEFAULT"), -1);
  // The exception is thrown inside the library and caught here by type, so its type information
  // has to match on both sides.
  EXPECT_THROW(fontFromString(L"fnt_default"), std::runtime_error);
  EXPECT_STREQ(imageToString(ImageResource_t{1}), L"IMG_BOTTOMLINE_BACKGROUND_BLUELEFT");
  // 7 is no vertical alignment, and the conversion hands it through unchanged.
  EXPECT_EQ(vertical(static_cast<StylesGen::VerticalAligment>(7)), 7);

  Styles::IStylePool* pool = createPool();
  // Theme 1 is already current before anything has been loaded.
  EXPECT_EQ(pool->GetTheme(), 1);
  Dll::IObject* asObject = pool;
  EXPECT_NE(dynamic_cast<Styles::IStylePool*>(asObject), nullptr);  // type information crosses the border
  Styles::IThemeLoader* loader = createLoader(pool, Util::Utf8ToWide(THEME_FOLDER).c_str(), nullptr);
  ASSERT_TRUE(loader->LoadThemes());
  // The loader is needed only for reading; the styles stay in the pool.
  loader->Release();
  for (int number : {0, 1, 2, 3, 5, 6, 7, 8, 9}) {
    for (int theme : {0, 1}) {
      // The theme must be set before the lookup, because the same number can lead to another style
      // under each theme.
      pool->SetTheme(theme);
      StylesGen::IStyle* style = pool->GetStyle(number);
      ASSERT_NE(style, nullptr) << number;
      std::wstring firstUnset;
      // The count has to be 0, and the message names the style and the first property without a
      // value.
      EXPECT_EQ(CountUnset(style->GetRoot(), L"", firstUnset), 0u)
          << Util::WideToUtf8(style->GetId()) << ": " << Util::WideToUtf8(firstUnset);
    }
  }
  pool->SetTheme(1);
  const StylesGen::StyleRoot home = pool->GetStyle(6)->Root();
  EXPECT_EQ(home.GetControlTemplates().GetLabel_Left().GetIsDefaultTemplate(), false);
  EXPECT_GT(home.GetTopStatusBar().GetWhite().GetBatteryImages().size(), 0u);

  // Labels that share a box with another stand at its two ends; centred templates centre.
  const auto templates = pool->GetStyle(0)->Root().GetControlTemplates();
  // Pairs a label with the alignments it must have; the name serves only to tell the rows apart in
  // a failure message.
  struct Expected {
    const char* name;
    StylesGen::ILabel label;
    StylesGen::HorizontalAligment horizontal;
    StylesGen::VerticalAligment vertical;
  };
  const Expected expected[] = {
      {"MemoryLabel", templates.GetMemoryLabel(), StylesGen::h_Left, StylesGen::v_Centered},
      {"MemoryUnitLabel", templates.GetMemoryUnitLabel(), StylesGen::h_Right, StylesGen::v_Centered},
      {"LeftSatellitesLabel", templates.GetLeftSatellitesLabel(), StylesGen::h_Left, StylesGen::v_Centered},
      {"RightSatellitesLabel", templates.GetRightSatellitesLabel(), StylesGen::h_Right, StylesGen::v_Centered},
      {"LeftMicrophoneLabel", templates.GetLeftMicrophoneLabel(), StylesGen::h_Left, StylesGen::v_Centered},
      {"RightMicrophoneLabel", templates.GetRightMicrophoneLabel(), StylesGen::h_Right, StylesGen::v_Centered},
      {"LargeLeftNEULabel_Gray", templates.GetLargeLeftNEULabel_Gray(), StylesGen::h_Left, StylesGen::v_Centered},
      {"LargeRightNEULabel_Gray", templates.GetLargeRightNEULabel_Gray(), StylesGen::h_Right, StylesGen::v_Centered},
      {"SmallRightNEULabel_Gray", templates.GetSmallRightNEULabel_Gray(), StylesGen::h_Right, StylesGen::v_Centered},
      {"Label_Right", templates.GetLabel_Right(), StylesGen::h_Right, StylesGen::v_Centered},
      {"Label_Center", templates.GetLabel_Center(), StylesGen::h_Centered, StylesGen::v_Centered},
      {"CenterLabelBlue", templates.GetCenterLabelBlue(), StylesGen::h_Centered, StylesGen::v_Centered},
      {"CenterControlsLabel", templates.GetCenterControlsLabel(), StylesGen::h_Centered, StylesGen::v_Centered},
      {"AS_MapScaleLabel", templates.GetAS_MapScaleLabel(), StylesGen::h_Centered, StylesGen::v_Top},
  };
  EXPECT_EQ(pool->GetStyle(0)->Root().GetBottomLine().GetHint().GetHorAlignment(), StylesGen::h_Centered);
  for (const Expected& e : expected) {
    // The alignments are read from the label's item heading, not from the label itself.
    EXPECT_EQ(e.label.GetItemHeading().GetHorAlignment(), e.horizontal) << e.name;
    EXPECT_EQ(e.label.GetItemHeading().GetVerAlignment(), e.vertical) << e.name;
  }
  // The pool goes last, after the final read from its styles.
  pool->Release();
}

}  // namespace
