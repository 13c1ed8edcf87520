#pragma once
// The screen cursor as one state (not a stack): the hourglass while a long step runs, then the
// default again. The program sets it through this interface; the Qt layer shows it.
enum class TCursor { crDefault, crHourGlass, crHandPoint };

class ICursorService {
 public:
  virtual ~ICursorService() = default;
  virtual void SetScreenCursor(TCursor cursor) = 0;
};

// Without a service the state is only recorded.
void SetCursorService(ICursorService* service);
void SetScreenCursor(TCursor cursor);
TCursor ScreenCursor();
