/*
 * Works out how each picture is drawn from the rows of the drawing table. Read loads the rows and
 * checks their kinds; Resolve then goes through the rows that Matching orders for a key, takes
 * each field from the first row that gives it, and passes the texts and their row numbers to
 * MakeSpec. Sizes and colours are looked up in the palette only there, so an unknown one is
 * reported when a picture that uses it is resolved, not when the table is read. The Rule pointers
 * handed out point into rules_ and last only as long as it does.
 */
#include "DrawingRules.h"

#include <fnmatch.h>

#include <boost/algorithm/string/replace.hpp>

#include "TsvTable.h"

namespace AssetGen {

namespace {

constexpr const char* kInherit = "=";

struct KindName {
  const char* text;
  PictureKind kind;
};

constexpr KindName kKinds[] = {
    {"icon", PictureKind::Icon},       {"label", PictureKind::Label}, {"text", PictureKind::Text},
    {"fill", PictureKind::Fill},       {"twotone", PictureKind::TwoTone}, {"piece", PictureKind::Piece},
    {"frame", PictureKind::Frame},     {"spinner", PictureKind::Spinner}, {"mark", PictureKind::Mark},
    {"scalebar", PictureKind::ScaleBar}, {"figure", PictureKind::Figure}, {"outlined", PictureKind::Outlined},
};

}  // namespace

bool ParseKind(const std::string& text, PictureKind& kind) {
  for (const auto& k : kKinds) {
    if (text == k.text) {
      kind = k.kind;
      return true;
    }
  }
  return false;
}

// Expects both vectors to hold kSpecFields entries in column order: kind, width, height,
// foreground, background, glyph. The first field that fails ends the work with an error on its own
// row.
PictureSpec MakeSpec(const std::vector<std::string>& fields, const std::vector<int>& rows, const Palette& palette,
                     const std::string& name, const std::string& table) {
  PictureSpec spec;
  if (!ParseKind(fields[0], spec.kind)) ThrowRowError(table, rows[0], "unknown kind '" + fields[0] + "'");
  if (!palette.FindMetric(fields[1], spec.width)) ThrowRowError(table, rows[1], "unknown width '" + fields[1] + "'");
  if (!palette.FindMetric(fields[2], spec.height))
    ThrowRowError(table, rows[2], "unknown height '" + fields[2] + "'");
  // A metric of 0 parses as a number, so zero has to be refused separately.
  if (spec.width == 0) ThrowRowError(table, rows[1], "width of zero");
  if (spec.height == 0) ThrowRowError(table, rows[2], "height of zero");
  if (spec.width > 4096 || spec.height > 4096) ThrowRowError(table, rows[1], "picture larger than 4096 pixels");
  if (!palette.FindColour(fields[3], spec.foreground))
    ThrowRowError(table, rows[3], "unknown colour '" + fields[3] + "'");
  if (!palette.FindColour(fields[4], spec.background))
    ThrowRowError(table, rows[4], "unknown colour '" + fields[4] + "'");
  // A field of just "-" means no glyph. Otherwise "{name}" is replaced wherever it stands: "Go
  // {name}" with the name "Home" gives "Go Home".
  spec.glyph = fields[5] == "-" ? std::string() : boost::algorithm::replace_all_copy(fields[5], "{name}", name);
  spec.glyphSource = table + ":" + std::to_string(rows[5]);
  const bool needsGlyph = spec.kind == PictureKind::Icon || spec.kind == PictureKind::Label ||
                          spec.kind == PictureKind::Text || spec.kind == PictureKind::Mark ||
                          spec.kind == PictureKind::Figure || spec.kind == PictureKind::Outlined;
  if (needsGlyph && spec.glyph.empty()) ThrowRowError(table, rows[5], "a " + fields[0] + " needs a glyph or text");
  return spec;
}

DrawingRules DrawingRules::Read(const std::string& path) {
  DrawingRules rules;
  rules.path_ = path;
  for (TsvRow& row : ReadTsv(path, 1 + kSpecFields)) {
    // The pattern is split off, so the fields shift down by one and fields[0] is the kind.
    Rule rule{row.line, row.fields[0], {row.fields.begin() + 1, row.fields.end()}};
    PictureKind kind;
    // The parsed kind is thrown away; this only reports a misspelt kind even if no picture uses
    // the row.
    if (rule.fields[0] != kInherit && !ParseKind(rule.fields[0], kind))
      ThrowRowError(path, row.line, "unknown kind '" + rule.fields[0] + "'");
    rules.rules_.push_back(std::move(rule));
  }
  return rules;
}

bool IsExactPattern(const std::string& pattern) { return pattern.find_first_of("*?[") == std::string::npos; }

const DrawingRules::Rule* DrawingRules::FieldRow(const std::string& key, std::size_t field) const {
  for (const Rule* rule : Matching(key))
    if (rule->fields[field] != kInherit) return rule;
  return nullptr;
}

std::vector<const DrawingRules::Rule*> DrawingRules::Matching(const std::string& key) const {
  // A row written for one picture outranks every pattern, wherever it stands: a pattern meant
  // for a kind of picture must not decide how a picture with a row of its own looks.
  std::vector<const Rule*> exact, patterns;
  for (const Rule& rule : rules_) {
    if (IsExactPattern(rule.pattern)) {
      if (rule.pattern == key) exact.push_back(&rule);
    } else if (fnmatch(rule.pattern.c_str(), key.c_str(), 0) == 0) {
      patterns.push_back(&rule);
    }
  }
  exact.insert(exact.end(), patterns.begin(), patterns.end());
  return exact;
}

PictureSpec DrawingRules::Resolve(const std::string& key, const std::string& name, const Palette& palette) const {
  std::vector<std::string> fields(kSpecFields);
  std::vector<int> rows(kSpecFields, 0);
  // Counts the fields still without a value. rows[i] == 0 marks such a field, which relies on
  // table rows never being numbered 0. If the first match gives kind, width and glyph, open falls
  // from 6 to 3; a second giving height and both colours brings it to 0 and ends the search.
  std::size_t open = kSpecFields;
  for (const Rule* matched : Matching(key)) {
    const Rule& rule = *matched;
    for (std::size_t i = 0; i < kSpecFields; ++i) {
      if (rows[i] == 0 && rule.fields[i] != kInherit) {
        fields[i] = rule.fields[i];
        rows[i] = rule.line;
        --open;
      }
    }
    if (open == 0) break;
  }
  if (open != 0) throw TableError(path_ + ": no row gives every field of '" + key + "'");
  return MakeSpec(fields, rows, palette, name, path_);
}

}  // namespace AssetGen
