#include "factory/ScriptReader.h"

#include <expat.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "PelmorLib/PelmorGeoidAdapter.h"
#include "PelmorLib/PelmorJointAdapter.h"
#include "core/TextCodec.h"
#include "factory/ModelParameters.h"
#include "factory/ModelTable.h"

namespace SpacialReferencing::Scripts {
namespace {

enum class ElementKind {
  Inactive = 0,
  List = 1,
  Model = 2,
  Transform = 3,
  JointAdapter = 4,
  GeoidAdapter = 5
};

struct ScriptReaderState {
  XML_Parser parser = nullptr;
  // One entry per open element, kept in step; an object entry may be empty.
  std::vector<std::unique_ptr<PelmorBase>> objects;
  std::vector<ElementKind> kinds;
  std::vector<bool> forwardFlags;
  std::unique_ptr<PelmorBase> result;
  // Set when building failed; the reading then ends without a result.
  bool failed = false;
};

bool flagValue(const char* value) { return Text::equalsIgnoreCaseAscii(value, "TRUE"); }

bool isActive(ElementKind kind) { return kind != ElementKind::Inactive; }

void push(ScriptReaderState& state, std::unique_ptr<PelmorBase> object, ElementKind kind) {
  state.objects.push_back(std::move(object));
  state.kinds.push_back(kind);
}

void clearOpenElements(ScriptReaderState& state) {
  state.objects.clear();
  state.kinds.clear();
  state.forwardFlags.clear();
}

void fail(ScriptReaderState& state) {
  state.failed = true;
  XML_StopParser(state.parser, XML_FALSE);
}

void startElement(ScriptReaderState& state, const char* name, const char** attributes) {
  bool forwardFlag = true;
  bool selected = true;
  ModelParameters parameters;
  for (const char** attribute = attributes; attribute[0] != nullptr; attribute += 2) {
    if (Text::equalsIgnoreCaseAscii(attribute[0], "FORWARD")) {
      forwardFlag = flagValue(attribute[1]);
    } else if (Text::equalsIgnoreCaseAscii(attribute[0], "SELECTED")) {
      selected = flagValue(attribute[1]);
    } else {
      parameters.set(attribute[0], attribute[1]);
    }
  }
  state.forwardFlags.push_back(forwardFlag);

  const bool isRoot = state.kinds.empty();
  const ElementKind parent = isRoot ? ElementKind::Inactive : state.kinds.back();
  const std::string element = Text::toUpperAscii(name);

  if (element == "TRANSFORM_LIST") {
    // Only the root opens a list; a nested list has no meaning and is skipped.
    push(state, nullptr, isRoot ? ElementKind::List : ElementKind::Inactive);
    return;
  }
  if (element == "TRANSFORM") {
    if (selected && parent == ElementKind::List) {
      push(state, std::make_unique<PelmorJointAdapter>(), ElementKind::Transform);
    } else {
      push(state, nullptr, ElementKind::Inactive);
    }
    return;
  }
  if (!isActive(parent)) {
    push(state, nullptr, ElementKind::Inactive);
    return;
  }
  if (element == "JOINT_ADAPTER") {
    push(state, std::make_unique<PelmorJointAdapter>(), ElementKind::JointAdapter);
    return;
  }
  if (element == "GEOID_ADAPTER") {
    push(state, std::make_unique<PelmorGeoidAdapter>(), ElementKind::GeoidAdapter);
    return;
  }
  if (const ModelBuilder build = ModelTable::instance().find(element)) {
    std::unique_ptr<PelmorBase> model = build(parameters);
    if (!model) return fail(state);
    push(state, std::move(model), ElementKind::Model);
    return;
  }
  // A model of the language without a class here: dropping it would leave a chain that succeeds
  // with a wrong result.
  if (ModelTable::isModelElement(element)) return fail(state);
  push(state, nullptr, ElementKind::Inactive);
}

void endElement(ScriptReaderState& state) {
  if (state.kinds.empty()) return;
  const ElementKind child = state.kinds.back();
  state.kinds.pop_back();
  if (state.kinds.empty()) {
    clearOpenElements(state);
    return;
  }
  const ElementKind parent = state.kinds.back();
  std::unique_ptr<PelmorBase> object = std::move(state.objects.back());
  state.objects.pop_back();
  const bool forwardFlag = state.forwardFlags.back();
  state.forwardFlags.pop_back();

  if (parent == ElementKind::List && child == ElementKind::Transform) {
    state.result = std::move(object);
    clearOpenElements(state);
    XML_StopParser(state.parser, XML_TRUE);
    return;
  }
  if (!object) return;
  PelmorBase* parentObject = state.objects.back().get();
  if (parentObject == nullptr) return;  // the child is destroyed with `object`
  if (parent == ElementKind::Transform || parent == ElementKind::JointAdapter) {
    static_cast<PelmorJointAdapter*>(parentObject)->append(object.release(), forwardFlag);
  } else if (parent == ElementKind::GeoidAdapter) {
    static_cast<PelmorGeoidAdapter*>(parentObject)->append(object.release(), forwardFlag);
  }
  // Any other parent (a list, a model, a skipped element) takes nothing: `object` is destroyed.
}

// expat is C: nothing may be thrown through its frames. Any failure of a model becomes a failed
// reading.
void XMLCALL onElementStart(void* userData, const XML_Char* name, const XML_Char** attributes) {
  auto& state = *static_cast<ScriptReaderState*>(userData);
  if (state.failed || state.result) return;
  try {
    startElement(state, name, attributes);
  } catch (...) {
    fail(state);
  }
}

void XMLCALL onElementEnd(void* userData, const XML_Char*) {
  auto& state = *static_cast<ScriptReaderState*>(userData);
  if (state.failed || state.result) return;
  try {
    endElement(state);
  } catch (...) {
    fail(state);
  }
}

}  // namespace

PelmorBase* readScript(const char* script) {
  if (script == nullptr) return nullptr;
  const std::size_t length = std::strlen(script);
  if (length > static_cast<std::size_t>(INT32_MAX)) return nullptr;

  XML_Parser parser = XML_ParserCreate("UTF-8");
  if (parser == nullptr) return nullptr;
  ScriptReaderState state;
  state.parser = parser;
  XML_SetUserData(parser, &state);
  XML_SetElementHandler(parser, onElementStart, onElementEnd);
  // The status is not needed: a syntax error, an early end and the stop after the first built
  // TRANSFORM all leave their mark in the state.
  XML_Parse(parser, script, static_cast<int>(length), XML_TRUE);
  XML_ParserFree(parser);

  if (state.failed) return nullptr;
  return state.result.release();
}

}  // namespace SpacialReferencing::Scripts
