// Instructions of every plot event, the plot window against the bare chart floor, counted by
// callgrind (load-independent, unlike the latency). Offscreen, the shipped database, air at
// 1 Torr, 300 K, L = 0.01 m: each event is run and its window painted with the collection on,
// then the counts are dumped under the event's name. Run by bench/plot_events.sh.
#include <valgrind/callgrind.h>

#include <QApplication>
#include <QChartView>
#include <QLibrary>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <cstdio>
#include <functional>
#include <string>

#include "gasdb/load_db.h"
#include "plot/frm_plot.h"
#include "ui/forms.h"
#include "ui/plot_host.h"

namespace {

void Painted() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

void Count(const char* name, const std::function<void()>& event) {
    Painted();
    CALLGRIND_ZERO_STATS;
    CALLGRIND_TOGGLE_COLLECT;
    event();
    Painted();
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(name);
}

void Key(QWidget* w, Qt::Key key) { QTest::keyClick(w, key); }

// The pointer over the chart at `x`, `y` of its viewport, as the window system reports it.
void Move(QWidget* viewport, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: velmora_plot_events GASPROP.CSV [FLOOR_MODULE]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    velmora::forms::Install_platform(app);
    velmora::GasTable table;
    if (velmora::Load_db(argv[1], table).status != velmora::LoadOutcome::Status::Success) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    int air = 0;
    for (int i = 0; i < table.Gas_count; ++i) {
        if (table.records[static_cast<size_t>(i)].Gas_name == "空気") air = i;
    }
    velmora::CalcRequest request;
    request.input.text = {"1", "300", "0.01"};
    request.input.enabled = {true, true, true};
    request.Unit_prs = 1;
    request.knudsen_on = true;
    request.gas_a = request.gas_b = static_cast<std::int16_t>(air);

    velmora::FrmPlot* plot = nullptr;
    auto open = [&] {
        plot = new velmora::FrmPlot(table, velmora::Forms_plot_host(), nullptr);
        plot->setAttribute(Qt::WA_DeleteOnClose, false);
        plot->Show_calculation(request);
        plot->show();
    };
    Count("plot: first open", open);
    delete plot;
    Count("plot: second open", open);
    QWidget* area = plot->Chart_view->viewport();
    const QPoint middle(area->width() / 2, area->height() * 45 / 100);
    Count("plot: pointer read-out, 121 points", [&] { Move(area, middle); });
    Count("plot: pointer read-out, 121 points (again)",
          [&] { Move(area, middle + QPoint(12, 0)); });
    velmora::CalcRequest other = request;
    other.input.text[0] = "2";
    Count("plot: recalculation", [&] { plot->Show_calculation(other); });
    Count("plot: recalculation (again)", [&] { plot->Show_calculation(request); });
    // As the latency's Ctrl+E: the same conditions again, the axes as they were.
    Count("plot: recalculation (same)", [&] { plot->Show_calculation(request); });
    for (const char* points : {"100", "1000", "10000"}) {
        plot->Txt_range[2]->setText(QString::fromLatin1(points));
        Count((std::string("plot: draw ") + points).c_str(), [&] { plot->Cmd_draw_Click(); });
        // As the latency's Enter after Enter: the same points drawn again.
        Count((std::string("plot: draw ") + points + " (again)").c_str(),
              [&] { plot->Cmd_draw_Click(); });
    }
    Count("plot: pointer read-out, 10000 points", [&] { Move(area, middle); });
    Count("plot: pointer read-out, 10000 points (again)",
          [&] { Move(area, middle + QPoint(12, 0)); });
    plot->Chart_view->setFocus();
    Count("plot: cursor step, 10000 points", [&] { Key(plot->Chart_view, Qt::Key_Right); });
    delete plot;

    if (argc > 2) {
        QLibrary module(QString::fromLocal8Bit(argv[2]));
        using Make = QWidget* (*)();
        auto make = reinterpret_cast<Make>(module.resolve("velmora_plot_floor"));
        if (make == nullptr) {
            std::fprintf(stderr, "%s\n", qPrintable(module.errorString()));
            return 1;
        }
        QWidget* view = nullptr;
        auto floor_open = [&] {
            view = make();
            view->setAttribute(Qt::WA_DeleteOnClose, false);
            view->show();
        };
        Count("floor: first open", floor_open);
        delete view;
        Count("floor: second open", floor_open);
        Count("floor: 121 points replaced", [&] { Key(view, Qt::Key_R); });
        Count("floor: 121 points replaced (again)", [&] { Key(view, Qt::Key_R); });
        Count("floor: 100 points replaced", [&] { Key(view, Qt::Key_1); });
        Count("floor: 1000 points replaced", [&] { Key(view, Qt::Key_2); });
        Count("floor: 10000 points replaced", [&] { Key(view, Qt::Key_D); });
        delete view;
    }
    return 0;
}
