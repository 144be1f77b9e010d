#pragma once
// The support screen's captions and hints from the device counters, rebuilt from the base texts
// on every refresh so that counts never pile up and vanish when a counter returns to 0. The
// blanks before a count push it to the button's right end.

#include <string>

namespace HelpScreens {

struct SupportCounters {
  int internet = 0;        // counter 27
  int supportUnread = 0;   // counter 23
  int makerUnread = 0;     // counter 22
  int updates = 0;         // counter 24
};

struct CaptionAndHint {
  std::wstring caption;
  std::wstring hint;
};

struct SupportTexts {
  std::wstring connection;
  CaptionAndHint technical;
  CaptionAndHint maker;
  CaptionAndHint update;
};

// Every piece goes through `translate` (the context "Support") before it is joined.
template <class Translate>
SupportTexts MakeSupportTexts(const SupportCounters& counters, Translate translate) {
  SupportTexts texts;
  texts.connection = counters.internet != 0 ? translate(L"You are connected to Internet!")
                                            : translate(L"No connection. Please establish connection via Setup/Communication.");
  texts.technical = {translate(L"Communicate Technical Issues"),
                     translate(L"Communicate with our Support Team to resolve any Technical Issues")};
  texts.maker = {translate(L"Write to the Founder"), translate(L"Send your ideas and remarks straight to the founder")};
  texts.update = {translate(L"Update Software"), translate(L"Check and Install available software updates.")};
  if (counters.supportUnread != 0) {
    const std::wstring n = std::to_wstring(counters.supportUnread);
    texts.technical.caption += std::wstring(40, L' ') + n + translate(L" unread ");
    texts.technical.hint = translate(L" You have ") + n + translate(L" unread message(s) from Support.");
  }
  if (counters.makerUnread != 0) {
    const std::wstring n = std::to_wstring(counters.makerUnread);
    texts.maker.caption += std::wstring(36, L' ') + n + translate(L" unread ");
    texts.maker.hint = translate(L" You have ") + n + translate(L" unread message(s) from Kelvo.");
  }
  if (counters.updates != 0) {
    const std::wstring n = std::to_wstring(counters.updates);
    texts.update.caption += std::wstring(4, L' ') + n + translate(L" new");
    texts.update.hint = n + translate(L" update(s) currently available.");
  }
  return texts;
}

}  // namespace HelpScreens
