/*
 * Keeps one replaceable builder and hands its result to the window.
 */
#include "Controls/Window/StatusBarFactory.h"

#include "Controls/Window/CKP4Window.h"

namespace {

StatusBarBuilder& Builder() {
  // Made on first use, so it exists even when another file's static initialiser installs a
  // builder.
  static StatusBarBuilder builder;
  return builder;
}

}  // namespace

bool SetStatusBarBuilder(StatusBarBuilder builder) {
  Builder() = std::move(builder);
  return true;
}

CGUICompositeObject* BuildStatusBar(CKP4Window& window, const StylesGen::IStyle& style) {
  if (!Builder()) return nullptr;
  CGUICompositeObject* bar = Builder()(window, style);
  if (bar) window.SetStatusBar(bar);
  return bar;
}
