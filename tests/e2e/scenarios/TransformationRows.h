#pragma once
// The transformation screen (415) as a surveyor reads it: up to five row buttons a page, each
// named by its transformation, top to bottom, and below them the bottom line's page buttons,
// which carry no name of their own. A page's names are the ids of the visible buttons inside the
// screen's own area; the other pages are reached the way a finger finds them, by tapping along
// the row of page buttons between the bar's two keys.

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "E2eSession/E2eSession.h"
#include "MapLayerBoxes.h"
#include "ScreenView.h"

namespace E2eView {

// The names of the rows the current page shows, top to bottom.
inline std::vector<std::string> TransformationPage(E2e::E2eSession& session) {
  const std::vector<ViewedObject> objects = ViewAll(session);
  const ViewedObject* screen = FindViewed(objects, session.CurrentScreenObject());
  std::vector<const ViewedObject*> rows;
  for (const ViewedObject& object : objects)
    if (screen && &object != screen && object.Visible() && object.Is("CKP4ButtonControl") &&
        object.top >= screen->top && object.bottom <= screen->bottom)
      rows.push_back(&object);
  std::sort(rows.begin(), rows.end(), [](const ViewedObject* a, const ViewedObject* b) { return a->top < b->top; });
  std::vector<std::string> names;
  for (const ViewedObject* row : rows) names.push_back(row->id);
  return names;
}

// Every name the list shows on any of its pages, in the order first seen (page 0 first). Taps go
// along the page buttons' row at half a button's width apart, so each button is hit whatever the
// number of pages and their spacing; the sweep repeats until one adds no name (a long list shows
// a window of its pages that moves with the current one).
inline std::vector<std::string> AllTransformationNames(E2e::E2eSession& session) {
  std::vector<std::string> names = TransformationPage(session);
  std::set<std::string> seen(names.begin(), names.end());
  const std::vector<ViewedObject> objects = ViewAll(session);
  const ViewedObject* minus = FindViewed(objects, "BottomStatusBar:Minus");
  const ViewedObject* plus = FindViewed(objects, "BottomStatusBar:Plus");
  if (!minus || !plus) return names;
  // The page buttons (41 x 41) stand centred in the bar's text line, its lower 45 pixels.
  const long y = std::lround(minus->bottom - 45.0f / 2);
  for (bool added = true; added;) {
    added = false;
    for (float x = minus->right + 10; x < plus->left - 10; x += 20) {
      if (!session.Run("ExecuteControlMethod(\"CurrentScreen\", \"ClickAtPos\", \"" + std::to_string(std::lround(x)) +
                       "\", \"" + std::to_string(y) + "\")")
               .Ok() ||
          !session.Run("?").Ok())
        return names;
      for (const std::string& name : TransformationPage(session))
        if (seen.insert(name).second) {
          names.push_back(name);
          added = true;
        }
    }
  }
  return names;
}

}  // namespace E2eView
