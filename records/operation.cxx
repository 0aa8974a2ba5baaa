// The operation boundary: a nesting depth and the hooks of its end.
#include "records/operation.h"

namespace {
// Nesting count of running operations; 0 means none is running.
int depth = 0;
void (*hooks[8])() = {};
int hookCount = 0;
void (*beginHooks[4])() = {};
int beginHookCount = 0;
}  // namespace

void beginOperation() {
  // Only the outermost begin (depth 0 to 1) runs the begin hooks; nested begins only raise the
  // count.
  if (depth++ > 0) return;
  for (int i = 0; i < beginHookCount; i++) beginHooks[i]();
}

void endOperation() {
  // An end with no matching begin is ignored, so the count never goes below zero.
  if (depth <= 0) return;
  if (--depth > 0) return;
  for (int i = 0; i < hookCount; i++) hooks[i]();
}

bool inOperation() { return depth > 0; }

void onOperationBegin(void (*hook)()) {
  for (int i = 0; i < beginHookCount; i++)
    if (beginHooks[i] == hook) return;
  // Beyond four begin hooks, further ones are not added.
  if (beginHookCount < static_cast<int>(sizeof beginHooks / sizeof beginHooks[0])) beginHooks[beginHookCount++] = hook;
}

void onOperationEnd(void (*hook)()) {
  for (int i = 0; i < hookCount; i++)
    if (hooks[i] == hook) return;
  if (hookCount < static_cast<int>(sizeof hooks / sizeof hooks[0])) hooks[hookCount++] = hook;
}
