// What one user event does is one operation: a click, a key, a dialog's
// answer with everything the callbacks it runs change. Work that belongs to
// the end of an operation (recording what changed, writing the log lines it
// made) is hooked here. Operations nest (a dialog runs its own events inside
// the click that opened it); the hooks run when the outermost one ends.
#ifndef VORNOPERATION_H
#define VORNOPERATION_H

void beginOperation();
void endOperation();
// True while an operation is running.
bool inOperation();
// Adds a function run at the end of every outermost operation, in the order
// added; the same function is added once.
void onOperationEnd(void (*hook)());
// Adds a function run at the start of every outermost operation.
void onOperationBegin(void (*hook)());

// Runs begin/end around a scope: tests and timers that change the tables
// outside a user event use it to make their change one operation.
struct OperationScope {
  OperationScope() { beginOperation(); }
  ~OperationScope() { endOperation(); }
  OperationScope(const OperationScope &) = delete;
  OperationScope &operator=(const OperationScope &) = delete;
};

#endif
