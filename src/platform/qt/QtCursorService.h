#pragma once
#include "platform/Cursor.h"

// Shows the screen cursor as the application's override cursor (at most one level deep).
class TQtCursorService : public ICursorService {
 public:
  ~TQtCursorService() override;
  void SetScreenCursor(TCursor cursor) override;

 private:
  bool overridden_ = false;
};
