#include "window/control.h"

#include <QFont>
#include <QWidget>

#include "window/qt_text.h"
#include "window/twips.h"

namespace mireva {

Control::~Control() {
  // A placed widget belongs to its container, which deletes it.
  if (!widget_->parent()) delete widget_;
}

void Control::PlaceIn(Container& container, std::u16string_view caption, Twips place,
                      double pointSize) {
  widget_->setParent(container.ClientArea());
  ShowCaption(ToQString(caption));
  widget_->setGeometry(TwipsToPixels(place.left), TwipsToPixels(place.top),
                       TwipsToPixels(place.width), TwipsToPixels(place.height));
  if (pointSize > 0) {
    QFont font = container.ClientArea()->font();
    font.setPointSizeF(pointSize);
    widget_->setFont(font);
  }
}

// The control's own setting, as last set: a shut frame does not change what its controls read.
bool Control::Enabled() const {
  return !widget_->testAttribute(Qt::WA_ForceDisabled);
}
void Control::SetEnabled(bool enabled) {
  widget_->setEnabled(enabled);
}
void Control::SetFocus() {
  widget_->setFocus(Qt::OtherFocusReason);
}

}  // namespace mireva
