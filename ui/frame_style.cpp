// A proxy over the application's style that draws a group box's frame as Qt 6.4's Fusion does,
// from the style's frame picture loaded once instead of on every paint. Other styles draw their
// own frames.
#include "ui/frame_style.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>
#include <QVersionNumber>
#include <algorithm>

namespace velmora {

namespace {

// Fusion's room above the frame, below the title.
constexpr int kTitleGap = 3;

class FrameStyle : public QProxyStyle {
  public:
    explicit FrameStyle(const QString& base) : QProxyStyle(base) {
        // The drawing below is Qt 6.4's; another version's Fusion draws its frames itself.
        const QVersionNumber qt = QLibraryInfo::version();
        if (base.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 &&
            qt.majorVersion() == 6 && qt.minorVersion() == 4) {
            picture_ = QPixmap(
                QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
        }
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameGroupBox || picture_.isNull()) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // A box without a title and without a check mark has no title line above its frame.
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        const int top =
            box != nullptr && !box->isCheckable() && box->title().isEmpty()
                ? kTitleGap
                : std::max(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()) +
                      kTitleGap;
        qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6),
                          picture_);
    }

  private:
    QPixmap picture_;  // null: the base style draws its frames itself
};

FrameStyle* made_style = nullptr;

}  // namespace

QStyle* Frame_style() {
    if (made_style == nullptr) {
        made_style = new FrameStyle(QApplication::style()->name());
        // The style goes before the application does, after every window.
        qAddPostRoutine([] {
            delete made_style;
            made_style = nullptr;
        });
    }
    return made_style;
}

}  // namespace velmora
