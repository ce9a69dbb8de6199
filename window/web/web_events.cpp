#include "window/web/web_events.h"

#include <emscripten.h>

#include <vector>

namespace mireva {
namespace {

// The live targets by id; a target that is gone leaves a null, so a late event finds nothing.
std::vector<WebEventTarget*>& Targets() {
  static std::vector<WebEventTarget*> targets;
  return targets;
}

}  // namespace

WebEventTarget::WebEventTarget() : id_(static_cast<int>(Targets().size())) {
  Targets().push_back(this);
}

WebEventTarget::~WebEventTarget() {
  Targets()[static_cast<std::size_t>(id_)] = nullptr;
}

void WebEventTarget::Listen(WebHandle element, const char* type, int kind) {
  mireva_dom_listen(element, type, id_, kind);
}

}  // namespace mireva

extern "C" EMSCRIPTEN_KEEPALIVE void mireva_web_event(int target, int kind) {
  if (target < 0 || static_cast<std::size_t>(target) >= mireva::Targets().size()) return;
  if (mireva::WebEventTarget* receiver = mireva::Targets()[static_cast<std::size_t>(target)]) {
    receiver->HandleEvent(kind);
  }
}
