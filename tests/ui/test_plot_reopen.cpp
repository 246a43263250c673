// The plot closed and opened again: the window is kept hidden between the two, and what the
// user sees after the second Ctrl+G is what a new window shows.
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "plot/frm_plot.h"
#include "tests/ui/plot_fixture.h"

namespace velmora::test {
namespace {

// What a user sees of the plot and what its commands would use.
struct Seen {
    QStringList boxes;
    QList<bool> undo;
    QList<bool> curves;
    int cursor = -1;
    QString readout;
    QSize size;
    QString focus;
    QByteArray picture;
    QImage window;      // the whole window's pixels
    QString save_path;  // where the data's Save dialog starts
    QByteArray data;
};

class PlotReopen : public Plot {
  protected:
    Seen See(FrmPlot& p) {
        Seen s;
        for (QLineEdit* box : p.Txt_range) {
            s.boxes << box->text();
            s.undo << box->isUndoAvailable();
        }
        for (QCheckBox* c : p.Chk_curve) s.curves << c->isChecked();
        s.cursor = p.Cursor();
        s.readout = p.Lbl_readout->text();
        s.size = p.size();
        s.focus = p.focusWidget() != nullptr ? p.focusWidget()->objectName() : QString();
        s.picture = p.Picture_bytes(PictureFormat::Png);
        s.window = p.grab().toImage();
        save_requests_.clear();
        s.data = Saved_data(p, "rows.csv");
        s.save_path = save_requests_.empty() ? QString() : save_requests_[0].initial_path;
        return s;
    }
    // Ctrl+G in the main window, made active as a user does to type it, and the plot active.
    FrmPlot* Open_active(FrmMain& w) {
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        FrmPlot* p = Open(w, true);
        if (p != nullptr) {
            p->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(p));
        }
        return p;
    }
    static void Expect_same(const Seen& a, const Seen& b) {
        EXPECT_EQ(a.boxes.join(' ').toStdString(), b.boxes.join(' ').toStdString());
        EXPECT_EQ(a.undo, b.undo);
        EXPECT_EQ(a.curves, b.curves);
        EXPECT_EQ(a.cursor, b.cursor);
        EXPECT_EQ(a.readout.toStdString(), b.readout.toStdString());
        EXPECT_EQ(a.size, b.size);
        EXPECT_EQ(a.focus.toStdString(), b.focus.toStdString());
        EXPECT_TRUE(a.picture == b.picture) << "the pictures differ";
        EXPECT_TRUE(a.window == b.window) << "the windows differ";
        EXPECT_EQ(a.save_path.toStdString(), b.save_path.toStdString());
        EXPECT_TRUE(a.data == b.data) << "the data differ";
    }
    // Everything a user can change in the window: a range typed and drawn, a further curve,
    // the cursor, a box typed into and not drawn, the size, a file saved in a folder.
    void Use(FrmPlot& p) {
        Type_range(p, "1e-3", "10", "41");
        ASSERT_EQ(p.Rows().size(), 41u);
        QTest::mouseClick(p.Chk_curve[0], Qt::LeftButton);
        ASSERT_TRUE(p.Chk_curve[0]->isChecked());
        p.Read_at_pressure(1.0);
        ASSERT_GE(p.Cursor(), 0);
        QTest::keyClicks(p.Txt_range[2], "7");
        p.resize(p.size() - QSize(120, 80));
        ASSERT_TRUE(QDir().mkpath(Path("elsewhere")));
        save_answer_ = Path("elsewhere/used.csv");
        QTest::mouseClick(p.Cmd_save_data, Qt::LeftButton);
    }
};

TEST_F(PlotReopen, AClosedPlotIsKeptAndOpensAgainAsANewOne) {
    FrmMain& w = Start_calculated(kKnudsenTorr);
    QPointer<FrmPlot> p(Open_active(w));
    ASSERT_TRUE(p);
    const Seen fresh = See(*p);
    EXPECT_EQ(fresh.boxes, QStringList({"1e-06", "1e+06", "121"}));
    Use(*p);

    p->close();
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(w.Plot(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(p) << "a closed plot is kept for the next Ctrl+G";
    EXPECT_EQ(Open_active(w), p.data());
    Expect_same(See(*p), fresh);
    EXPECT_TRUE(No_messages());
}

TEST_F(PlotReopen, AClosedPlotShowsTheCalculationMadeSinceAsANewWindowDoes) {
    FrmMain& w = Start_calculated(kKnudsenTorr);
    QPointer<FrmPlot> p(Open_active(w));
    ASSERT_TRUE(p);
    Use(*p);
    p->close();
    // A calculation while it is closed: the hidden window does not follow it, and shows it
    // when opened.
    Txt_cndt(w, kBoxPressure)->setText(QStringLiteral("0.002"));
    QTest::mouseClick(Cmd_calc(w), Qt::LeftButton);
    EXPECT_EQ(p->Txt_range[1]->text(), "10");
    EXPECT_EQ(Open_active(w), p.data());
    const Seen reopened = See(*p);
    EXPECT_EQ(reopened.boxes, QStringList({"1e-06", "2000", "121"}));

    // The same calculation in a program started anew.
    w.close();
    window_.reset();
    FrmMain& again = Start_calculated(kKnudsenTorr, "0.002");
    FrmPlot* q = Open_active(again);
    ASSERT_NE(q, nullptr);
    Expect_same(reopened, See(*q));
    EXPECT_TRUE(No_messages());
}

}  // namespace
}  // namespace velmora::test
