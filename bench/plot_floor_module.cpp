// The floor of the plot's latency: the least a Qt Charts plot of the same size can do. A bare
// chart view, 900×540 and antialiased, with one line series on two log axes attached before
// any point; a key replaces its points in place ('r' the default 121, '1' 100, '2' 1,000, 'd'
// 10,000). Closed, it is deleted, as the plot window is.
#include <QChartView>
#include <QKeyEvent>
#include <QLineSeries>
#include <QLogValueAxis>
#include <cmath>

namespace {

class FloorView : public QChartView {
  public:
    FloorView() {
        auto* chart = new QChart;
        chart->setAnimationOptions(QChart::NoAnimation);
        chart->legend()->hide();
        auto* x = new QLogValueAxis;
        auto* y = new QLogValueAxis;
        x->setRange(1e-6, 1e6);
        y->setRange(1e-9, 1e3);
        x->setLabelFormat(QStringLiteral("%.0E"));
        y->setLabelFormat(QStringLiteral("%.0E"));
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        series_ = new QLineSeries;
        chart->addSeries(series_);
        series_->attachAxis(x);
        series_->attachAxis(y);
        setChart(chart);
        setRenderHint(QPainter::Antialiasing);
        resize(900, 540);
        setWindowTitle(QStringLiteral("plot floor"));
        setAttribute(Qt::WA_DeleteOnClose);
        Replace(121);
    }

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_R) Replace(121);
        if (event->key() == Qt::Key_D) Replace(10000);
        if (event->key() == Qt::Key_1) Replace(100);
        if (event->key() == Qt::Key_2) Replace(1000);
    }

  private:
    // The mean free path's shape, λ ∝ 1/P, moved a little each time so that pixels change.
    void Replace(int count) {
        scale_ = scale_ == 1.0 ? 1.5 : 1.0;
        QList<QPointF> points;
        points.reserve(count);
        for (int i = 0; i < count; ++i) {
            const double p = std::pow(10.0, -6.0 + 12.0 * i / (count - 1));
            points.append(QPointF(p, scale_ * 5e-5 / p));
        }
        series_->replace(points);
    }

    QLineSeries* series_ = nullptr;
    double scale_ = 1.0;
};

}  // namespace

extern "C" Q_DECL_EXPORT QWidget* velmora_plot_floor() { return new FloorView; }
