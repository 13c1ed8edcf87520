/*
 * Records the last cursor set and forwards each change to the registered service; registering one
 * does not send it the current cursor.
 */
#include "platform/Cursor.h"

namespace {
ICursorService* service = nullptr;
TCursor current = TCursor::crDefault;
}  // namespace

void SetCursorService(ICursorService* s) { service = s; }

void SetScreenCursor(TCursor cursor) {
  current = cursor;
  if (service) service->SetScreenCursor(cursor);
}

TCursor ScreenCursor() { return current; }
