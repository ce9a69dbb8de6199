// The label as a QLabel.
#include <QLabel>

#include "window/label.h"
#include "window/qt/qt_control.h"

namespace mireva {
namespace {

class QtLabel : public QtControl<LabelPeer, QLabel> {
 public:
  void SetCaption(std::u16string_view caption) override { Native().setText(ToQString(caption)); }
  // setAlignment replaces both directions at once, so the top flag is given again to keep what
  // Make set.
  void AlignRight() override { Native().setAlignment(Qt::AlignRight | Qt::AlignTop); }

 protected:
  QLabel* Make(QWidget& area) override {
    auto* label = new QLabel(&area);
    // A QLabel centres its text vertically by default; this starts it at the top edge.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
  }
};

}  // namespace

std::unique_ptr<LabelPeer> MakePeer(Label&) {
  return std::make_unique<QtLabel>();
}

}  // namespace mireva
