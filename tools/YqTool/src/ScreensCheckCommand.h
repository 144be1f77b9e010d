#pragma once
// `yq-tool screens check [--ids A,B,...] [--jobs N] [--widened] [--orders forward|reversed|both]
// [--reviewed FILE] [--sourceless FILE] [--out DIR]`: every registered screen (or the listed
// ones) in every gallery state is drawn as `screens shoot` draws it, and each frame is checked
// (ScreensCheck.h) from the lines of text it drew and its pixels. One line per finding
// ("id<TAB>state<TAB>kind<TAB>text<TAB>detail"), then "N findings". Findings whose kind and text
// the reviewed list names (texts shown as they are meant, one "kind<TAB>text" a line, "#"
// comments) are not counted; the list defaults to the committed
// tools/YqTool/screens-check-reviewed.tsv. `--out DIR` also writes the pictures. Without `--ids`
// the screens are dealt out over N copies of the tool (default kCheckJobs, 1 to 8), each running
// the program on a device root of its own, so the whole gallery is checked in a fraction of the
// time; their lines follow part by part.
// `--widened` adds the widened rules (CheckFrameWidened, from the frame's drawings as well) and
// placeholders (ScreensValues.h), one finding per kind and text of a picture; placeholders of a
// state the sourceless list marks (tools/YqTool/screens-check-sourceless.tsv) are not findings;
// a line "by kind: ..." comes before the count. `--orders reversed` draws the screens in falling
// id order; `both` draws them in each order (one after the other, so twice the time), adds the
// findings only the reversed run had and an "order" finding for each picture whose texts differ
// between the two.
//
// Exit 0 when nothing outside the list was found, 1 otherwise or when a screen could not be
// drawn, 2 for bad arguments.

#include <set>
#include <string>
#include <utility>

#include "ToolGroup.h"

namespace YqTool {

constexpr unsigned kCheckJobs = 4;

int RunScreensCheck(const Arguments& args, std::ostream& out, std::ostream& err);

// The reviewed list: (kind, text) pairs; false when the file cannot be read. A line with a third
// field, a screen id, passes the text on that screen only (kept as text, tab, id).
bool ReadReviewedTexts(const std::string& path, std::set<std::pair<std::string, std::string>>& reviewed);
// Whether a finding on the screen is on the list, for every screen or for this one; a text with
// clock times or dates is also looked up with each of them as "#", for this screen only.
bool IsReviewed(const std::set<std::pair<std::string, std::string>>& reviewed, const std::string& kind,
                const std::string& text, int screenId);

}  // namespace YqTool
