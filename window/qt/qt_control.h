// The Qt side of a control: one widget, placed in its container's client area by twips.
#pragma once

#include <QFont>
#include <QPointer>
#include <QWidget>
#include <string_view>

#include "window/peer.h"
#include "window/qt/qt_text.h"
#include "window/qt/twips_to_pixels.h"

namespace mireva {

// Every Qt peer's widget, and every Qt container's client area, for the binding and its tests.
class QtWidgetSide {
 public:
  virtual QWidget* Widget() const = 0;

 protected:
  ~QtWidgetSide() = default;
};

inline QWidget* ClientAreaOf(ContainerPeer& container) {
  return dynamic_cast<QtWidgetSide&>(container).Widget();
}

template <class Interface, class WidgetType>
class QtControl : public Interface, public QtWidgetSide {
 public:
  // A container deletes the widgets it holds; whichever goes first, the widget goes once.
  ~QtControl() override { delete widget_.data(); }

  QWidget* Widget() const override { return widget_; }
  WidgetType& Native() const { return *widget_; }

  // The widget is made here, inside its container, once the window's font is set and is the
  // application's: a line edit lays out its first text in the application's font while it is
  // being made, and made any earlier it would load a font engine that nothing draws with.
  void PlaceIn(ContainerPeer& container, Twips place, double pointSize) override {
    QWidget* area = ClientAreaOf(container);
    widget_ = Make(*area);
    widget_->setGeometry(TwipsToPixels(place.left), TwipsToPixels(place.top),
                         TwipsToPixels(place.width), TwipsToPixels(place.height));
    if (pointSize > 0) {
      QFont font = area->font();
      font.setPointSizeF(pointSize);
      widget_->setFont(font);
    }
  }
  void SetAccessibleName(std::u16string_view name, std::u16string_view description) override {
    widget_->setAccessibleName(ToQString(name));
    widget_->setAccessibleDescription(ToQString(description));
  }
  void SetEnabled(bool enabled) override { widget_->setEnabled(enabled); }
  void SetFocus() override { widget_->setFocus(Qt::OtherFocusReason); }

 protected:
  // Makes the widget as a child of `area` and wires it to its owner.
  virtual WidgetType* Make(QWidget& area) = 0;

 private:
  QPointer<WidgetType> widget_;
};

}  // namespace mireva
