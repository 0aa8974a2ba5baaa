// The operation boundary: a nesting depth and the hooks of its end.
#include "records/operation.h"

namespace {
int depth = 0;
void (*hooks[8])() = {};
int hookCount = 0;
}  // namespace

void beginOperation() { depth++; }

void endOperation() {
  if (depth <= 0) return;
  if (--depth > 0) return;
  for (int i = 0; i < hookCount; i++) hooks[i]();
}

bool inOperation() { return depth > 0; }

void onOperationEnd(void (*hook)()) {
  for (int i = 0; i < hookCount; i++)
    if (hooks[i] == hook) return;
  if (hookCount < static_cast<int>(sizeof hooks / sizeof hooks[0])) hooks[hookCount++] = hook;
}
