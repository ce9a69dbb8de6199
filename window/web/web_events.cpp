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

// While a modal message box is open the page is inert; what the closing box itself stirs up
// (the focus going back) waits for nobody.
// clang-format off
EM_JS(void, ListenToEvent, (emscripten::EM_VAL element, const char* type, int target, int kind), {
  Emval.toValue(element).addEventListener(UTF8ToString(type), function(event) {
    if (!Module.mirevaModalOpen) _mireva_web_event(target, kind, Emval.toHandle(event));
  });
});
// clang-format on

}  // namespace

WebEventTarget::WebEventTarget() : id_(static_cast<int>(Targets().size())) {
  Targets().push_back(this);
}

WebEventTarget::~WebEventTarget() {
  Targets()[static_cast<std::size_t>(id_)] = nullptr;
}

void WebEventTarget::Listen(const emscripten::val& element, const char* type, int kind) {
  ListenToEvent(element.as_handle(), type, id_, kind);
}

}  // namespace mireva

extern "C" EMSCRIPTEN_KEEPALIVE void mireva_web_event(int target, int kind,
                                                      emscripten::EM_VAL event) {
  emscripten::val value = emscripten::val::take_ownership(event);
  if (target < 0 || static_cast<std::size_t>(target) >= mireva::Targets().size()) return;
  if (mireva::WebEventTarget* receiver = mireva::Targets()[static_cast<std::size_t>(target)]) {
    receiver->HandleEvent(kind, value);
  }
}
