// DOM events to C++: a peer listens to an element's event under a number of its own, and the
// event comes back to it with that number; while it handles it, the mireva_event_* calls
// (web_dom.h) ask about the event. Every event enters through one exported function, so a handler
// may be suspended inside it (the modal message box) and resumed where it stopped.
#pragma once

#include "window/web/web_dom.h"

namespace mireva {

class WebEventTarget {
 public:
  WebEventTarget();
  WebEventTarget(const WebEventTarget&) = delete;
  WebEventTarget& operator=(const WebEventTarget&) = delete;

  virtual void HandleEvent(int kind) = 0;

  // Delivers `type` events of `element` to HandleEvent under `kind`, for as long as this lives.
  void Listen(WebHandle element, const char* type, int kind);

 protected:
  ~WebEventTarget();

 private:
  int id_;
};

}  // namespace mireva
