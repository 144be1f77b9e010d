#pragma once
// The "Show" boxes of the map layers screen (196) as a surveyor's finger finds them. Every box is
// named "Show", so by name only the first row's box is found; the others are tapped where they
// stand: each row lays out its label, box and "Edit" alike, so row N's box stands to row N's
// "EditButton:N" as the first box stands to "EditButton:0". The tap goes in as a press at that
// point of the screen.

#include <cmath>
#include <string>

#include "E2eSession/E2eSession.h"
#include "ScreenView.h"

namespace E2eView {

inline const ViewedObject* FindViewed(const std::vector<ViewedObject>& objects, const std::string& id) {
  for (const ViewedObject& object : objects)
    if (object.id == id) return &object;
  return nullptr;
}

// Taps the box of layer row `row` on the current screen; false (with the reason) when the
// screen shows no such row.
inline bool TapLayerBox(E2e::E2eSession& session, int row, std::string& why) {
  const std::vector<ViewedObject> objects = ViewAll(session);
  const ViewedObject* box = FindViewed(objects, "Show");
  const ViewedObject* firstEdit = FindViewed(objects, "EditButton:0");
  const ViewedObject* edit = FindViewed(objects, "EditButton:" + std::to_string(row));
  if (!box || !firstEdit || !edit) {
    why = "no box or edit button of row " + std::to_string(row) + " on " + session.CurrentScreenObject();
    return false;
  }
  const float x = (box->left + box->right) / 2 + (edit->left - firstEdit->left);
  const float y = (box->top + box->bottom) / 2 + (edit->top - firstEdit->top);
  const E2e::CommandResult tapped =
      session.Run("ExecuteControlMethod(\"CurrentScreen\", \"ClickAtPos\", \"" + std::to_string(std::lround(x)) +
                  "\", \"" + std::to_string(std::lround(y)) + "\")");
  if (!tapped.Ok()) why = tapped.command + ": " + tapped.text;
  return tapped.Ok();
}

}  // namespace E2eView
