/*
 * Builds the table of plain fonts once, on first use, and answers two questions about its ids. The
 * registration code walks the rows and derives from each id the twin to register and whether the
 * language chooses the file, so the id ranges here and in FollowsLanguage must agree.
 */
#include "GUILIANI_Ex/Resources/FontTable.h"

namespace FontTable {

namespace {

constexpr const char* kArial = "KP4Resources/Fonts/arial.ttf";
constexpr const char* kArialBold = "KP4Resources/Fonts/arialbd.ttf";

std::vector<Row> MakeTable() {
  std::vector<Row> rows = {
      {-1, kArial, 14},
      {2, "KP4Resources/Fonts/cour.ttf", 24},
      {4, "KP4Resources/Fonts/DejaVuSansMono.ttf", 16},
      {6, "KP4Resources/Fonts/DejaVuSansMono.ttf", 18},
      {8, "KP4Resources/Fonts/DejaVuSansMono.ttf", 36},
      {10, "KP4Resources/Fonts/DejaVuSansCondensed.ttf", 16},
      {12, "KP4Resources/Fonts/DejaVuSansCondensed.ttf", 18},
      {14, "KP4Resources/Fonts/DejaVuSansCondensed.ttf", 20},
      {16, "KP4Resources/Fonts/DejaVuSansCondensed.ttf", 36},
      {18, "KP4Resources/Fonts/CONSOLA.TTF", 28},
      {20, "KP4Resources/Fonts/CONSOLA.TTF", 32},
      {22, "KP4Resources/Fonts/CONSOLAB.TTF", 28},
      {24, "KP4Resources/Fonts/CONSOLAB.TTF", 32},
      {26, "KP4Resources/Fonts/CONSOLAB.TTF", 40},
  };
  // From here ids come from position: the 11 Arial sizes take 28 to 48, the 23 bold ones 50 to 94
  // and the three symbol sizes 96 to 100. Inserting a size shifts every later id, and could run
  // into the fixed 102 and 104.
  int id = 28;
  for (unsigned size : {12u, 15u, 16u, 17u, 18u, 19u, 20u, 22u, 23u, 30u, 70u}) {
    rows.push_back({id, kArial, size});
    id += 2;
  }
  for (unsigned size : {15u, 16u, 17u, 18u, 19u, 20u, 22u, 23u, 24u, 25u, 26u, 28u, 30u, 34u, 35u, 36u, 48u, 56u,
                        64u, 72u, 92u, 120u, 130u}) {
    rows.push_back({id, kArialBold, size});
    id += 2;
  }
  for (unsigned size : {28u, 32u, 36u}) {
    rows.push_back({id, "KP4Resources/Fonts/webdings.ttf", size});
    id += 2;
  }
  rows.push_back({102, kChineseFont, 16});
  rows.push_back({104, kChineseFont, 23});
  return rows;
}

}  // namespace

const std::vector<Row>& PlainFonts() {
  static const std::vector<Row> rows = MakeTable();
  return rows;
}

// The default font breaks the pattern, as -1 + 1 would be 0; it takes 1, which no even id yields.
int InvTwinOf(int plainId) { return plainId == -1 ? 1 : plainId + 1; }

// 94 is the last bold Arial row; the symbol and Chinese fonts after it keep their file in every
// language.
bool FollowsLanguage(int plainId) { return plainId == -1 || (plainId >= 2 && plainId <= 94); }

}  // namespace FontTable
