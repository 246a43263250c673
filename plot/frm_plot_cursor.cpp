// The chart by keyboard: a cursor on the drawn points (Left/Right one point, Page Up/Down a
// decade, Home/End the ends) that the read-out follows, its ring on the curve, and the arrow at
// the edge toward a calculated condition that lies off the drawn range.
#include <QBrush>
#include <QChart>
#include <QGraphicsEllipseItem>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "engine/exact/exact_math.h"
#include "engine/text/number_text.h"
#include "plot/frm_plot.h"
#include "plot/nearest_point.h"
#include "ui/utf8.h"

namespace velmora {

namespace {

int Nearest(const std::vector<double>& pressures, double pressure) {
    return static_cast<int>(Nearest_point(pressures, pressure));
}

}  // namespace

bool FrmPlot::Cursor_key(int key) {
    if (rows_.empty()) return false;
    const int last = static_cast<int>(rows_.size()) - 1;
    // The points run from the range's first end; on the chart the pressure rises to the right.
    const int rightward = pressures_.back() > pressures_.front() ? 1 : -1;
    const int left_end = rightward > 0 ? 0 : last;
    int at = cursor_;
    switch (key) {
        case Qt::Key_Home:
            at = left_end;
            break;
        case Qt::Key_End:
            at = last - left_end;
            break;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            if (at < 0) {  // the cursor starts on the point of the calculated condition
                at = Nearest(pressures_, Parse_float(request_.input.text[kBoxPressure]).value);
                break;
            }
            if (key == Qt::Key_Left || key == Qt::Key_Right) {
                at += key == Qt::Key_Right ? rightward : -rightward;
                break;
            }
            const double factor = key == Qt::Key_PageUp ? 10.0 : 0.1;
            const int to = Nearest(pressures_, pressures_[static_cast<size_t>(at)] * factor);
            // At least one point on, however few points a decade holds.
            const int step = key == Qt::Key_PageUp ? rightward : -rightward;
            at = to == at ? at + step : to;
            break;
        }
        default:
            return false;
    }
    Read_row(std::clamp(at, 0, last));
    return true;
}

QString FrmPlot::Outside_text() const {
    return outside_mark_ != nullptr && outside_mark_->isVisible() ? outside_mark_->text()
                                                                  : QString();
}

void FrmPlot::Place_marks() {
    if (chart_ == nullptr) return;
    if (cursor_mark_ == nullptr) {
        cursor_mark_ = new QGraphicsEllipseItem(chart_);
        cursor_mark_->setPen(QPen(QColor(0, 0, 0), 2));
        cursor_mark_->setBrush(Qt::NoBrush);
        cursor_mark_->setZValue(20);
        outside_mark_ = new QGraphicsSimpleTextItem(chart_);
        outside_mark_->setFont(host_.Form_font());
        outside_mark_->setBrush(QColor(220, 30, 30));
        outside_mark_->setZValue(20);
    }
    cursor_mark_->hide();
    outside_mark_->hide();
    if (path_series_ == nullptr || rows_.empty()) return;
    auto at = [this](size_t i) {
        return chart_->mapToPosition(
            QPointF(pressures_[i], rows_[i].calculation.output.result.Rslt_path), path_series_);
    };
    if (cursor_ >= 0 && static_cast<size_t>(cursor_) < rows_.size()) {
        const QPointF p = at(static_cast<size_t>(cursor_));
        cursor_mark_->setRect(p.x() - 7, p.y() - 7, 14, 14);
        cursor_mark_->show();
    }
    // A calculated condition off the drawn range: an arrow at the curve's end toward it.
    const double calculated = Parse_float(request_.input.text[kBoxPressure]).value;
    const auto [lo, hi] = std::minmax_element(pressures_.begin(), pressures_.end());
    if (calculated >= *lo && calculated <= *hi) return;
    const bool below = calculated < *lo;
    const size_t end = static_cast<size_t>((below ? lo : hi) - pressures_.begin());
    outside_mark_->setText(below ? U("◀ 計算条件") : U("計算条件 ▶"));
    const QPointF p = at(end);
    const QRectF box = outside_mark_->boundingRect();
    outside_mark_->setPos(below ? p.x() + 4 : p.x() - box.width() - 4, p.y() - box.height() - 4);
    outside_mark_->show();
}

}  // namespace velmora
