#pragma once
// The program's fonts: the file and size of every plain font id (-1 and the even ids 2 to 104);
// each plain id's "INV_" twin (the next odd id, 1 for -1) takes the same row.

#include <vector>

namespace FontTable {

struct Row {
  int id;
  const char* file;  // below the program folder
  unsigned size;
};

constexpr const char* kChineseFont = "KP4Resources/Fonts/ARIALUNI.TTF";

// Every plain id in ascending order, with its default file.
const std::vector<Row>& PlainFonts();
// The twin of a plain id: 1 for -1, id + 1 otherwise.
int InvTwinOf(int plainId);
// The plain ids that follow the language: -1 and 2 to 94.
bool FollowsLanguage(int plainId);

}  // namespace FontTable
