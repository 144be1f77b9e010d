/*
 * Builds one HTML page with a table row per screen shot and writes it to a file.
 */
#include "ScreenGallery.h"

#include <fstream>
#include <sstream>

namespace YqTool {

namespace {

// Replaces each character once, so the "&" of an inserted entity is not escaped again: "a<b"
// becomes "a&lt;b". Quotes are covered because the result also goes inside attributes; a newline
// becomes a line break tag.
std::string Escape(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\n': out += "<br>"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

std::string GalleryHtml(const std::vector<ScreenShot>& shots) {
  std::ostringstream html;
  html << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>YQ screens</title>\n"
       << "<style>body{font-family:sans-serif}td{padding:4px 8px;vertical-align:top}"
       << "img{width:200px;height:120px;border:1px solid #888}.error{color:#b00}</style></head><body>\n"
       << "<h1>YQ screens</h1>\n<table>\n<tr><th>picture</th><th>id</th><th>title</th><th>state</th></tr>\n";
  for (const ScreenShot& shot : shots) {
    html << "<tr><td>";
    // A shot without a picture file still gets its row, with the error or note alone in the first
    // cell.
    if (!shot.file.empty())
      html << "<a href=\"" << Escape(shot.file) << "\"><img src=\"" << Escape(shot.file) << "\" alt=\""
           << shot.screenId << "\"></a>";
    if (!shot.error.empty()) html << "<div class=\"error\">" << Escape(shot.error) << "</div>";
    if (!shot.note.empty()) html << "<div class=\"note\">" << Escape(shot.note) << "</div>";
    html << "</td><td>" << shot.screenId << "</td><td>" << Escape(shot.title) << "</td><td>" << Escape(shot.state)
         << "</td></tr>\n";
  }
  html << "</table>\n</body></html>\n";
  return html.str();
}

bool WriteGallery(const std::filesystem::path& file, const std::vector<ScreenShot>& shots) {
  // Binary mode keeps the line ends as written. If the file cannot be opened, the write does
  // nothing and the result is false.
  std::ofstream out(file, std::ios::binary);
  out << GalleryHtml(shots);
  return bool(out);
}

}  // namespace YqTool
