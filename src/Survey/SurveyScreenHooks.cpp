/*
 * Keeps one process-wide hook set behind a mutex; callers receive a copy and run its functions
 * after the lock is released.
 */
#include "Survey/SurveyScreenHooks.h"

#include <mutex>

namespace SURVEY {

namespace {
std::mutex hooksLock;
SurveyScreenHooks installed;
}  // namespace

void SetSurveyScreenHooks(SurveyScreenHooks hooks) {
  std::lock_guard<std::mutex> hold(hooksLock);
  installed = std::move(hooks);
}

SurveyScreenHooks GetSurveyScreenHooks() {
  std::lock_guard<std::mutex> hold(hooksLock);
  return installed;
}

}  // namespace SURVEY
