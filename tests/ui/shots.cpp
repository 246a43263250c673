// ui_shots: saves pictures of the main window in its states (fresh start, locked, a failed
// load, after a calculation with every item on, after an input error, each kind of control
// with the focus) for
// looking at. Usage: ui_shots [folder]; the default is docs/shots of the source tree.
// ui_shots --calculated FILE saves only the window over the shipped database after a
// calculation with every item on, at the scale factor in force (QT_SCALE_FACTOR).
// ui_shots --dilute FILE saves the window after a calculation outside the dilute-gas limit
// (N2 at 1000 atm, 300 K, L = 1 nm), the mean free path's tool tip drawn in beside it.
// ui_shots --plot FILE saves the plot window of that calculation (Ctrl+G), with the mean free
// time switched on as a further curve. A last argument POINTS to --plot, --plot-smallest and
// --export draws that many points first (描画), as the benchmarks do.
#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QList>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>

#include "plot/frm_plot.h"
#include "tests/support/gas_rows.h"
#include "tests/ui/controls.h"
#include "ui/forms.h"
#include "ui/frm_main.h"
#include "ui/plot_host.h"

namespace {

using velmora::FrmMain;
using namespace velmora::test;
using velmora::kBoxLength;
using velmora::kBoxPressure;
using velmora::kBoxTemperature;
using velmora::kPath;
using velmora::kVis;
namespace forms = velmora::forms;

const char* const kDb = velmora::test::kThreeGases;

void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

// One picture: a fresh program folder, the startup, then `act`.
using Picture = std::function<QPixmap(FrmMain&)>;

QPixmap Whole(FrmMain& w) { return w.grab(); }

// The database of the pictures: an empty `db` leaves the program folder without one.
void Save_shot(const QString& file, const char* ini, const QByteArray& db,
               const std::function<void(FrmMain&, const QTemporaryDir&)>& act,
               const Picture& picture = Whole) {
    QTemporaryDir dir;
    if (!db.isEmpty()) Write(dir.filePath("gasprop.csv"), db);
    Write(dir.filePath("qtr.ini"), ini);
    velmora::AppState state;
    state.App_dir = dir.path() + QLatin1Char('/');
    auto window = std::make_unique<FrmMain>(state);
    window->Form_Load();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get())) std::fprintf(stderr, "window not active\n");
    act(*window, dir);
    QApplication::processEvents();
    const QPixmap shot = picture(*window);
    if (shot.isNull()) return;  // `act` wrote the file itself
    if (!shot.save(file)) std::fprintf(stderr, "could not save %s\n", qPrintable(file));
    std::printf("%s\n", qPrintable(file));
}

void Shot(const QString& out, const char* name, const char* ini, bool with_db,
          const std::function<void(FrmMain&, const QTemporaryDir&)>& act,
          const Picture& picture = Whole) {
    Save_shot(QDir(out).filePath(QString::fromLatin1(name) + ".png"), ini,
              with_db ? QByteArray(kDb) : QByteArray(), act, picture);
}

const char* const kAllItems =
    "[QTR]\r\nCalcKnudsenNumber=1\r\nCalcViscosity=1\r\nCalcDiffusion=1\r\nUnitPressure=1\r\n";

void Calculate(FrmMain& w, const QTemporaryDir&) {
    QTest::keyClicks(Txt_cndt(w, kBoxPressure), "1");
    QTest::keyClicks(Txt_cndt(w, kBoxTemperature), "300");
    QTest::keyClicks(Txt_cndt(w, kBoxLength), "0.01");
    QTest::mouseClick(Cmd_calc(w), Qt::LeftButton);
}

const char* const kDiluteItems =
    "[QTR]\r\nCalcKnudsenNumber=1\r\nCalcViscosity=1\r\nCalcDiffusion=0\r\nUnitPressure=2\r\n"
    "DefaultGas=1\r\n";

void Calculate_dilute(FrmMain& w, const QTemporaryDir&) {
    QTest::keyClicks(Txt_cndt(w, kBoxPressure), "1000");
    QTest::keyClicks(Txt_cndt(w, kBoxTemperature), "300");
    QTest::keyClicks(Txt_cndt(w, kBoxLength), "1e-9");
    QTest::mouseClick(Cmd_calc(w), Qt::LeftButton);
}

// The window with the mean free path's tool tip as the pointer over the box would show it.
QPixmap With_tool_tip(FrmMain& w) {
    QWidget* box = Txt_rslt(w, kPath);
    const QPoint at = box->mapTo(&w, QPoint(box->width() / 2, box->height()));
    QToolTip::showText(box->mapToGlobal(QPoint(box->width() / 2, box->height())), box->toolTip(),
                       box);
    QApplication::processEvents();
    QWidget* tip = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->inherits("QTipLabel") && top->isVisible()) tip = top;
    }
    const QPixmap window = w.grab();
    if (tip == nullptr) return window;
    const QPixmap label = tip->grab();
    const qreal dpr = window.devicePixelRatio();
    QPixmap whole(QSize(std::max(window.width(), static_cast<int>((at.x() + 8) * dpr) +
                                                     static_cast<int>(label.width())),
                        std::max(window.height(), static_cast<int>((at.y() + 4) * dpr) +
                                                      static_cast<int>(label.height()))));
    whole.setDevicePixelRatio(dpr);
    whole.fill(Qt::white);
    QPainter p(&whole);
    p.drawPixmap(0, 0, window);
    p.drawPixmap(QPointF(at.x() + 8, at.y() + 4), label);
    return whole;
}

// The plot's export (PNG, SVG or PDF by the suffix) after the calculation of the pictures, as the
// window's save writes it.
// The plot drawn anew with `points` points, if given, as 描画 draws them.
void Draw_points(velmora::FrmPlot& p, const char* points) {
    if (points == nullptr) return;
    p.Txt_range[2]->setText(QString::fromLatin1(points));
    p.Cmd_draw_Click();
    QApplication::processEvents();
}

int Export(const char* file, const char* points) {
    QFile shipped(QStringLiteral(VELMORA_DB));
    if (!shipped.open(QIODevice::ReadOnly)) return 1;
    const QString path = QString::fromLocal8Bit(file);
    Save_shot(
        path, kAllItems, shipped.readAll(),
        [path, points](FrmMain& w, const QTemporaryDir& dir) {
            Calculate(w, dir);
            QTest::keyClick(&w, Qt::Key_G, Qt::ControlModifier);
            auto* p = qobject_cast<velmora::FrmPlot*>(w.Plot());
            if (p == nullptr) return;
            (void)QTest::qWaitForWindowExposed(p);
            Draw_points(*p, points);
            const auto format = velmora::Picture_format(path.toStdString());
            if (format) Write(path, p->Picture_bytes(*format));
        },
        [](FrmMain&) { return QPixmap(); });
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    forms::Install_platform(app);
    // Messages are not shown: a picture of the window alone.
    forms::Platform().message = [](const QString& text, const QString& title, velmora::MsgIcon) {
        std::printf("  message: %s / %s\n", qPrintable(title), qPrintable(text));
    };
    forms::Platform().other_instance = [] { return false; };
    forms::Platform().plot_window = [](const velmora::GasTable& table,
                                       QWidget* parent) -> velmora::PlotWindow* {
        return new velmora::FrmPlot(table, velmora::Forms_plot_host(), parent);
    };

    // The plot at the size it opens at, or at its smallest.
    const bool smallest = argc >= 3 && std::strcmp(argv[1], "--plot-smallest") == 0;
    const bool plot = (argc >= 3 && std::strcmp(argv[1], "--plot") == 0) || smallest;
    const char* points = argc == 4 ? argv[3] : nullptr;
    if (argc >= 3 && std::strcmp(argv[1], "--export") == 0) return Export(argv[2], points);
    if (argc == 3 && std::strcmp(argv[1], "--dilute") == 0) {
        QFile shipped(QStringLiteral(VELMORA_DB));
        if (!shipped.open(QIODevice::ReadOnly)) return 1;
        Save_shot(QString::fromLocal8Bit(argv[2]), kDiluteItems, shipped.readAll(),
                  Calculate_dilute, With_tool_tip);
        return 0;
    }
    if (plot || (argc == 3 && std::strcmp(argv[1], "--calculated") == 0)) {
        // The window as a user first sees it: the shipped database.
        QFile shipped(QStringLiteral(VELMORA_DB));
        if (!shipped.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", VELMORA_DB);
            return 1;
        }
        if (!plot) {
            Save_shot(QString::fromLocal8Bit(argv[2]), kAllItems, shipped.readAll(), Calculate);
            return 0;
        }
        Save_shot(
            QString::fromLocal8Bit(argv[2]), kAllItems, shipped.readAll(),
            [smallest, points](FrmMain& w, const QTemporaryDir& dir) {
                Calculate(w, dir);
                QTest::keyClick(&w, Qt::Key_G, Qt::ControlModifier);
                auto* p = qobject_cast<velmora::FrmPlot*>(w.Plot());
                if (p == nullptr) return;
                p->Chk_curve[0]->click();
                // The offscreen screen is smaller than a desktop's: at its default size, as on
                // a screen with room for it.
                p->resize(smallest ? p->minimumSizeHint() : p->Default_size());
                (void)QTest::qWaitForWindowExposed(p);
                Draw_points(*p, points);
                const auto& rows = p->Rows();
                const auto& row = rows[rows.size() / 3];
                // The pointer over a third of the curve, as the offscreen platform would
                // report it.
                const QPoint at = p->View_position(std::strtod(row.pressure_text.c_str(), nullptr),
                                                   row.calculation.output.result.Rslt_path);
                QMouseEvent move(QEvent::MouseMove, at, p->Chart_view->viewport()->mapToGlobal(at),
                                 Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                QCoreApplication::sendEvent(p->Chart_view->viewport(), &move);
                QApplication::processEvents();
            },
            [](FrmMain& w) { return w.Plot() ? w.Plot()->grab() : QPixmap(); });
        return 0;
    }
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(VELMORA_SHOTS);
    QDir().mkpath(out);
    const char* none = "";
    const char* all = kAllItems;
    Shot(out, "fresh_start", none, true, [](FrmMain&, const QTemporaryDir&) {});
    Shot(out, "load_failure", all, false, [](FrmMain&, const QTemporaryDir&) {});
    Shot(out, "calculated_all_items", all, true, Calculate);
    Shot(out, "input_error", all, true, [](FrmMain& w, const QTemporaryDir&) {
        QTest::keyClicks(Txt_cndt(w, kBoxPressure), "1");
        QTest::keyClicks(Txt_cndt(w, kBoxTemperature), "abc");
        QTest::mouseClick(Cmd_calc(w), Qt::LeftButton);
    });
    Shot(out, "locked", all, true, [](FrmMain& w, const QTemporaryDir& dir) {
        const std::filesystem::path db = dir.filePath("gasprop.csv").toStdString();
        std::filesystem::last_write_time(
            db, std::filesystem::last_write_time(db) + std::chrono::seconds(5));
        QTest::mouseClick(Cmd_calc(w), Qt::LeftButton);
    });
    // The toolbar and the etched rule under it, three times larger.
    Shot(
        out, "toolbar_zoom_3x", none, true, [](FrmMain&, const QTemporaryDir&) {},
        [](FrmMain& w) {
            const QPixmap top = w.centralWidget()->grab(QRect(0, 0, 200, 40));
            return top.scaled(top.size() * 3);
        });
    // The locked window's gas lists and grayed ticks, three times larger.
    Shot(
        out, "locked_zoom_3x", all, true,
        [](FrmMain& w, const QTemporaryDir& dir) {
            const std::filesystem::path db = dir.filePath("gasprop.csv").toStdString();
            std::filesystem::last_write_time(
                db, std::filesystem::last_write_time(db) + std::chrono::seconds(5));
            QTest::mouseClick(Cmd_calc(w), Qt::LeftButton);
        },
        [](FrmMain& w) {
            const QPixmap part = w.centralWidget()->grab(QRect(0, 40, 370, 300));
            return part.scaled(part.size() * 3);
        });
    // Focus on each kind of control in turn, three times larger: the mark the style draws.
    Shot(out, "focus", all, true, Calculate, [](FrmMain& w) {
        QWidget* controls[] = {Txt_cndt(w, kBoxPressure), Cmb_gas(w, 0),
                               Chk_rslt(w, kVis),         Cmd_calc(w),
                               Txt_rslt(w, kPath),        Chk_rslt(w, kPath)};
        QList<QPixmap> parts;
        for (QWidget* c : controls) {
            c->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            const QRect around =
                QRect(c->mapTo(w.centralWidget(), QPoint(0, 0)), c->size()).adjusted(-8, -6, 8, 6);
            parts.push_back(w.centralWidget()->grab(around));
        }
        int width = 0, height = 0;
        for (const QPixmap& p : parts) {
            width = std::max(width, p.width());
            height += p.height();
        }
        const qreal dpr = parts.front().devicePixelRatio();
        QPixmap all(QSize(width, height) * dpr);
        all.setDevicePixelRatio(dpr);
        all.fill(Qt::white);
        QPainter painter(&all);
        int y = 0;
        for (const QPixmap& p : parts) {
            painter.drawPixmap(0, y, p);
            y += p.height();
        }
        painter.end();
        return all.scaled(all.size() * 3);
    });
    return 0;
}
