#include "ScreensCheckCommand.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "GuiKit/Controls/CGUIText.h"
#include "GuiKit/Drawing/CFntWrap.h"
#include "GuiKit/Fonts/CFntWrapFreeTypeGL.h"
#include "Controls/Behaviours/DummyControl.h"
#include "Controls/Base/IBoxInFront.h"
#include "GuiKit/Loop/CGUI.h"
#include "GuiKit/Object/CGUICompositeObject.h"
#include "GuiKit/Object/CGUIObject.h"
#include "Platform/kp4_wince/ProgramModules.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenShooter.h"
#include "ScreensCheck.h"
#include "ScreensGroup.h"
#include "Utils/Text/TextConversion.h"

extern char** environ;

namespace YqTool {

namespace {

namespace fs = std::filesystem;

Box ToBox(const CGUIRect& rect) { return {rect.x1, rect.y1, rect.x2, rect.y2}; }

// The characters of the line that neither the line's font nor a fallback face has.
std::string MissingCharacters(const std::wstring& text, FontResource_t font) {
  auto* fonts = dynamic_cast<CFntWrapFreeTypeGL*>(CFntWrap::GetInstance());
  if (!fonts) return {};
  std::wstring missing;
  for (const wchar_t c : text)
    if (!fonts->HasCharacter(font, static_cast<char32_t>(c)) && missing.find(c) == std::wstring::npos) missing += c;
  return Util::WideToUtf8(missing);
}

// Collects the lines of text while one frame is drawn.
class TextCollector {
 public:
  TextCollector() {
    previous_ = CGUIText::SetDrawObserver([this](const CGUIText::DrawnLine& line) { Add(line); });
  }
  ~TextCollector() { CGUIText::SetDrawObserver(std::move(previous_)); }
  TextCollector(const TextCollector&) = delete;
  TextCollector& operator=(const TextCollector&) = delete;

  void Clear() { texts_.clear(); }
  std::vector<DrawnText>& Texts() { return texts_; }

 private:
  void Add(const CGUIText::DrawnLine& line) {
    const std::wstring wide = Util::Utf8ToWide(line.text.ToUtf8());
    DrawnText text;
    text.text = Util::WideToUtf8(wide);
    text.control = ToBox(line.owner->GetAbsRect());
    text.line = ToBox(line.line);
    // Blanks that pad a value out to a column draw nothing: the line starts at its first letter.
    const std::size_t first = wide.find_first_not_of(L' '), last = wide.find_last_not_of(L' ');
    if (first != std::wstring::npos && (first > 0 || last + 1 < wide.size())) {
      text.line.left += Width(wide.substr(0, first), line.font);
      text.line.right -= Width(wide.substr(last + 1), line.font);
    }
    text.colour = line.colour;
    text.missing = MissingCharacters(wide, line.font);
    text.owner = line.owner;
    texts_.push_back(std::move(text));
  }

  static double Width(const std::wstring& blanks, FontResource_t font) {
    CFntWrap* fonts = CFntWrap::GetInstance();
    if (!fonts || blanks.empty()) return 0;
    eC_Value width = 0, height = 0;
    fonts->SetFont(font);
    fonts->GetTextExtent(eC_String(blanks), width, height);
    return width;
  }

  CGUIText::DrawObserver previous_;
  std::vector<DrawnText> texts_;
};

struct Cover {
  std::size_t order = 0;
  Box area;
};

// Objects in drawing order (visible ones only), where the last shown veil stands in it, and the
// boxes shown in front of the controls (message boxes, test screens' lock boxes).
void Walk(const CGUIObject& object, std::map<const void*, std::size_t>& order, std::size_t& veil,
          std::vector<Cover>& boxes) {
  if (object.IsInvisible()) return;
  const std::size_t at = order.size();
  order[&object] = at;
  if (dynamic_cast<const LockerPlain*>(&object)) veil = at;
  if (dynamic_cast<const IBoxInFront*>(&object)) boxes.push_back({at, ToBox(object.GetAbsRect())});
  if (!object.IsCompositeObject()) return;
  const auto& composite = static_cast<const CGUICompositeObject&>(object);
  for (std::size_t i = 0; i < composite.GetNumberOfChildren(); ++i) Walk(*composite.GetChild(i), order, veil, boxes);
}

bool Inside(const Box& inner, const Box& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
}

// Texts drawn before an open message box's veil lie under it; those inside the area of a box in
// front are hidden by the box itself.
void MarkVeiled(std::vector<DrawnText>& texts) {
  const CGUI* root = CGUI::GetInstance();
  if (!root) return;
  std::map<const void*, std::size_t> order;
  std::size_t veil = 0;
  std::vector<Cover> boxes;
  Walk(*root, order, veil, boxes);
  for (DrawnText& text : texts) {
    const auto at = order.find(text.owner);
    if (at == order.end()) continue;
    text.behindVeil = veil != 0 && at->second < veil;
    for (const Cover& box : boxes)
      if (at->second < box.order && Inside(text.line, box.area)) text.covered = true;
  }
}

std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return text;
}

// A part of the screens checked by a copy of this tool; its output lands in a file.
struct Part {
  std::vector<int> ids;
  fs::path output;
  pid_t pid = -1;
};

bool Start(Part& part, const std::string& reviewedFile, const fs::path& pictures) {
  std::ostringstream ids;
  for (std::size_t i = 0; i < part.ids.size(); ++i) ids << (i ? "," : "") << part.ids[i];
  const std::string tool = fs::read_symlink("/proc/self/exe").string();
  std::vector<std::string> all{tool, "screens", "check", "--jobs", "1", "--ids", ids.str(), "--reviewed", reviewedFile};
  if (!pictures.empty()) all.insert(all.end(), {"--out", pictures.string()});
  std::vector<char*> argv;
  for (std::string& argument : all) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, part.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  const int failed = ::posix_spawn(&part.pid, tool.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return failed == 0;
}

// Every registered screen, in id order, dealt out over `jobs` copies of the tool, each running
// the program on its own device root; their lines are passed on part by part, their counts
// summed. Exit 1 when a part failed or found something.
int CheckInParts(unsigned jobs, const std::string& reviewedFile, const fs::path& pictures, std::ostream& out,
                 std::ostream& err) {
  AppStartup::RegisterStandInScreens();
  std::vector<int> all;
  for (const auto& [id, registration] : KP4ScreensFactory::Instance()->GetRegistrations()) all.push_back(id);
  char pattern[] = "/tmp/yq-screens-check-XXXXXX";
  if (!::mkdtemp(pattern)) {
    err << "no temporary folder\n";
    return 1;
  }
  const fs::path folder = pattern;
  std::vector<Part> parts(std::max(1u, std::min<unsigned>(jobs, static_cast<unsigned>(all.size()))));
  for (std::size_t i = 0; i < all.size(); ++i) parts[i % parts.size()].ids.push_back(all[i]);
  bool failed = false;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    parts[i].output = folder / ("part-" + std::to_string(i) + ".txt");
    if (!Start(parts[i], reviewedFile, pictures)) failed = true;
  }
  std::size_t counted = 0, passed = 0, checked = 0;
  for (Part& part : parts) {
    int status = 0;
    if (part.pid <= 0 || ::waitpid(part.pid, &status, 0) != part.pid) {
      failed = true;
      continue;
    }
    std::ifstream in(part.output);
    std::string line, last;
    while (std::getline(in, line)) {
      if (!last.empty()) (last.find('\t') == std::string::npos && last.find("findings") == std::string::npos ? err : out) << last << "\n";
      last = line;
    }
    std::size_t c = 0, p = 0, k = 0;
    if (std::sscanf(last.c_str(), "%zu findings (%zu reviewed, %zu pictures checked)", &c, &p, &k) == 3) {
      counted += c, passed += p, checked += k;
    } else {
      err << last << "\n";
      failed = true;
    }
    if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && c == 0)) failed = true;
  }
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  out << counted << " findings (" << passed << " reviewed, " << checked << " pictures checked)\n";
  return counted == 0 && !failed ? 0 : 1;
}

}  // namespace

bool ReadReviewedTexts(const std::string& path, std::set<std::pair<std::string, std::string>>& reviewed) {
  std::ifstream in(path);
  if (!in) return false;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    reviewed.emplace(line.substr(0, tab), line.substr(tab + 1));
  }
  return true;
}

int RunScreensCheck(const Arguments& args, std::ostream& out, std::ostream& err) {
  std::vector<int> ids;
  std::string reviewedFile = YQ_TOOL_REVIEWED_TEXTS;
  fs::path pictures;
  unsigned jobs = kCheckJobs;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--ids" && i + 1 < args.size() && ParseScreenIds(args[i + 1], ids)) {
      ++i;
    } else if (args[i] == "--jobs" && i + 1 < args.size() && args[i + 1].size() == 1 && args[i + 1][0] >= '1' &&
               args[i + 1][0] <= '8') {
      jobs = static_cast<unsigned>(args[++i][0] - '0');
    } else if (args[i] == "--reviewed" && i + 1 < args.size()) {
      reviewedFile = args[++i];
    } else if (args[i] == "--out" && i + 1 < args.size()) {
      pictures = fs::absolute(args[++i]);
    } else {
      err << "usage: yq-tool " << kScreensUsage << "\n";
      return 2;
    }
  }
  std::set<std::pair<std::string, std::string>> reviewed;
  if (!ReadReviewedTexts(reviewedFile, reviewed)) {
    err << "cannot read the reviewed list " << reviewedFile << "\n";
    return 2;
  }
  if (ids.empty() && jobs > 1) return CheckInParts(jobs, reviewedFile, pictures, out, err);

  auto collector = std::make_shared<std::unique_ptr<TextCollector>>();
  std::size_t counted = 0, passed = 0;
  ShootHooks hooks;
  hooks.writePictures = !pictures.empty();
  hooks.beforeDraw = [collector](const ScreenShot&) {
    // Installed on the GUI thread once the program runs, so the program's own start is not watched.
    if (!*collector) *collector = std::make_unique<TextCollector>();
    (*collector)->Clear();
  };
  hooks.inspect = [&](ScreenShot& shot, const std::vector<unsigned char>& rgba, unsigned width, unsigned height) {
    const Frame frame{width, height, &rgba};
    MarkVeiled((*collector)->Texts());
    for (const Finding& finding : CheckFrame((*collector)->Texts(), frame)) {
      if (reviewed.count({finding.kind, finding.text})) {
        ++passed;
        continue;
      }
      ++counted;
      out << shot.screenId << "\t" << shot.state << "\t" << finding.kind << "\t\"" << OneLine(finding.text) << "\"\t"
          << OneLine(finding.detail) << "\n";
    }
    (*collector)->Clear();
  };
  std::string startError;
  const std::vector<ScreenShot> shots =
      ShootScreens(ids, pictures, fs::read_symlink("/proc/self/exe").string(), startError, hooks);
  collector->reset();
  int undrawn = 0;
  for (const ScreenShot& shot : shots) {
    if (shot.error.empty()) continue;
    ++undrawn;
    err << shot.screenId << "\t" << shot.state << "\tnot checked: " << shot.error << "\n";
  }
  if (!startError.empty()) err << startError << "\n";
  out << counted << " findings (" << passed << " reviewed, " << shots.size() - undrawn << " pictures checked)\n";
  return counted == 0 && undrawn == 0 && startError.empty() ? 0 : 1;
}

}  // namespace YqTool
