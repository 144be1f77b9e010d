/*
 * Draws a line figure by splitting the glyph text at ";" and carrying out the commands in order,
 * so later ones paint over earlier ones. Points are read in grid units and turned into canvas
 * pixels by Grid; polylines, polygon outlines, circles and arcs then become paths of pixels that
 * StrokePath draws. A command that cannot be read ends in Fault, which throws and leaves on the
 * canvas whatever was drawn before it.
 */
#include "Figure.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <boost/algorithm/string/split.hpp>
#include <boost/algorithm/string/trim.hpp>

#include "TsvTable.h"
#include "Utils/Text/TextConversion.h"

namespace AssetGen {

namespace {

struct Point {
  float x = 0, y = 0;
};

// The grid's square, centred, with a margin so that strokes and labels at its edge stay inside.
struct Grid {
  // All in canvas pixels; side is the length of 100 grid units.
  float left, top, side;
  Point At(float gx, float gy) const { return {left + gx * side / 100.0f, top + gy * side / 100.0f}; }
  float Length(float grid) const { return grid * side / 100.0f; }
};

// Being noreturn, it lets callers such as ReadNumber end with this call instead of a return value.
[[noreturn]] void Fault(const PictureSpec& spec, const std::string& command, const std::string& why) {
  throw TableError(spec.glyphSource + ": figure command '" + command + "' " + why);
}

// "x,y" on the grid.
Point ReadPair(const PictureSpec& spec, const std::string& command, const std::string& text) {
  std::istringstream in(text);
  Point p;
  char comma = 0;
  // Reading the second number must run into the end of the text, which sets eof. "3,4" passes,
  // while "3,4x" and "3,4,5" leave characters over and are refused.
  if (!(in >> p.x >> comma >> p.y) || comma != ',' || !in.eof()) Fault(spec, command, "has no point 'x,y' in '" + text + "'");
  return p;
}

float ReadNumber(const PictureSpec& spec, const std::string& command, const std::string& text) {
  try {
    std::size_t used = 0;
    const float value = std::stof(text, &used);
    // stof stops at the first character it cannot use: "12px" gives 12 with 2 of 4 characters
    // used. That case and an exception from stof both fall through to Fault.
    if (used == text.size()) return value;
  } catch (const std::exception&) {
  }
  Fault(spec, command, "has no number in '" + text + "'");
}

// The path is in pixels. A path of fewer than two points draws nothing.
void StrokePath(Canvas& canvas, const std::vector<Point>& path, float width, uint32_t argb, bool dashed) {
  const float dash = width * 4.0f, gap = width * 3.0f;
  float phase = 0;  // the dash pattern runs on across the path's corners
  for (std::size_t i = 1; i < path.size(); ++i) {
    const Point a = path[i - 1], b = path[i];
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    if (!dashed || length <= 0.0f) {
      canvas.StrokeSegment(a.x, a.y, b.x, b.y, width, argb);
      continue;
    }
    const float period = dash + gap;
    // Each step reaches the end of the dash or gap it is in, at least half a pixel on (rounding
    // can leave a piece of no length); the count bounds the walk whatever the rounding does.
    float at = 0;
    // With width 2 the dash is 8, the gap 6 and the period 14. A segment of length 20 is drawn
    // from 0 to 8, left open to 14 and drawn to 20; phase is then 20, so the next segment starts 6
    // into a dash and draws its last 2 pixels first.
    for (int pieces = 0; at < length && pieces < 100000; ++pieces) {
      const float within = std::fmod(phase + at, period);
      const float step = std::min(std::max((within < dash ? dash : period) - within, 0.5f), length - at);
      if (within < dash) {
        const float t0 = at / length, t1 = (at + step) / length;
        canvas.StrokeSegment(a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0, a.x + (b.x - a.x) * t1,
                             a.y + (b.y - a.y) * t1, width, argb);
      }
      at += step;
    }
    phase += length;
  }
}

// The centre and radius are in grid units, the angles in degrees; the points returned are in
// pixels.
std::vector<Point> ArcPath(const Grid& grid, Point centre, float radius, float from, float to) {
  std::vector<Point> path;
  // An arc may run through east: from 270 to 90 becomes 270 to 450, half a turn.
  if (to < from) to += 360.0f;
  // About one step for every 6 degrees, so 90 degrees take 15 steps and 16 points. Short arcs
  // still get 4 steps.
  const int steps = std::max(4, static_cast<int>((to - from) / 6.0f));
  for (int i = 0; i <= steps; ++i) {
    const double angle = (from + (to - from) * i / steps) * M_PI / 180.0;
    // Counter-clockwise as on a map: the grid's y runs down.
    path.push_back(grid.At(centre.x + radius * static_cast<float>(std::cos(angle)),
                           centre.y - radius * static_cast<float>(std::sin(angle))));
  }
  return path;
}

}  // namespace

void DrawFigure(Canvas& canvas, const PictureSpec& spec, const FontFace& labels) {
  const float w = static_cast<float>(canvas.Width()), h = static_cast<float>(canvas.Height());
  const float side = std::min(w, h) * 0.84f;
  // On a 200 x 100 canvas side is 84, left 58 and top 8, so the grid point 50,50 lands on the
  // middle, 100,50.
  const Grid grid{(w - side) / 2.0f, (h - side) / 2.0f, side};
  // Thin enough on a large chart, still whole on a small icon.
  const float stroke = std::clamp(side / 45.0f, 1.5f, 3.0f);
  // The same colour at a quarter of its alpha, for polygon fills: alpha 255 becomes 63.
  const uint32_t faint = (spec.foreground & 0x00ffffffu) | (((spec.foreground >> 24) / 4) << 24);
  std::vector<std::string> commands;
  boost::algorithm::split(commands, spec.glyph, [](char c) { return c == ';'; });
  int drawn = 0;
  for (std::string command : commands) {
    boost::algorithm::trim(command);
    // Lets the text end in ";" or hold blank commands; these do not count as drawn.
    if (command.empty()) continue;
    std::istringstream in(command);
    // The verb is everything up to the first space, so "L10,10" without a space is refused as an
    // unknown verb.
    std::string verb;
    in >> verb;
    std::vector<std::string> args;
    for (std::string word; in >> word;) args.push_back(word);
    // Reads every argument as a point, so extra points are welcome but any other word is a fault.
    const auto points = [&](std::size_t least) {
      if (args.size() < least) Fault(spec, command, "needs " + std::to_string(least) + " points");
      std::vector<Point> path;
      for (const std::string& arg : args) {
        const Point p = ReadPair(spec, command, arg);
        path.push_back(grid.At(p.x, p.y));
      }
      return path;
    };
    if (verb == "L" || verb == "D") {
      StrokePath(canvas, points(2), stroke, spec.foreground, verb == "D");
    } else if (verb == "P") {
      std::vector<Point> ring = points(3);
      std::vector<float> xy;
      for (const Point& p : ring) xy.insert(xy.end(), {p.x, p.y});
      canvas.FillPolygon(xy, faint);
      // The fill takes the corners without a repeat; the outline needs the first one again to draw
      // the closing side. It is stroked after the fill so that it lies on top.
      ring.push_back(ring.front());
      StrokePath(canvas, ring, stroke, spec.foreground, false);
    } else if (verb == "O") {
      for (const Point& p : points(1)) canvas.FillCircle(p.x, p.y, stroke * 1.8f, spec.foreground);
    } else if (verb == "C" || verb == "A") {
      // A circle is drawn as the arc from 0 to 360, so both verbs share the path below and differ
      // only in their number of values.
      if (args.size() != (verb == "C" ? 2u : 4u)) Fault(spec, command, "has the wrong number of values");
      const Point centre = ReadPair(spec, command, args[0]);
      const float radius = ReadNumber(spec, command, args[1]);
      const float from = verb == "C" ? 0.0f : ReadNumber(spec, command, args[2]);
      const float to = verb == "C" ? 360.0f : ReadNumber(spec, command, args[3]);
      StrokePath(canvas, ArcPath(grid, centre, radius, from, to), stroke, spec.foreground, false);
    } else if (verb == "T") {
      if (args.size() < 2) Fault(spec, command, "needs a point and a text");
      const Point at = ReadPair(spec, command, args[0]);
      std::string text = args[1];
      // The words were split at white space, so a run of spaces in a label comes out as a single
      // space.
      for (std::size_t i = 2; i < args.size(); ++i) text += " " + args[i];
      const std::wstring wide = Util::Utf8ToWide(text);
      const unsigned size = static_cast<unsigned>(std::max(8.0f, side / 9.0f));
      // Copies one wchar_t to one char32_t, which keeps characters whole where wchar_t has 32
      // bits, as on Linux.
      const Coverage mask = labels.RenderLine(std::u32string(wide.begin(), wide.end()), size);
      const Point p = grid.At(at.x, at.y);
      // The mask is the ink box of the text, so it is the visible ink that gets centred on the
      // point.
      canvas.DrawCoverage(mask, static_cast<int>(std::lround(p.x - mask.width / 2.0f)),
                          static_cast<int>(std::lround(p.y - mask.height / 2.0f)), spec.foreground);
    } else {
      Fault(spec, command, "is not one of L, D, P, O, C, A, T");
    }
    ++drawn;
  }
  if (drawn == 0) Fault(spec, spec.glyph, "draws nothing");
}

}  // namespace AssetGen
