// StyleThemeGenerator: writes the program's default theme, one ".plain" file per style id of the
// theme tables, setting every property of every group of the schema, so that no screen ever meets
// an unset property. Colours and metrics come from the shared palette table; image properties
// name catalogue pictures by their style names.
//
//   StyleThemeGenerator <palette.tsv> <output folder>

#include <fstream>
#include <iostream>
#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Enumerations/StyleEnumerations.h"
#include "Storage/StyleSchema.h"
#include "Utils/FileSystem/AtomicFile.h"
#include "Utils/Text/TextConversion.h"

namespace {

using StylesGen::SchemaEntry;
using StylesGen::ValueType;

struct Theme {
  const char* id;
  bool dark;       // light text on dark panels
  bool inverted;   // the INV_ fonts
};

constexpr Theme kThemes[] = {
    {"si_ActionScreen", true, false},          {"si_ActionScreenSimple", true, false},
    {"si_ActionScreenSimpleInverted", false, true}, {"si_Calculator_Grey", true, false},
    {"si_CommonNineParts", true, false},       {"si_HomeScreen_Grey", true, false},
    {"si_KeyboardScreen_Grey", true, false},   {"si_SetupScreen_Black", true, false},
    {"si_SetupScreen_Grey", true, false},      {"si_SetupScreen_Grey_Cht", true, false},
};

std::map<std::string, std::string> ReadPalette(const std::string& path) {
  std::map<std::string, std::string> palette;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const auto tab = line.find('\t');
    if (tab != std::string::npos) palette[line.substr(0, tab)] = line.substr(tab + 1);
  }
  if (palette.empty()) throw std::runtime_error(path + ": no palette");
  return palette;
}

bool Has(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

class ThemeWriter {
 public:
  ThemeWriter(const std::map<std::string, std::string>& palette, const Theme& theme)
      : palette_(palette), theme_(theme) {}

  std::string Style() {
    out_ << "<?xml version=\"1.0\" encoding=\"US-ASCII\"?>\n<Style id=\"" << theme_.id << "\" basedOn=\"\">\n";
    Group(L"IStyle", 1);
    out_ << "</Style>\n";
    return out_.str();
  }

 private:
  void Group(const std::wstring& interface, int depth) {
    const std::wstring outer = interface_;
    interface_ = interface;
    for (const SchemaEntry& entry : StylesGen::SchemaOf(interface)) {
      const std::string name = Util::WideToUtf8(entry.name);
      const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
      if (entry.group) {
        const std::string element = name.substr(0, name.size() - 1);
        out_ << indent << "<" << element << ">\n";
        groups_.push_back(element);
        Group(entry.interface, depth + 1);
        groups_.pop_back();
        out_ << indent << "</" << element << ">\n";
      } else {
        out_ << indent << Property(name, entry.type, indent) << "\n";
      }
    }
    interface_ = outer;
  }

  std::string Colour(const std::string& name) const {
    const std::string& hex = palette_.at("colour." + name);
    const unsigned long argb = std::stoul(hex, nullptr, 16);
    std::ostringstream out;
    out << "r=\"" << ((argb >> 16) & 0xff) << "\" g=\"" << ((argb >> 8) & 0xff) << "\" b=\"" << (argb & 0xff)
        << "\" a=\"" << (argb >> 24) << "\"";
    return out.str();
  }

  double Number(const std::string& name) const { return std::stod(palette_.at(name)); }

  // The width of `share` of a row of `parts` equal columns across the screen between the left
  // and right bounds, the gaps between the columns taken out first.
  std::string ColumnWidth(int parts, int share) const {
    const double gap = Number("metric.layout.gap");
    const double row = Number("metric.screen.width") - 2 * Number("metric.layout.left");
    const double column = std::floor((row - (parts - 1) * gap) / parts);
    return Format(share * column + (share - 1) * gap);
  }

  static std::string Format(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
  }

  // The screens' grid: bars, bounds, gaps, column widths and row heights.
  std::string LayoutMetric(const std::string& name) const {
    static const std::map<std::string, std::pair<int, int>> kColumns = {
        {"ButtonWidthWhole", {1, 1}},   {"ButtonWidthHalf", {2, 1}},          {"ButtonWidthOneThird", {3, 1}},
        {"ButtonWidthQuarter", {4, 1}}, {"ButtonWidthThreeQuarters", {4, 3}}, {"ButtonWidthOneFifth", {5, 1}},
        {"ButtonWidthOneSixth", {6, 1}}, {"ButtonWidthOneEighth", {8, 1}}};
    const auto column = kColumns.find(name);
    if (column != kColumns.end()) return ColumnWidth(column->second.first, column->second.second);
    static const std::map<std::string, std::string> kMetrics = {
        {"StatusBarHeight", "metric.statusbar.height"},   {"BottomLineHeight", "metric.bottomline.height"},
        {"HorizontalGap", "metric.layout.gap"},           {"LeftBound", "metric.layout.left"},
        {"LeftBoundActionScreen", "metric.layout.left"},  {"UpBound", "metric.layout.up"},
        {"VerticalGap", "metric.layout.vgap"},            {"VerticalGapLarge", "metric.layout.vgap.large"},
        {"VerticalGapSmall", "metric.layout.vgap.small"}, {"VerticalGapVerySmall", "metric.layout.vgap.verysmall"},
        {"ButtonHeight", "metric.button.height"},         {"ButtonHeightBottomLine", "metric.bottomline.height"},
        {"LabelHeight", "metric.label.height"},           {"LabelLeftBound", "metric.layout.left"},
        {"SmallLabelHeight", "metric.label.small"}};
    const auto metric = kMetrics.find(name);
    if (metric != kMetrics.end()) return palette_.at(metric->second);
    const double button = Number("metric.button.height");
    if (name == "VerticalGapZero") return "0";
    if (name == "ButtonHeightDouble") return Format(2 * button + Number("metric.layout.vgap"));
    if (name == "ButtonHeightOneAndAHalf") return Format(1.5 * button);
    if (name == "ButtonHeightHalf") return Format(button / 2);
    return std::string();
  }

  std::string Metric(const std::string& name) const {
    // Home's tiles: seven in a row across the display, three rows between the bars.
    if (name == "HomeButtonWidth") return palette_.at("metric.home.width");
    if (name == "HomeButtonHeight") return palette_.at("metric.home.height");
    if (interface_ == L"ILayout") {
      const std::string value = LayoutMetric(name);
      if (!value.empty()) return value;
    }
    if (interface_ == L"IKeyControl") {
      if (name == "ButtonWidth") return palette_.at("metric.key.width");
      if (name == "ButtonHeight") {
        // A key-editor screen's own height: its four rows fill the room below its display.
        const auto own = palette_.find(std::string("metric.key.height.") + theme_.id);
        return own != palette_.end() ? own->second : palette_.at("metric.key.height");
      }
      return palette_.at("metric.key.gap");
    }
    if (name == "TableRowHeight")
      return palette_.at(InGroupNamed("NarrowHeaderAndRow") ? "metric.table.narrowrow" : "metric.table.row");
    if (name == "TableHeaderHeight")
      return palette_.at(InGroupNamed("NarrowHeader") ? "metric.table.narrowheader" : "metric.table.header");
    if (name == "TableGroupedItemCount") return palette_.at("metric.table.group");
    // The cells of narrow columns (a satellite's health letter) keep room for their text.
    if (name == "TableColumnIndent") return palette_.at("metric.table.indent");
    if (interface_ == L"IHomeButton") {
      if (name == "ImageWidth" || name == "ImageHeight") return palette_.at("metric.icon.home");
      if (name == "TitleHeight") return palette_.at("metric.home.caption");
    }
    if (Has(name, "Height")) return palette_.at("metric.list.height");
    if (Has(name, "Width")) return palette_.at("metric.slider.width");
    if (Has(name, "Indent") || Has(name, "Gap") || Has(name, "Margin") || Has(name, "Offset"))
      return palette_.at("metric.corner.small");
    if (Has(name, "Size")) return palette_.at("metric.icon.small");
    if (Has(name, "Radius") || Has(name, "Corner")) return palette_.at("metric.corner.small");
    return palette_.at("metric.border");
  }

  // The button pieces of the state whose group holds the image: a pressed or focused control
  // must look apart from one at rest.
  std::string Image(const std::string& name) const {
    if (InGroup("NinePartsBackgrounds")) return NinePartImage(name);
    // The white set is white in every look, as the keys' pieces are: Select Code's information
    // panel and the test result cells tint it with their own colour, and tinted grey pieces
    // would only ever come out dark.
    // The status fields' sets too: each verdict tints them with its own colours.
    if (InGroup("BackgroundWhite") || InGroup("StatusField")) {
      const char* const piece = Has(name, "Left")    ? "_LEFT"
                                : Has(name, "Right") ? "_RIGHT"
                                                     : "_CENTREHORIZONTAL";
      return std::string("IMG_CORNERS_BUTTONS_WHITE") + piece;
    }
    // At rest: the dark themes' button pieces (drawn in the palette's button colour) under white
    // texts, the light theme's white pieces under dark texts.
    // The keys' pieces are white in every look: a key tints them with its own colour at rest
    // and with the pressed and selected colours otherwise.
    // The coloured sets (a warning's red, a pass's green) keep their colour while focused too:
    // a focused "Cancel" must still warn. Only a press shows the pressed pieces.
    const char* const colour = InGroup("BackgroundRed")         ? "RED"
                               : InGroup("BackgroundGreen")     ? "GREEN"
                               : InGroup("BackgroundYellow")    ? "YELLOW"
                               : InGroup("BackgroundLightBlue") ? "LIGHTBLUE"
                                                                : nullptr;
    const std::string set = InGroup("KeyBackgroundForKeyControl") ? "WHITE"
                            : InGroup("Pressed")    ? "PRESSED"
                            : colour != nullptr     ? colour
                            : InGroup("Selected") ? "SELECTED"
                            : theme_.dark         ? "LIGHTGRAY"
                                                  : "WHITE";
    if (Has(name, "Left")) return "IMG_CORNERS_BUTTONS_" + set + "_LEFT";
    if (Has(name, "Right")) return "IMG_CORNERS_BUTTONS_" + set + "_RIGHT";
    if (Has(name, "Center") || Has(name, "Centre") || Has(name, "Middle")) return "IMG_CORNERS_BUTTONS_" + set + "_CENTREHORIZONTAL";
    if (Has(name, "Arrow")) return "IMG_CONTROLS_ARROWNEXTPAGE";
    if (Has(name, "Pressed")) return "IMG_STATUSBAR_BORDERGREYPRESSED";
    if (Has(name, "Selected")) return "IMG_STATUSBAR_BORDERGREYSELECTED";
    if (Has(name, "Border") || Has(name, "Normal")) return "IMG_STATUSBAR_BORDEREMPTY";
    return "IMG_CONTROLS_EMPTYIMAGE";
  }

  // The nine-part sets take the white pieces, tinted by the look's colour when drawn: the four
  // rounded corners, and the white square for the edges, the centre and the square corners,
  // each drawn stretched over its cell.
  std::string NinePartImage(const std::string& name) const {
    if (Has(name, "Round")) {
      return std::string("IMG_CORNERS_ACTION_WHITE_ROUND_") + (Has(name, "Left") ? "LEFT_" : "RIGHT_") +
             (Has(name, "Top") ? "TOP" : "BOTTOM");
    }
    return "IMG_CORNERS_ACTION_WHITE_CENTRE";
  }

  // The status bar icon sets, by the list's name.
  std::string ImageList(const std::string& name, const std::string& indent) const {
    static const std::map<std::string, std::string> kFolders = {
        {"LANImages", "IMG_STATUSBAR_LAN_"},         {"GPSImages", "IMG_STATUSBAR_SATELLITE_"},
        {"BluetoothImages", "IMG_STATUSBAR_BLUETOOTH_"}, {"UHFImages", "IMG_STATUSBAR_UHF_RECEIVE_"},
        {"GSMImages", "IMG_STATUSBAR_GSM_"},         {"WiFiImages", "IMG_STATUSBAR_WIFI_"},
        {"ActionImages", "IMG_SMALLICONS_ACTIONS_"}, {"MapImages", "IMG_STATUSBAR_MAP_"},
        {"DisplayAudioImages", "IMG_STATUSBAR_DISPLAYAUDIO_"}, {"BatteryImages", "IMG_STATUSBAR_BATTERY_"}};
    auto it = kFolders.find(name);
    std::string prefix = it != kFolders.end() ? it->second : "IMG_CONTROLS_";
    if (prefix.rfind("IMG_STATUSBAR_", 0) == 0) prefix += theme_.dark ? "WHITE_" : "BLACK_";
    std::ostringstream out;
    out << "<" << name << ">";
    for (int id = StylesGen::kFirstImageResource; id <= StylesGen::kLastImageResource; ++id) {
      const std::string image = Util::WideToUtf8(ImageResource_t_ToString(ImageResource_t{id}));
      if (image.rfind(prefix, 0) == 0 && image.find("_SELECTED_") == std::string::npos)
        out << "\n" << indent << "  <Item value=\"" << image << "\"/>";
    }
    out << "\n" << indent << "</" << name << ">";
    return out.str();
  }

  std::string Property(const std::string& name, ValueType type, const std::string& indent) const {
    auto single = [&](const std::string& value) { return "<" + name + " value=\"" + value + "\"/>"; };
    switch (type) {
      case ValueType::Bool: return single("false");
      case ValueType::Value: return single(Metric(name));
      case ValueType::Color: {
        const bool text = Has(name, "Text") || Has(name, "Font") || Has(name, "Fore");
        // A greyed control's texts, its caption, a value button's value and a table row's cells
        // alike, are dimmed against the pieces they sit on: a greyed button whose value stayed
        // bright would read as one in use.
        const bool greyed =
            text && (InGroup("ItemLabelDisable") || InGroup("ItemInfoDisable") || InGroup("TableItemDisable"));
        // The map's own texts stand on the light map, whatever the theme around it.
        const bool onMap = text && InGroup("MapControl");
        // The warning label (Mounting Method's, the antenna screen's) reads red in every look, a
        // lighter red on the dark panels, where the palette's red stays under 3:1.
        const bool warning = text && InGroup("LabelBold_Center_Red");
        // A focused control's texts stand on the selection blue, which is dark enough for white
        // texts only (dark ones read 4:1 on it): white in the light look too.
        const bool onSelection = text && InGroup("ItemLabelActive");
        // The keyboard's and the calculator's keys tint the white key pieces with their own
        // colours: the letter keys white, the calculator's keys pastel. Their templates' captions
        // at rest are dark (18:1 on white, 11:1 on the calculator's blue); the black keys take
        // "WhiteLettersButton", whose captions stay light.
        const bool onLightKey = text && IsKeyLook() && InGroup("ItemLabelNormal") && groups_.size() == 3 &&
                                groups_[0] == "ControlTemplates" &&
                                (groups_[1] == "ButtonWithCenteredLabel" || groups_[1] == "Button");
        // The nine-part pieces are white and drawn tinted by the look's colour: at rest and
        // greyed out in the colour of the three-part pieces at rest, so a nine-part button
        // stands out from the panel behind it as a three-part one does.
        const bool tintAtRest = name == "EmptyBgColor" || name == "DisabledBgColor";
        // The calculator's picture keys show dark glyphs, on their light faces and greyed out
        // alike: a greyed one stands light grey (the glyph 11:1 on it), not button grey (2.3:1).
        const bool greyedPictureKey = name == "DisabledBgColor" && IsKeyLook() && groups_.size() == 2 &&
                                      groups_[0] == "ControlTemplates" && groups_[1] == "Button";
        // A status field's verdict: its white pieces tinted a dark green or red, lighter while
        // focused or pressed, dark enough for the verdict's pure green or red text to read
        // (red 4.7:1 at rest, 3.5:1 focused; green 10.8:1 and 5.7:1).
        const bool statusField = !text && InGroup("StatusField");
        const std::string verdict = InGroup("Bad") ? "statusbad" : "statusgood";
        const std::string statusColour = tintAtRest ? verdict : verdict + ".focused";
        const char* colour = statusField ? statusColour.c_str()
                             : greyedPictureKey ? "lightgrey"
                             : tintAtRest ? (theme_.dark ? "button" : "white")
                             : greyed ? (theme_.dark ? "textgrey" : "disabled")
                             : warning ? (theme_.dark ? "lightred" : "red")
                             : onMap ? "textdark"
                             : onSelection ? "text"
                             : onLightKey ? "textdark"
                             : text ? (theme_.dark ? "text" : "textdark")
                                  : Has(name, "Selected") ? "selected"
                                  : Has(name, "Pressed")  ? "pressed"
                                  : theme_.dark           ? (std::string(theme_.id).find("Black") != std::string::npos ? "black" : "panel")
                                                          : "lightgrey";
        return "<" + name + " " + Colour(colour) + "/>";
      }
      case ValueType::Image: return single(Image(name));
      case ValueType::Font:
        if (theme_.inverted) return single("INV_FNT_20");
        // The status bar's buttons carry short texts under their icons; only the title is large.
        if (InGroup("TopStatusBar") && !InGroup("Title")) return single("FNT_12");
        // Narrow rows hold a smaller font, and so does the action screen's survey column, whose
        // 52 px tiles are narrower than "START" at 20 px.
        return single(InGroupNamed("NarrowHeaderAndRow") || InGroup("StartStopLabel") ? "FNT_16" : "FNT_20");
      // The map panel's scale value hangs from the top of its box, whose lower part lies under
      // the position line below the panel.
      case ValueType::VerticalAligment:
        if (InGroup("TopStatusBar") && !InGroup("Title")) return single("v_Bottom");
        return single(InGroup("AS_MapScaleLabel") ? "v_Top" : "v_Centered");
      case ValueType::HorizontalAligment: return single(Alignment(name));
      case ValueType::BGType: return single("bg_ThreeParts");
      // The status fields' looks are drawn tinted by their colours.
      case ValueType::RenderMode: return single(InGroup("StatusField") ? "rm_DirectOpengGL" : "rm_Guiliani");
      case ValueType::ContainerShape: return single("sh_Single");
      case ValueType::TypeOfProgressBar: return single("pg_Analog");
      case ValueType::ImageList: return ImageList(name, indent);
    }
    return single("");
  }

  // Templates align their texts as their names say: "Right" as a word of the name ("Label_Right",
  // "RightSatellitesLabel", "LargeRightNEULabel_Gray") right-aligns, "Center"/"Centered"
  // centres. Labels that share their box with a caption stand at its other end: the memory
  // tile's figures right of "Int:", "SD:", "FL:". A value button's value stands at its right end,
  // apart from its caption at the left.
  std::string Alignment(const std::string& name) const {
    if (Has(name, "Title") || InGroup("TopStatusBar")) return "h_Centered";
    // The bottom line's hint stands in the middle, between the two keys; the map panel's scale
    // value under the middle of its scale bar.
    if ((InGroup("BottomLine") && InGroup("Hint")) || InGroup("AS_MapScaleLabel")) return "h_Centered";
    // "START" and "STOP" stand in the middle of their tiles.
    if (InGroup("StartStopLabel")) return "h_Centered";
    if (InGroup("ItemInfoNormal") || InGroup("ItemInfoActive") || InGroup("ItemInfoDisable")) return "h_Right";
    static const std::regex kRight("(^|[a-z_])Right([A-Z_]|$)");
    static const std::regex kCentre("(^|[a-z_])(Center|Centre|Centered)([A-Z_]|$)");
    for (const std::string& group : groups_) {
      if (group == "MemoryUnitLabel" || std::regex_search(group, kRight)) return "h_Right";
      if (std::regex_search(group, kCentre)) return "h_Centered";
    }
    return "h_Left";
  }

  const std::map<std::string, std::string>& palette_;
  bool IsKeyLook() const {
    const std::string id = theme_.id;
    return id == "si_KeyboardScreen_Grey" || id == "si_Calculator_Grey";
  }
  bool InGroup(const char* group) const { return std::find(groups_.begin(), groups_.end(), group) != groups_.end(); }

  // Inside a group whose name holds the word.
  bool InGroupNamed(const char* word) const {
    return std::any_of(groups_.begin(), groups_.end(), [word](const std::string& group) { return Has(group, word); });
  }

  const Theme& theme_;
  std::wstring interface_;
  std::ostringstream out_;
  std::vector<std::string> groups_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: StyleThemeGenerator <palette.tsv> <output folder>\n";
    return 2;
  }
  try {
    const auto palette = ReadPalette(argv[1]);
    for (const Theme& theme : kThemes) {
      const std::string path = std::string(argv[2]) + "/" + theme.id + ".plain";
      if (!Util::FileSystem::WriteFileAtomically(path, ThemeWriter(palette, theme).Style(), 0644))
        throw std::runtime_error(path + ": cannot be written");
    }
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "StyleThemeGenerator: " << error.what() << "\n";
    return 1;
  }
}
