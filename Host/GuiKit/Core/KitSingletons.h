#pragma once
// Kit singletons that the program creates and deletes around its GUI but whose services (the
// stream reader of GUI description files, the control factory, the kit's own text table) it
// never uses: they hold nothing here.

#include "GuiKit/Core/eC_String.h"

class CGUIStreamReader {
 public:
  static void CreateInstance();
  static bool HasInstance();
  static void DeleteInstance();
};

class CGUIFactoryManager {
 public:
  static CGUIFactoryManager& GetInstance();  // created on first use
  static bool HasInstance();
  static void DeleteInstance();
};

class CGUILocalisedText {
 public:
  // The kit's text table is empty: every id gives the empty text.
  static eC_String Get(int textId);
};
