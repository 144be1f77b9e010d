#pragma once
// The queries of the coordinate-system screens over the catalogue: the tree of groups and
// systems, a system's details, the vertical systems and the geoid models. Every operation runs on
// the shared connection (CSDataBase), writes nothing, throws nothing, and gives its not-found
// result when a statement fails (a catalogue without tables, say). Callers sort the lists.
// Language IDs are those of table LocalizedNames ("en-US" is the fallback).

#include <string>
#include <vector>

namespace CoordinateSystemCommunication {

// System type codes of the catalogue (the words are the values of CoordinateSystemType).
enum SystemTypeCode { kEcef = 0, kGeodetic = 1, kGrid = 2, kLocal = 3, kVertical = 4 };

struct CSNode {
  enum Kind { kSystem = 1, kGroup = 2 };
  int kind = 0;
  // A system: its CoordinateSystemID and CoordinateSystemZN; a group: its GroupID.
  std::vector<std::wstring> ids;
};

struct CSParameterValue {
  std::wstring parameterId;
  double value = 0.0;
};

struct CSSystemDetails {
  std::wstring key;
  std::wstring name;
  std::wstring remarks;
  std::wstring informationSource;
  int type = 0;
  std::wstring baseKey;
  std::wstring groupId;
  std::wstring ellipsoidId;
  double semiMajorAxis = 0.0;
  double flattening = 0.0;
  std::wstring projectionId;
  std::wstring transformationModelId;
  std::vector<CSParameterValue> parameters;
  // Two texts of the screens' own; the catalogue queries leave them as they are.
  std::wstring userText1;
  std::wstring userText2;
};

struct CSGeoidTransformation {
  std::wstring transformationId = L"$";
  std::wstring name;
  std::wstring sourceKey = L"$";
  std::wstring sourceVerticalKey = L"$";
  std::wstring targetKey = L"$";
  std::wstring targetVerticalKey = L"$";
  std::wstring geoidModelFile;
};

// Exact, case-sensitive: "ECEF" 0 ... "VERTICAL" 4; anything else 0.
int ParseSystemType(const std::wstring& type);
std::wstring SystemTypeToText(int code);

int GetSystemType(const CSNode& node);
std::wstring GetLocalizedName(const std::wstring& objectId, const std::wstring& languageId);
// The names of the node's ids, later ones after " / " when they are not empty.
std::wstring GetNodeName(const CSNode& node, const std::wstring& languageId);

bool LoadSystemDetails(const CSNode& node, CSSystemDetails& details, const std::wstring& languageId);
bool LoadEllipsoid(CSSystemDetails& details);
bool LoadTransformationParameters(CSSystemDetails& details);
bool LoadGeoidTransformations(std::vector<CSGeoidTransformation>& list, const std::wstring& languageId);

// The subgroups and the non-vertical systems of a group node.
void ListGroupChildren(std::vector<CSNode>& groups, std::vector<CSNode>& systems, const CSNode& group);
bool ListVerticalSystems(std::vector<CSNode>& systems);

}  // namespace CoordinateSystemCommunication
