#include "ScreensCheckCommand.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <typeinfo>

#include "Controls/Base/IBoxInFront.h"
#include "Controls/Behaviours/DummyControl.h"
#include "Controls/BottomLine/CKP4BottomLine.h"
#include "Controls/Labels/KP4LabelControlWithCaption.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/CKP4TableRow.h"
#include "GuiKit/Controls/CGUIButton.h"
#include "GuiKit/Controls/CGUISelectable.h"
#include "GuiKit/Controls/CGUIText.h"
#include "GuiKit/Controls/CGUITextField.h"
#include "GuiKit/Drawing/CFntWrap.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Drawing/DrawnShapes.h"
#include "GuiKit/Fonts/CFntWrapFreeTypeGL.h"
#include "GuiKit/Images/CGUIImageData.h"
#include "GuiKit/Loop/CGUI.h"
#include "GuiKit/Object/CGUICompositeObject.h"
#include "GuiKit/Object/CGUIObject.h"
#include "GuiKit/Resources/CGUIResourceManager.h"
#include "Platform/kp4_wince/ProgramModules.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenShooter.h"
#include "ScreensCheck.h"
#include "ScreensGroup.h"
#include "ScreensValues.h"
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

// The kit text an owner draws, when it is a kit label, button or check box.
const CGUIText* TextOf(const CGUIObject* owner) {
  auto* object = const_cast<CGUIObject*>(owner);
  if (auto* field = dynamic_cast<CGUITextField*>(object)) return field->GetLabel();
  if (auto* button = dynamic_cast<CGUIButton*>(object)) return button->GetLabel();
  if (auto* selectable = dynamic_cast<CGUISelectable*>(object)) return selectable->GetLabel();
  return nullptr;
}

// A row of a table, or the value of a caption-and-value line: data whose long texts are cut
// on purpose, unlike a caption the program names.
bool IsDataRow(const CGUIObject* owner) {
  if (const auto* parent = dynamic_cast<const KP4LabelControlWithCaption*>(owner->GetParent());
      parent && static_cast<const CGUIObject*>(parent->GetValueLabel()) == owner)
    return true;
  for (const CGUIObject* at = owner; at; at = at->GetParent())
    if (dynamic_cast<const CKP4TableRow*>(at)) return true;
  return false;
}

Box ToBox(const CGUIRect& rect, bool empty) { return empty ? Box{} : ToBox(rect); }

// The owner's box and its containers' up to its screen; none for a text of a bar, of a box in
// front or outside every screen.
std::vector<Box> PanelsOf(const CGUIObject* owner) {
  const CGUIObject* statusBar = GetStatusBar();
  const CGUIObject* bottomLine = GetBottomLine();
  std::vector<Box> panels;
  for (const CGUIObject* at = owner; at; at = at->GetParent()) {
    if (at == statusBar || at == bottomLine || dynamic_cast<const IBoxInFront*>(at)) return {};
    if (dynamic_cast<const CKP4BaseScreen*>(at)) return panels;
    panels.push_back(ToBox(at->GetAbsRect()));
  }
  return {};
}

// A bar as the frame shows it; an empty box when it is hidden or absent.
Box BarBox(const CGUIObject* bar) { return bar && bar->IsShown() ? ToBox(bar->GetAbsRect()) : Box{}; }

// The shown paged lists of the screen, and the boxes of every other shown control (not a list's
// own part, not a container of one).
void CollectLists(const CGUIObject* object, std::vector<PagedList>& lists, std::vector<Box>& others) {
  if (!object || !object->IsShown()) return;
  if (const auto* panel = dynamic_cast<const CKP4PanelControl*>(object)) {
    lists.push_back({ToBox(panel->GetAbsRect()), panel->GetPageCount(),
                     float(panel->HeightFor(2, false) - panel->HeightFor(1, false))});
    return;
  }
  const auto* composite = dynamic_cast<const CGUICompositeObject*>(object);
  if (!composite || composite->GetNumberOfChildren() == 0) {
    others.push_back(ToBox(object->GetAbsRect()));
    return;
  }
  for (std::size_t i = 0; i < composite->GetNumberOfChildren(); ++i) CollectLists(composite->GetChild(i), lists, others);
}

// Collects the lines of text and the drawings while one frame is drawn, in one drawing order.
class TextCollector {
 public:
  // Every line the font wrapper draws is watched, whoever draws it (controls that write their
  // own labels as well as the kit's texts); a kit text's report tells its control. Every drawing
  // is watched too (they hide texts of no control), its picture's mask read for the widened rules
  // only: that costs time.
  explicit TextCollector(bool drawings) : pictures_(drawings) {
    previous_ = CGUIText::SetDrawObserver([this](const CGUIText::DrawnLine& line) { Add(line); });
    previousFonts_ = CFntWrap::SetDrawObserver([this](const CFntWrap::DrawnText& line) { Add(line); });
    previousShapes_ = DrawnShapes::SetDrawObserver([this](const DrawnShape& shape) { Add(shape); });
  }
  ~TextCollector() {
    CGUIText::SetDrawObserver(std::move(previous_));
    CFntWrap::SetDrawObserver(std::move(previousFonts_));
    DrawnShapes::SetDrawObserver(std::move(previousShapes_));
  }
  TextCollector(const TextCollector&) = delete;
  TextCollector& operator=(const TextCollector&) = delete;

  void Clear() {
    texts_.clear();
    drawings_.clear();
    order_ = 0;
    unclaimed_ = 0;
  }
  std::vector<DrawnText>& Texts() { return texts_; }
  const std::vector<Drawing>& Drawings() const { return drawings_; }

 private:
  // A line the font wrapper drew, of no control until a kit text claims it. Lines drawn into an
  // off-screen bitmap stand at the bitmap's places, not the screen's.
  void Add(const CFntWrap::DrawnText& line) {
    if (CGfxWrap* gfx = CGfxWrap::GetInstance(); gfx && gfx->IsOffscreen()) return;
    const std::wstring wide = Util::Utf8ToWide(line.text.ToUtf8());
    DrawnText text;
    text.text = Util::WideToUtf8(wide);
    text.line = ToBox(line.line);
    text.control = text.line;
    text.colour = line.colour;
    text.missing = MissingCharacters(wide, line.font);
    text.order = order_++;
    if (auto* fonts = dynamic_cast<CFntWrapFreeTypeGL*>(CFntWrap::GetInstance()))
      text.size = line.placed ? 0 : fonts->GetAscent(line.font);
    texts_.push_back(std::move(text));
    unclaimed_ = texts_.size();
  }

  void Add(const CGUIText::DrawnLine& line) {
    // The kit text's line is the one the font wrapper reported just before: it takes its place.
    if (unclaimed_ == texts_.size() && unclaimed_ > 0 && texts_.back().text == line.text.ToUtf8() &&
        std::abs(texts_.back().line.left - line.line.x1) <= 1 &&
        std::abs(texts_.back().line.top - line.line.y1) <= 1) {
      const std::size_t order = texts_.back().order;
      texts_.pop_back();
      Claim(line, order);
    } else {
      Claim(line, order_++);
    }
    unclaimed_ = 0;
  }

  void Claim(const CGUIText::DrawnLine& line, std::size_t order) {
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
    text.order = order;
    text.panels = PanelsOf(line.owner);
    // The letters' height: a caption in a 22 px font stands 17 px above its baseline.
    if (auto* fonts = dynamic_cast<CFntWrapFreeTypeGL*>(CFntWrap::GetInstance())) text.size = fonts->GetAscent(line.font);
    if (const CGUIText* kit = TextOf(line.owner);
        kit && kit->IsElided() && !kit->IsMultiLine() && !(kit->GetText() == line.text)) {
      text.elided = true;
      text.fullText = kit->GetText().ToUtf8();
      text.dataRow = IsDataRow(line.owner);
    }
    texts_.push_back(std::move(text));
  }

  void Add(const DrawnShape& shape) {
    Drawing drawing;
    switch (shape.kind) {
      case DrawnShape::Kind::Line:
        drawing.kind = Drawing::Kind::Line;
        break;
      case DrawnShape::Kind::Outline:
        drawing.kind = Drawing::Kind::Outline;
        break;
      case DrawnShape::Kind::Fill:
        drawing.kind = Drawing::Kind::Fill;
        break;
      case DrawnShape::Kind::Image:
        drawing.kind = Drawing::Kind::Image;
        break;
    }
    drawing.box = {shape.box.x1, shape.box.y1, shape.box.x2, shape.box.y2};
    drawing.ellipse = shape.ellipse;
    drawing.lineWidth = shape.lineWidth;
    drawing.translucent = shape.colour.a < 255;
    drawing.clip = ToBox(shape.clip, shape.clip.IsEmpty());
    drawing.order = order_++;
    if (shape.kind == DrawnShape::Kind::Image) {
      if (!shape.picture || shape.picture->width <= 0 || shape.picture->height <= 0) return;
      if (pictures_) drawing.mask = MaskOf(shape);
      drawing.name = NameOf(shape.image);
    }
    drawings_.push_back(std::move(drawing));
  }

  // A picture's mask is made once for each decoding of it.
  std::shared_ptr<const PictureMask> MaskOf(const DrawnShape& shape) {
    const CGUIImageData& picture = *shape.picture;
    auto& cached = masks_[shape.image];
    if (!cached.second || cached.first != picture.pixels.data() ||
        cached.second->width != unsigned(picture.width) ||
        cached.second->height != unsigned(picture.height)) {
      if (picture.pixels.size() < std::size_t(picture.width) * std::size_t(picture.height) * 4)
        return nullptr;
      cached = {picture.pixels.data(),
                PictureMask::Of(unsigned(picture.width), unsigned(picture.height), picture.pixels.data())};
    }
    return cached.second;
  }

  static std::string NameOf(ImageResource_t image) {
    const std::string path = CGUIResourceManager::Instance().GetImagePath(image).ToUtf8();
    const std::string name = fs::path(path).filename().string();
    return name.empty() ? "image " + std::to_string(image) : name;
  }

  static double Width(const std::wstring& blanks, FontResource_t font) {
    CFntWrap* fonts = CFntWrap::GetInstance();
    if (!fonts || blanks.empty()) return 0;
    eC_Value width = 0, height = 0;
    fonts->SetFont(font);
    fonts->GetTextExtent(eC_String(blanks), width, height);
    return width;
  }

  bool pictures_;
  CGUIText::DrawObserver previous_;
  CFntWrap::DrawObserver previousFonts_;
  DrawnShapes::DrawObserver previousShapes_;
  std::size_t unclaimed_ = 0;  // texts_.size() right after a line of the font wrapper, else 0
  std::vector<DrawnText> texts_;
  std::vector<Drawing> drawings_;
  std::size_t order_ = 0;
  std::map<ImageResource_t, std::pair<const void*, std::shared_ptr<const PictureMask>>> masks_;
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

bool Overlaps(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool IsEmpty(const Box& box) { return box.right <= box.left || box.bottom <= box.top; }

// Texts drawn before an open message box's veil lie under it; those inside the area of a box in
// front are hidden by the box itself, those partly inside it hidden there.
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
    for (const Cover& box : boxes) {
      if (at->second >= box.order) continue;
      if (Inside(text.line, box.area))
        text.covered = true;
      else if (IsEmpty(text.inFront) && Overlaps(text.line, box.area))
        text.inFront = box.area;
    }
  }
}

// A text no control claimed (a control wrote it through the font wrapper) is hidden by an
// opaque fill or picture drawn later over its whole line, and lies under a veil drawn later over
// the screen: as the kit's texts are told apart by their controls' places in the tree.
void MarkCoveredByDrawings(std::vector<DrawnText>& texts, const std::vector<Drawing>& drawings,
                           const Box& screen) {
  for (DrawnText& text : texts) {
    if (text.owner) continue;
    for (const Drawing& drawing : drawings) {
      if (drawing.order < text.order ||
          (drawing.kind != Drawing::Kind::Fill && drawing.kind != Drawing::Kind::Image))
        continue;
      Box area = drawing.box;
      if (!IsEmpty(drawing.clip))
        area = {std::max(area.left, drawing.clip.left), std::max(area.top, drawing.clip.top),
                std::min(area.right, drawing.clip.right), std::min(area.bottom, drawing.clip.bottom)};
      if (drawing.translucent) {
        if (drawing.kind == Drawing::Kind::Fill &&
            area.Width() * area.Height() >= 0.9 * screen.Width() * screen.Height())
          text.behindVeil = true;
        continue;
      }
      const bool opaque =
          drawing.kind == Drawing::Kind::Fill || (drawing.mask && drawing.mask->clearShare < 0.05);
      if (opaque && Inside(text.line, area)) text.covered = true;
    }
  }
}

std::string TypeName(const CGUIObject& object) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status), std::free);
  std::string text = status == 0 && name ? name.get() : typeid(object).name();
  const std::size_t colon = text.rfind("::");
  return colon == std::string::npos ? text : text.substr(colon + 2);
}

// The shown objects of the frame, a parent before its children, for the boxes' check.
void CollectControls(const CGUIObject& object, int parent, bool front, std::vector<ControlBox>& controls) {
  if (object.IsInvisible() || !object.IsShown()) return;
  front = front || dynamic_cast<const IBoxInFront*>(&object) || dynamic_cast<const LockerPlain*>(&object) ||
          &object == GetStatusBar() || &object == GetBottomLine();
  const int at = static_cast<int>(controls.size());
  controls.push_back({ToBox(object.GetAbsRect()), parent, &object, TypeName(object), front});
  if (!object.IsCompositeObject()) return;
  const auto& composite = static_cast<const CGUICompositeObject&>(object);
  for (std::size_t i = 0; i < composite.GetNumberOfChildren(); ++i)
    CollectControls(*composite.GetChild(i), at, front, controls);
}

// A line no kit text claimed stands in the innermost control that holds its middle, of those
// that write no kit text (a label writes its texts through the kit): that control's box is the
// one it must keep to (a satellite's name in its sky plot).
void PlaceUnclaimed(std::vector<DrawnText>& texts, const std::vector<ControlBox>& controls) {
  std::vector<int> depth(controls.size(), 0);
  for (std::size_t i = 0; i < controls.size(); ++i)
    if (controls[i].parent >= 0) depth[i] = depth[std::size_t(controls[i].parent)] + 1;
  for (DrawnText& text : texts) {
    if (text.owner) continue;
    const double x = (text.line.left + text.line.right) / 2, y = (text.line.top + text.line.bottom) / 2;
    int best = -1;
    for (std::size_t i = 0; i < controls.size(); ++i) {
      const Box& box = controls[i].box;
      if (x >= box.left && x < box.right && y >= box.top && y < box.bottom &&
          (best < 0 || depth[i] >= depth[std::size_t(best)]) && !controls[i].front &&
          !TextOf(static_cast<const CGUIObject*>(controls[i].owner)))
        best = int(i);
    }
    if (best >= 0) text.control = controls[std::size_t(best)].box;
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
  fs::path values;
  pid_t pid = -1;
};

struct CheckFiles {
  std::string reviewed, sourceless;
  fs::path pictures;
  bool widened = false;
};

bool Start(Part& part, const CheckFiles& files, bool reversed) {
  std::ostringstream ids;
  for (std::size_t i = 0; i < part.ids.size(); ++i) ids << (i ? "," : "") << part.ids[i];
  const std::string tool = fs::read_symlink("/proc/self/exe").string();
  std::vector<std::string> all{tool,
                               "screens",
                               "check",
                               "--jobs",
                               "1",
                               "--ids",
                               ids.str(),
                               "--reviewed",
                               files.reviewed,
                               "--sourceless",
                               files.sourceless,
                               "--orders",
                               reversed ? "reversed" : "forward",
                               "--values",
                               part.values.string()};
  if (!files.pictures.empty()) all.insert(all.end(), {"--out", files.pictures.string()});
  if (files.widened) all.push_back("--widened");
  all.push_back("--part");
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

struct Counts {
  std::size_t counted = 0, passed = 0, checked = 0;
  std::map<std::string, std::size_t> byKind;  // the findings counted, by kind
};

// "by kind: contrast 2, cut 5": the findings of a widened run told apart rule by rule.
void PrintByKind(const Counts& counts, std::ostream& out) {
  out << "by kind:";
  if (counts.byKind.empty()) out << " none";
  bool first = true;
  for (const auto& [kind, count] : counts.byKind)
    out << (first ? " " : ", ") << kind << " " << count, first = false;
  out << "\n";
}

// The kind of a finding line ("id<TAB>state<TAB>kind<TAB>..."), empty for another line.
std::string KindOf(const std::string& line) {
  const std::size_t first = line.find('\t');
  const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
  const std::size_t third = second == std::string::npos ? second : line.find('\t', second + 1);
  return third == std::string::npos ? std::string() : line.substr(second + 1, third - second - 1);
}

// The finding lines of one order, keyed by id, state, kind and text (the detail left out).
std::string FindingKey(const std::string& line) {
  std::size_t at = 0;
  for (int tabs = 0; tabs < 4 && at != std::string::npos; ++tabs) at = line.find('\t', at + (tabs ? 1 : 0));
  return at == std::string::npos ? line : line.substr(0, at);
}

// Runs the parts in one order and passes their lines on; a finding line whose key `known`
// holds is left out (and not counted), the others added to it. False when a part failed.
bool RunParts(std::vector<Part>& parts, const CheckFiles& files, bool reversed, std::set<std::string>& known,
              Counts& counts, std::ostream& out, std::ostream& err) {
  bool failed = false;
  for (Part& part : parts)
    if (!Start(part, files, reversed)) failed = true;
  for (Part& part : parts) {
    int status = 0;
    if (part.pid <= 0 || ::waitpid(part.pid, &status, 0) != part.pid) {
      failed = true;
      continue;
    }
    std::ifstream in(part.output);
    std::string line, last;
    std::size_t repeated = 0;
    while (std::getline(in, line)) {
      if (!last.empty()) {
        if (last.find('\t') == std::string::npos && last.find("findings") == std::string::npos) {
          err << last << "\n";
        } else if (last.find("not checked:") != std::string::npos) {
          out << last << "\n";
        } else if (!known.insert(FindingKey(last)).second) {
          ++repeated;
        } else {
          ++counts.byKind[KindOf(last)];
          out << last << (reversed ? " (reversed order)" : "") << "\n";
        }
      }
      last = line;
    }
    std::size_t c = 0, p = 0, k = 0;
    if (std::sscanf(last.c_str(), "%zu findings (%zu reviewed, %zu pictures checked)", &c, &p, &k) == 3) {
      counts.counted += c - std::min(c, repeated), counts.passed += p, counts.checked += k;
    } else {
      err << last << "\n";
      failed = true;
    }
    if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && c == 0)) failed = true;
  }
  return !failed;
}

std::string Joined(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) {
    if (joined.size() > 160) return joined + ", ...";
    joined += (joined.empty() ? "\"" : ", \"") + text + "\"";
  }
  return joined.empty() ? "nothing" : joined;
}

// The screens (every registered one when `ids` is empty), dealt out over `jobs` copies of the
// tool, each running the program on its own device root, in the orders asked for; their lines
// are passed on part by part, their counts summed. With both orders the reversed run adds the
// findings the rising order did not have, then one "order" finding for each picture whose values
// differ between the runs. Exit 1 when a part failed or something was found.
int CheckInParts(std::vector<int> ids, unsigned jobs, bool forward, bool reversed, const CheckFiles& files,
                 const std::set<std::pair<std::string, std::string>>& reviewed, std::ostream& out,
                 std::ostream& err) {
  if (ids.empty()) {
    AppStartup::RegisterStandInScreens();
    for (const auto& [id, registration] : KP4ScreensFactory::Instance()->GetRegistrations())
      ids.push_back(id);
  }
  char pattern[] = "/tmp/yq-screens-check-XXXXXX";
  if (!::mkdtemp(pattern)) {
    err << "no temporary folder\n";
    return 1;
  }
  const fs::path folder = pattern;
  const auto deal = [&](const std::string& name) {
    std::vector<Part> parts(std::max(1u, std::min<unsigned>(jobs, static_cast<unsigned>(ids.size()))));
    for (std::size_t i = 0; i < ids.size(); ++i) parts[i % parts.size()].ids.push_back(ids[i]);
    for (std::size_t i = 0; i < parts.size(); ++i) {
      parts[i].output = folder / (name + "-" + std::to_string(i) + ".txt");
      parts[i].values = folder / (name + "-" + std::to_string(i) + ".values");
    }
    return parts;
  };
  Counts counts;
  std::set<std::string> known;
  bool ok = true;
  std::vector<Part> rising = deal("forward"), falling = deal("reversed");
  if (forward) ok = RunParts(rising, files, false, known, counts, out, err) && ok;
  if (reversed) ok = RunParts(falling, files, true, known, counts, out, err) && ok;
  if (forward && reversed) {
    ShotValues first, second;
    std::set<std::pair<int, std::string>> textsDiffer;
    for (const Part& part : rising) ReadValues(part.values.string(), first);
    for (const Part& part : falling) ReadValues(part.values.string(), second);
    for (const OrderDifference& difference : CompareOrders(first, second)) {
      const std::string& text =
          difference.onlyFirst.empty() ? difference.onlySecond.front() : difference.onlyFirst.front();
      if (IsReviewed(reviewed, "order", text, difference.screenId)) {
        ++counts.passed;
        continue;
      }
      ++counts.counted;
      ++counts.byKind["order"];
      out << difference.screenId << "\t" << difference.state << "\torder\t\"" << OneLine(text)
          << "\"\tin id order " << OneLine(Joined(difference.onlyFirst)) << ", in reversed order "
          << OneLine(Joined(difference.onlySecond)) << "\n";
      textsDiffer.emplace(difference.screenId, difference.state);
    }
    ShotPixels firstPixels, secondPixels;
    std::map<std::pair<int, std::string>, Box> frames;
    for (const Part& part : rising) ReadPixels(part.values.string(), firstPixels, frames);
    for (const Part& part : falling) ReadPixels(part.values.string(), secondPixels, frames);
    for (const PixelDifference& difference : ComparePixels(firstPixels, secondPixels, frames)) {
      if (textsDiffer.count({difference.screenId, difference.state})) continue;
      if (IsReviewed(reviewed, "order", "pixels", difference.screenId)) {
        ++counts.passed;
        continue;
      }
      ++counts.counted;
      ++counts.byKind["order"];
      char area[64];
      std::snprintf(area, sizeof area, "%.0f,%.0f-%.0f,%.0f", difference.area.left, difference.area.top,
                    difference.area.right, difference.area.bottom);
      out << difference.screenId << "\t" << difference.state
          << "\torder\t\"pixels\"\tthe texts agree, the pixels of " << difference.tiles << " of "
          << difference.of << " tiles differ, in " << area << "\n";
    }
  }
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  if (files.widened || (forward && reversed)) PrintByKind(counts, out);
  out << counts.counted << " findings (" << counts.passed << " reviewed, " << counts.checked
      << " pictures checked)\n";
  return counts.counted == 0 && ok ? 0 : 1;
}

// One finding for each kind and text of a picture (a table of "65535" is one fault), telling
// how often it stood there.
std::vector<Finding> OncePerText(const std::vector<Finding>& findings) {
  std::vector<Finding> once;
  std::map<std::pair<std::string, std::string>, std::pair<std::size_t, std::size_t>> seen;  // at, times
  for (const Finding& finding : findings) {
    const auto [at, fresh] = seen.try_emplace({finding.kind, finding.text}, once.size(), 0);
    if (fresh) once.push_back(finding);
    ++at->second.second;
  }
  for (const auto& [key, place] : seen)
    if (place.second > 1) once[place.first].detail += " (" + std::to_string(place.second) + " times)";
  return once;
}

// The texts a picture shows below the status bar, as the orders are compared on them.
std::vector<std::string> ShownValues(const std::vector<DrawnText>& texts) {
  CKP4ScreenManager* manager = CKP4ScreenManager::Instance();
  const double statusBar = manager ? manager->GetStatusBarHeight() : 0;
  std::vector<std::string> values;
  for (const DrawnText& text : texts)
    if (!text.covered && text.line.top >= statusBar &&
        text.text.find_first_not_of(" \t") != std::string::npos)
      values.push_back(text.text);
  return values;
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

bool IsReviewed(const std::set<std::pair<std::string, std::string>>& reviewed, const std::string& kind,
                const std::string& text, int screenId) {
  const std::string onScreen = "\t" + std::to_string(screenId);
  if (reviewed.count({kind, text}) || reviewed.count({kind, text + onScreen})) return true;
  // A clock's text is new in every picture: its steady form ("#" for each time and date) stands
  // in the list, for one screen only.
  const std::string steady = Steady(text);
  return steady != text && reviewed.count({kind, steady + onScreen});
}

int RunScreensCheck(const Arguments& args, std::ostream& out, std::ostream& err) {
  std::vector<int> ids;
  CheckFiles files{YQ_TOOL_REVIEWED_TEXTS, YQ_TOOL_SOURCELESS_STATES, {}};
  std::string valuesFile;
  bool forward = true, reversed = false, part = false;
  unsigned jobs = kCheckJobs;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--ids" && i + 1 < args.size() && ParseScreenIds(args[i + 1], ids)) {
      ++i;
    } else if (args[i] == "--jobs" && i + 1 < args.size() && args[i + 1].size() == 1 && args[i + 1][0] >= '1' &&
               args[i + 1][0] <= '8') {
      jobs = static_cast<unsigned>(args[++i][0] - '0');
    } else if (args[i] == "--orders" && i + 1 < args.size() &&
               (args[i + 1] == "forward" || args[i + 1] == "reversed" || args[i + 1] == "both")) {
      forward = args[i + 1] != "reversed";
      reversed = args[++i] != "forward";
    } else if (args[i] == "--reviewed" && i + 1 < args.size()) {
      files.reviewed = args[++i];
    } else if (args[i] == "--sourceless" && i + 1 < args.size()) {
      files.sourceless = args[++i];
    } else if (args[i] == "--widened") {
      files.widened = true;
    } else if (args[i] == "--part") {
      part = true;  // a copy started by the check in parts: its caller sums up
    } else if (args[i] == "--values" && i + 1 < args.size()) {
      valuesFile = args[++i];
    } else if (args[i] == "--out" && i + 1 < args.size()) {
      files.pictures = fs::absolute(args[++i]);
    } else {
      err << "usage: yq-tool " << kScreensUsage << "\n";
      return 2;
    }
  }
  std::set<std::pair<std::string, std::string>> reviewed;
  if (!ReadReviewedTexts(files.reviewed, reviewed)) {
    err << "cannot read the reviewed list " << files.reviewed << "\n";
    return 2;
  }
  SourcelessStates sourceless;
  if (!sourceless.Read(files.sourceless)) {
    err << "cannot read the list of states without a source " << files.sourceless << "\n";
    return 2;
  }
  if ((forward && reversed) || (ids.empty() && jobs > 1))
    return CheckInParts(ids, jobs, forward, reversed, files, reviewed, out, err);

  auto collector = std::make_shared<std::unique_ptr<TextCollector>>();
  Counts counts;
  ShootHooks hooks;
  hooks.writePictures = !files.pictures.empty();
  hooks.reversed = reversed;
  const bool widened = files.widened;
  hooks.beforeDraw = [collector, widened](const ScreenShot&) {
    // Installed on the GUI thread once the program runs, so the program's own start is not watched.
    if (!*collector) *collector = std::make_unique<TextCollector>(widened);
    (*collector)->Clear();
  };
  hooks.inspect = [&](ScreenShot& shot, const std::vector<unsigned char>& rgba, unsigned width, unsigned height) {
    const Frame frame{width, height, &rgba, BarBox(GetStatusBar()), BarBox(GetBottomLine())};
    std::vector<DrawnText>& texts = (*collector)->Texts();
    MarkVeiled(texts);
    MarkCoveredByDrawings(texts, (*collector)->Drawings(), {0, 0, double(width), double(height)});
    std::vector<ControlBox> controls;
    if (const CGUI* root = CGUI::GetInstance()) CollectControls(*root, -1, false, controls);
    PlaceUnclaimed(texts, controls);
    std::vector<Finding> findings = CheckFrame(texts, frame);
    if (widened) {
      std::vector<Finding> more = CheckFrameWidened(texts, (*collector)->Drawings(), frame);
      std::vector<PagedList> lists;
      std::vector<Box> others;
      if (CKP4BaseScreen* screen = GetCurrentScreen()) CollectLists(screen, lists, others);
      for (Finding& finding : CheckListRoom(lists, others, frame)) more.push_back(std::move(finding));
      for (Finding& finding : CheckBoxes(controls, texts, (*collector)->Drawings(), frame))
        more.push_back(std::move(finding));
      for (Finding& finding : FindPlaceholders(texts))
        if (!sourceless.IsMarked(shot.screenId, shot.state, finding.text)) more.push_back(std::move(finding));
      for (Finding& finding : OncePerText(more)) findings.push_back(std::move(finding));
    }
    for (const Finding& finding : findings) {
      if (IsReviewed(reviewed, finding.kind, finding.text, shot.screenId)) {
        ++counts.passed;
        continue;
      }
      ++counts.counted;
      ++counts.byKind[finding.kind];
      out << shot.screenId << "\t" << shot.state << "\t" << finding.kind << "\t\"" << OneLine(finding.text) << "\"\t"
          << OneLine(finding.detail) << "\n";
    }
    if (!valuesFile.empty()) {
      AppendValues(valuesFile, shot.screenId, shot.state, ShownValues(texts));
      // The pixels below the status bar, clock texts left out: a picture whose texts agree
      // between the orders may still look otherwise (a list drawn while its worker still fills it).
      CKP4ScreenManager* manager = CKP4ScreenManager::Instance();
      const auto top =
          static_cast<unsigned>(manager ? std::max(0.0, double(manager->GetStatusBarHeight())) : 0.0);
      // A clock's line is as wide as its figures: it is masked out to its control's sides, the
      // same in both runs.
      std::vector<Box> clocks;
      for (const DrawnText& text : texts)
        if (!text.covered && Steady(text.text) != text.text)
          clocks.push_back({std::min(text.line.left, text.control.left), text.line.top - 1,
                            std::max(text.line.right, text.control.right), text.line.bottom + 1});
      AppendPixels(valuesFile, shot.screenId, shot.state, width, top,
                   PixelTiles(rgba, width, height, top, clocks));
    }
    (*collector)->Clear();
  };
  std::string startError;
  const std::vector<ScreenShot> shots =
      ShootScreens(ids, files.pictures, fs::read_symlink("/proc/self/exe").string(), startError, hooks);
  collector->reset();
  int undrawn = 0;
  for (const ScreenShot& shot : shots) {
    if (shot.error.empty()) continue;
    ++undrawn;
    err << shot.screenId << "\t" << shot.state << "\tnot checked: " << shot.error << "\n";
  }
  if (!startError.empty()) err << startError << "\n";
  if (widened && !part) PrintByKind(counts, out);
  out << counts.counted << " findings (" << counts.passed << " reviewed, " << shots.size() - undrawn
      << " pictures checked)\n";
  return counts.counted == 0 && undrawn == 0 && startError.empty() ? 0 : 1;
}

}  // namespace YqTool
