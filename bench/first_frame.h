// Ends a start-up timing program once its window's first frame is painted: the quit is queued
// behind the repaint, so the frame is drawn and handed to the display before the program ends.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>

namespace bench {

class QuitAfterFirstFrame : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        }
        return false;
    }

  private:
    bool painted_ = false;
};

}  // namespace bench
