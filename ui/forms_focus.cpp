// The forms layer's focus mark: the control with the focus marked from the window's start,
// however the focus came there.
#include "ui/forms.h"

#include <QEvent>
#include <QWidget>

namespace velmora::forms {

namespace {

// The toolkit forgets the mark's attribute when the window is created for showing, so it is set
// again each time the window is shown or activated.
class FocusMarker : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) {
            static_cast<QWidget*>(watched)->setAttribute(Qt::WA_KeyboardFocusChange);
        }
        return false;
    }
};

}  // namespace

void Show_focus_always(QWidget* window) {
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    window->installEventFilter(new FocusMarker(window));
}

}  // namespace velmora::forms
