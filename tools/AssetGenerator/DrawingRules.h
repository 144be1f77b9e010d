#pragma once
// The drawing table: rows of (pattern, kind, width, height, fg, bg, glyph). A picture takes each
// field from the first row that matches its key and gives that field ("=" leaves it to a later
// row); rows that name the picture itself (no "*", "?" or "[") come before every pattern, the
// patterns then in table order.

#include <cstdint>
#include <string>
#include <vector>

#include "Palette.h"

namespace AssetGen {

// Mark and ScaleBar are overlays stretched over a whole panel: transparent but for a small
// centred glyph, ringed in the background colour unless that is transparent, or a scale bar
// across the panel above its bottom edge.
// Outlined is an icon glyph ringed in the background colour, transparent elsewhere: a marker
// drawn over a map, which reads on light and dark grounds alike.
// Figure is a line drawing from the commands in the glyph field (Figure.h).
enum class PictureKind { Icon, Label, Text, Fill, TwoTone, Piece, Frame, Spinner, Mark, ScaleBar, Figure, Outlined };

struct PictureSpec {
  PictureKind kind = PictureKind::Fill;
  unsigned width = 0;
  unsigned height = 0;
  uint32_t foreground = 0;
  uint32_t background = 0;
  std::string glyph;  // icon name, the text of a label or page ("{name}" replaced), a figure's commands
  std::string glyphSource;  // "table:row" that gave the glyph, for faults found while drawing
};

// Columns after the pattern, in table order.
constexpr std::size_t kSpecFields = 6;

bool ParseKind(const std::string& text, PictureKind& kind);

// Whether a row's pattern names one picture (no wildcard).
bool IsExactPattern(const std::string& pattern);

// Turns six field texts into a spec; `rows[i]` is the table row that gave field i (for faults).
// `name` replaces "{name}" in the glyph field.
PictureSpec MakeSpec(const std::vector<std::string>& fields, const std::vector<int>& rows, const Palette& palette,
                     const std::string& name, const std::string& table);

class DrawingRules {
 public:
  static DrawingRules Read(const std::string& path);

  // The spec of a picture; throws TableError naming the table row at fault, or the key when no
  // row gives some field.
  PictureSpec Resolve(const std::string& key, const std::string& name, const Palette& palette) const;

  struct Rule {
    int line;
    std::string pattern;
    std::vector<std::string> fields;
  };
  // The row that gives field `field` (0 kind ... 5 glyph) of the key; null when none does.
  const Rule* FieldRow(const std::string& key, std::size_t field) const;
  // Every row that matches the key, in the order they are consulted.
  std::vector<const Rule*> Matching(const std::string& key) const;

 private:
  std::string path_;
  std::vector<Rule> rules_;
};

}  // namespace AssetGen
