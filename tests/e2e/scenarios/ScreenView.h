#pragma once
// What the automation service's "ViewAll" tells of the current screen: every automation object
// with its properties, as a peer sees them. Values are read one line each (the texts the walks
// read here have no line breaks).

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "E2eSession/E2eSession.h"

namespace E2eView {

struct ViewedObject {
  std::string id;
  std::map<std::string, std::string> properties;
  float left = 0, top = 0, right = 0, bottom = 0;

  std::string Property(const std::string& name) const {
    const auto found = properties.find(name);
    return found == properties.end() ? std::string() : found->second;
  }
  // "Type" is the platform's name of the object's class ("class " and the qualified name).
  bool Is(const std::string& className) const {
    const std::string type = Property("Type");
    return type.size() >= className.size() && type.compare(type.size() - className.size(), className.size(), className) == 0;
  }
  bool Visible() const { return Property("IsVisible") == "True"; }
};

inline std::vector<ViewedObject> ViewAll(E2e::E2eSession& session) {
  std::vector<ViewedObject> objects;
  const E2e::CommandResult view = session.Run("ExecuteControlMethod(\"CurrentScreen\", \"ViewAll\")");
  if (!view.Ok()) return objects;
  std::size_t at = 0;
  while (at <= view.text.size()) {
    std::size_t end = view.text.find("\r\n", at);
    if (end == std::string::npos) end = view.text.size();
    const std::string line = view.text.substr(at, end - at);
    at = end + 2;
    if (line.empty()) continue;
    if (line[0] != '\t') {
      objects.push_back(ViewedObject{line, {}});
      continue;
    }
    if (objects.empty()) continue;
    const std::size_t colon = line.find(" : ");
    if (colon == std::string::npos) continue;
    ViewedObject& object = objects.back();
    object.properties[line.substr(1, colon - 1)] = line.substr(colon + 3);
    if (line.compare(1, colon - 1, "BoundingRectAbs") == 0)
      std::sscanf(line.c_str() + colon + 3, "%f, %f, %f, %f", &object.left, &object.top, &object.right, &object.bottom);
  }
  return objects;
}

// The visible labels and buttons standing above the given line, in reading order (rows from the
// top, left to right within a row): a grid's cells as the surveyor reads them.
inline std::vector<std::string> CellTexts(const std::vector<ViewedObject>& objects, float above) {
  std::vector<const ViewedObject*> cells;
  for (const ViewedObject& object : objects)
    if (object.Visible() && object.bottom <= above && (object.Is("CKP4LabelControl") || object.Is("CKP4ButtonControl")))
      cells.push_back(&object);
  std::sort(cells.begin(), cells.end(), [](const ViewedObject* a, const ViewedObject* b) {
    if (std::fabs(a->top - b->top) > 1.0f) return a->top < b->top;
    return a->left < b->left;
  });
  std::vector<std::string> texts;
  for (const ViewedObject* cell : cells) texts.push_back(cell->Property("Text"));
  return texts;
}

inline std::size_t CountVisible(const std::vector<ViewedObject>& objects, const std::string& className) {
  return static_cast<std::size_t>(std::count_if(objects.begin(), objects.end(), [&](const ViewedObject& object) {
    return object.Visible() && object.Is(className);
  }));
}

}  // namespace E2eView
