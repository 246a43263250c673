// The chart's cursor over a typed range, where the keys' answers depend on how the range runs:
// the first point read is the calculated condition's nearest on the log scale the user sees,
// Home and End are the chart's left and right ends, Page Up and Down go at least one point.
#include <QLabel>
#include <QTest>

#include "tests/ui/plot_fixture.h"

namespace velmora::test {
namespace {

using PlotCursor = Plot;

struct Step {
    Qt::Key key;
    int cursor;
    const char* pressure;  // what the read-out then begins with, in Torr
};

void Press(FrmPlot& p, const std::vector<Step>& steps) {
    p.Chart_view->setFocus(Qt::TabFocusReason);
    for (const Step& s : steps) {
        QTest::keyClick(p.Chart_view, s.key);
        EXPECT_EQ(p.Cursor(), s.cursor) << s.key;
        const QString text = p.Lbl_readout->text();
        EXPECT_TRUE(text.startsWith(QString::fromUtf8("圧力 ") + QLatin1String(s.pressure) +
                                    QLatin1String(" Torr")))
            << s.key << ": " << text.toStdString();
    }
}

struct Case {
    const char* what;
    const char* calculated;  // the main window's pressure, Torr
    const char* range[3];
    std::vector<Step> steps;
};

TEST_F(PlotCursor, KeysOverTypedRangesAnswerAsTheChartShowsThem) {
    const Case cases[] = {
        // 40 lies nearer 100 than 10 on the log scale (0.40 against 0.60 of a decade), though
        // nearer 10 in plain distance.
        {"first point nearest on the log scale",
         "40",
         {"1", "1000", "4"},
         {{Qt::Key_Right, 2, "1.0000E+02"}}},
        {"first point nearest on the log scale, range from high to low",
         "40",
         {"1000", "1", "4"},
         {{Qt::Key_Left, 1, "1.0000E+02"}}},
        // The points run from 1000 down: the chart's left end is the last point.
        {"Home and End on a range from high to low",
         "1",
         {"1000", "0.001", "7"},
         {{Qt::Key_End, 0, "1.0000E+03"},
          {Qt::Key_Home, 6, "1.0000E-03"},
          {Qt::Key_PageUp, 5, "1.0000E-02"},
          {Qt::Key_PageDown, 6, "1.0000E-03"},
          {Qt::Key_End, 0, "1.0000E+03"},
          {Qt::Key_PageDown, 1, "1.0000E+02"}}},
        // Six decades a point: a decade from any point is nearest to the point itself, and the
        // key still goes one point on.
        {"Page Up and Down with fewer points than decades",
         "1",
         {"0.000001", "1000000", "3"},
         {{Qt::Key_Home, 0, "1.0000E-06"},
          {Qt::Key_PageUp, 1, "1.0000E+00"},
          {Qt::Key_PageUp, 2, "1.0000E+06"},
          {Qt::Key_PageDown, 1, "1.0000E+00"},
          {Qt::Key_PageDown, 0, "1.0000E-06"}}},
        {"Page Up and Down with fewer points than decades, from high to low",
         "1",
         {"1000000", "0.000001", "3"},
         {{Qt::Key_Home, 2, "1.0000E-06"},
          {Qt::Key_PageUp, 1, "1.0000E+00"},
          {Qt::Key_PageUp, 0, "1.0000E+06"},
          {Qt::Key_PageDown, 1, "1.0000E+00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrmMain& w = Start_calculated(kKnudsenTorr, c.calculated);
        FrmPlot* p = Open(w);
        ASSERT_NE(p, nullptr);
        Type_range(*p, c.range[0], c.range[1], c.range[2]);
        ASSERT_EQ(p->Rows().size(), static_cast<size_t>(QByteArray(c.range[2]).toInt()));
        p->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(p));
        Press(*p, c.steps);
        EXPECT_TRUE(No_messages());
        p->close();
    }
}

}  // namespace
}  // namespace velmora::test
