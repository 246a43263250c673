// The plot's picture as a report takes it: the title line of the conditions, the band labels
// where they fit, the dilute-gas model's edge, a white PNG, an SVG whose every line of text is
// one element, and velmora-calc --plot writing the very bytes the window's export writes.
#include <QAbstractSeries>
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGraphicsSimpleTextItem>
#include <QHelpEvent>
#include <QImage>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QProcess>
#include <QTest>
#include <QToolTip>
#include <QXmlStreamReader>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/front/boundaries.h"
#include "engine/text/display_format.h"
#include "plot/frm_plot.h"
#include "plot/plot_chart.h"
#include "plot/plot_contract.h"
#include "tests/ui/plot_fixture.h"
#include "ui/utf8.h"

namespace velmora::test {
namespace {

#ifndef _WIN32
// Each <text> element's whole content, in document order.
QStringList Texts(const QByteArray& svg) {
    QStringList texts;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text")
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return texts;
}

QStringList Font_families(const QByteArray& svg) {
    QStringList families;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text")
            families << xml.attributes().value(QStringLiteral("font-family")).toString();
    }
    return families;
}
#endif

class PlotPicture : public Plot {
  protected:
    FrmPlot* Open(const char* ini) { return Plot::Open(Start_calculated(ini)); }
    void Draw(FrmPlot& p, const char* from, const char* to, const char* points) {
        p.Txt_range[0]->setText(QString::fromUtf8(from));
        p.Txt_range[1]->setText(QString::fromUtf8(to));
        p.Txt_range[2]->setText(QString::fromUtf8(points));
        EXPECT_TRUE(p.Cmd_draw_Click());
        QCoreApplication::processEvents();
    }
    QAbstractSeries* Series(FrmPlot& p, const QString& name) {
        for (QAbstractSeries* s : p.Chart_view->chart()->series())
            if (s->name() == name) return s;
        return nullptr;
    }
};

TEST_F(PlotPicture, TheTitleLineNamesTheGasesAndTheConditions) {
    const struct {
        const char* ini;
        const char* title;
    } cases[] = {
        {"[QTR]\r\nUnitPressure=1\r\n", "気体A：N2　圧力：1 Torr　温度：300 K"},
        {kKnudsenTorr, "気体A：N2　圧力：1 Torr　温度：300 K　代表寸法：0.01 m"},
        // Nothing drawn is of gas B: the diffusion item on leaves it out.
        {"[QTR]\r\nCalcKnudsenNumber=1\r\nCalcDiffusion=1\r\nUnitTemperature=1\r\n",
         "気体A：N2　圧力：1 Pa　温度：300 ℃　代表寸法：0.01 m"},
    };
    for (const auto& c : cases) {
        FrmPlot* p = Open(c.ini);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Title_text(), U(c.title));
        EXPECT_EQ(p->Drawing().Title()->text(), U(c.title));
#ifndef _WIN32
        EXPECT_TRUE(Texts(p->Picture_bytes(PictureFormat::Svg)).contains(U(c.title))) << c.ini;
#endif
    }
}

// The legend names what is drawn and nothing else: no entry for the Knudsen number, read off
// the mean free path's own curve on its axis; the model's edge only when shaded; the
// calculated condition only on the range; a further curve once switched on.
TEST_F(PlotPicture, TheLegendNamesOnlyWhatIsDrawn) {
    FrmPlot* p = Open(kKnudsenTorr);
    ASSERT_NE(p, nullptr);
    auto named = [p] {
        QStringList names;
        for (QLegendMarker* m : p->Chart_view->chart()->legend()->markers()) {
            if (m->isVisible()) names << m->label();
        }
        return names;
    };
    const struct {
        const char* from;
        const char* to;
        bool mean_free_time;
        QStringList names;
    } cases[] = {
        {"1e-6", "1e6", false, {U("希薄気体モデルの適用外"), U("平均自由行程"), U("計算条件")}},
        {"1e-6",
         "1e6",
         true,
         {U("希薄気体モデルの適用外"), U("平均自由行程"), U("平均自由時間"), U("計算条件")}},
        {"1e-6", "1e-3", false, {U("平均自由行程")}},
        {"1e3", "1e6", false, {U("希薄気体モデルの適用外"), U("平均自由行程")}},
    };
    for (const auto& c : cases) {
        if (p->Chk_curve[0]->isChecked() != c.mean_free_time) p->Chk_curve[0]->click();
        Draw(*p, c.from, c.to, "31");
        EXPECT_EQ(named(), c.names) << c.from << ":" << c.to << " " << c.mean_free_time;
    }
}

// Every decade of the pressure axis has its label where the labels stand apart; on a plot
// too narrow for them, every second decade.
// The mean free path's axis ends at decades that are the same numbers on every platform: the
// doubles nearest 10^k, as the text "1e<k>" reads, not a C library's pow(10, k) (MinGW's
// differs from them in the last bit for most k), over ranges whose values begin and end inside
// a decade and on its very power.
TEST_F(PlotPicture, ThePathAxisEndsAtTheDecadesAsTheirNumbersRead) {
    FrmPlot* p = Open(kKnudsenTorr);
    ASSERT_NE(p, nullptr);
    QLogValueAxis* y = nullptr;
    for (QAbstractAxis* a : p->Chart_view->chart()->axes(Qt::Vertical)) {
        if (a->titleText() == U("平均自由行程 (m)")) y = qobject_cast<QLogValueAxis*>(a);
    }
    ASSERT_NE(y, nullptr);
    auto decade = [](int k) { return std::strtod(("1e" + std::to_string(k)).c_str(), nullptr); };
    for (const auto& range : {std::pair{"1e-6", "1e6"}, std::pair{"3e-3", "7e2"},
                              std::pair{"0.1333", "13.33"}, std::pair{"2.5e-6", "4e5"}}) {
        Draw(*p, range.first, range.second, "41");
        double lo = HUGE_VAL, hi = 0;
        for (const SweepRow& row : p->Rows()) {
            lo = std::min(lo, double(row.calculation.output.result.Rslt_path));
            hi = std::max(hi, double(row.calculation.output.result.Rslt_path));
        }
        int k_lo = -40, k_hi = -40;
        while (decade(k_lo + 1) <= lo) ++k_lo;
        while (decade(k_hi) < hi) ++k_hi;
        if (k_hi <= k_lo) k_hi = k_lo + 1;
        EXPECT_EQ(y->min(), decade(k_lo) * (1 - 1e-9)) << range.first << " " << lo;
        EXPECT_EQ(y->max(), decade(k_hi) * (1 + 1e-9)) << range.second << " " << hi;
    }
}

TEST_F(PlotPicture, EveryDecadeOfThePressureAxisIsLabelledWhereTheLabelsFit) {
    FrmPlot* p = Open(kKnudsenTorr);
    ASSERT_NE(p, nullptr);
    QLogValueAxis* x = nullptr;
    for (QAbstractAxis* a : p->Chart_view->chart()->axes(Qt::Horizontal))
        x = qobject_cast<QLogValueAxis*>(a);
    ASSERT_NE(x, nullptr);
    p->resize(p->Default_size());  // a screen with room for it
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    EXPECT_EQ(x->base(), 10.0) << "twelve decades over the window's default width";
    const QSizeF shown = p->Chart_view->chart()->size();
    p->Chart_view->chart()->resize(360, shown.height());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    EXPECT_EQ(x->base(), 100.0) << "twelve decades over "
                                << p->Chart_view->chart()->plotArea().width();
    p->Chart_view->chart()->resize(shown);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    EXPECT_EQ(x->base(), 10.0);
}

// Air-like N2 at 1 Torr: the upper decades of the default range lie past ten diameters.
TEST_F(PlotPicture, TheDiluteGasModelsEdgeIsShadedAndNamed) {
    FrmPlot* p = Open(kKnudsenTorr);
    ASSERT_NE(p, nullptr);
    auto* edge = qobject_cast<QAreaSeries*>(Series(*p, U("希薄気体モデルの適用外")));
    ASSERT_NE(edge, nullptr);
    EXPECT_TRUE(edge->isVisible());
    const auto& rows = p->Rows();
    const double path = rows.front().calculation.output.result.Rslt_path;
    const double first = std::strtod(rows.front().pressure_text.c_str(), nullptr);
    // The shaded part begins where the curve's mean free path is ten diameters and runs to
    // the highest pressure, 1e6 Torr.
    const QList<QPointF> upper = edge->upperSeries()->points();
    ASSERT_EQ(upper.size(), 2);
    EXPECT_GT(upper[0].x(), 1e3);
    EXPECT_LT(upper[0].x(), 1e5);
    EXPECT_DOUBLE_EQ(upper[1].x(), 1e6);
    // λ goes as 1/P: at the edge it is path · first / edge, some nanometres.
    const double at_edge = path * first / upper[0].x();
    EXPECT_GT(at_edge, 2e-9);
    EXPECT_LT(at_edge, 6e-9);
    bool named = false;
    for (QLegendMarker* m : p->Chart_view->chart()->legend()->markers(edge))
        named = named || m->isVisible();
    EXPECT_TRUE(named) << "the legend names the edge";

    // A range wholly within the model leaves nothing shaded.
    Draw(*p, "1e-6", "1", "31");
    EXPECT_FALSE(edge->isVisible());
}

// A label stands in the strip above the plot area, over its own band; one too wide for its
// band is not drawn at all (the band's tool tip names it).
TEST_F(PlotPicture, BandLabelsStayOverTheirBandsAboveThePlot) {
    FrmPlot* p = Open(kKnudsenTorr);
    ASSERT_NE(p, nullptr);
    QChart* chart = p->Chart_view->chart();
    auto check = [&](const char* when) {
        const QRectF area = chart->plotArea();
        const auto& b = p->Boundaries();
        const auto& rows = p->Rows();
        const double lo = std::strtod(rows.front().pressure_text.c_str(), nullptr);
        const double hi = std::strtod(rows.back().pressure_text.c_str(), nullptr);
        const double edges[4][2] = {{b[0].pressure, hi},
                                    {b[1].pressure, b[0].pressure},
                                    {b[2].pressure, b[1].pressure},
                                    {lo, b[2].pressure}};
        const auto labels = p->Drawing().Band_labels();
        int shown = 0;
        for (int i = 0; i < 4; ++i) {
            const QGraphicsSimpleTextItem* label = labels[i];
            if (!label->isVisible()) continue;
            ++shown;
            const QRectF box = label->sceneBoundingRect();
            const double left =
                std::max(area.left(),
                         chart->mapToPosition(QPointF(edges[i][0], 1), p->Drawing().Path()).x());
            const double right =
                std::min(area.right(),
                         chart->mapToPosition(QPointF(edges[i][1], 1), p->Drawing().Path()).x());
            EXPECT_GE(box.left(), left) << when << " band " << i;
            EXPECT_LE(box.right(), right) << when << " band " << i;
            EXPECT_LE(box.bottom(), area.top() + 0.5) << when << " band " << i;
        }
        return shown;
    };
    EXPECT_EQ(check("at the opening size"), 4);
    p->resize(p->minimumSizeHint());
    QCoreApplication::processEvents();
    check("at the smallest size");
    // The slip band barely enters the range: its word does not fit there.
    Draw(*p, "0.5", "1e6", "61");
    EXPECT_FALSE(p->Drawing().Band_labels()[1]->isVisible());
    EXPECT_EQ(check("with a sliver of a band"), 1);
}

// A boundary's pressure stands along its mark, inside the plot area; where the plot area is too
// low for it, it is not drawn (the line under the chart gives the pressure), and it comes back
// with the room.
TEST_F(PlotPicture, MarkLabelsStayInsideThePlotArea) {
    FrmPlot* p = Open(kKnudsenTorr);
    ASSERT_NE(p, nullptr);
    QChart* chart = p->Chart_view->chart();
    auto shown = [&](const char* when) {
        QCoreApplication::processEvents();
        const QRectF area = chart->plotArea();
        int n = 0;
        for (const QGraphicsSimpleTextItem* label : p->Drawing().Mark_labels()) {
            if (!label->isVisible()) continue;
            ++n;
            const QRectF box = label->sceneBoundingRect();
            EXPECT_GE(box.top(), area.top()) << when;
            EXPECT_LE(box.bottom(), area.bottom()) << when;
        }
        return n;
    };
    EXPECT_EQ(shown("at the opening size"), 3);
    p->resize(p->minimumSizeHint());
    EXPECT_EQ(shown("at the smallest size"), 0);
    p->resize(p->Default_size());
    EXPECT_EQ(shown("at its own size again"), 3);
}

// A band names its regime in a tool tip under the pointer, its word drawn or not.
TEST_F(PlotPicture, ABandNamesItsRegimeUnderThePointer) {
    FrmPlot* p = Open(kKnudsenTorr);
    ASSERT_NE(p, nullptr);
    Draw(*p, "0.3", "1e6", "61");  // the slip band too narrow for its word
    ASSERT_FALSE(p->Drawing().Band_labels()[1]->isVisible());
    const auto& b = p->Boundaries();
    const struct {
        double pressure;
        const char* word;
    } cases[] = {{std::sqrt(b[0].pressure * 0.3), "滑り流"}, {10.0, "連続流"}};
    for (const auto& c : cases) {
        QToolTip::hideText();
        const QPoint at = p->View_position(c.pressure, 1e-6);
        Move_pointer(*p, at + QPoint(1, 0));
        Move_pointer(*p, at);
        QCoreApplication::processEvents();
        EXPECT_EQ(QToolTip::text(), U(c.word)) << c.word;
    }
}

// The band's word stays while the pointer rests in its band: the view's own answer to a resting
// pointer (a tool-tip event) neither hides it nor, once it has timed out, leaves it gone; off the
// plot area it shows none.
TEST_F(PlotPicture, ABandsWordStaysWhileThePointerRestsInIt) {
    FrmPlot* p = Open(kKnudsenTorr);
    ASSERT_NE(p, nullptr);
    Draw(*p, "0.3", "1e6", "61");
    QWidget* area = p->Chart_view->viewport();
    const auto rest = [area](QPoint at) {
        QHelpEvent help(QEvent::ToolTip, at, area->mapToGlobal(at));
        QCoreApplication::sendEvent(area, &help);
    };
    const auto settle = [] {  // longer than a hidden tip's fading
        for (int i = 0; i < 8; ++i) QTest::qWait(100);
    };
    QToolTip::hideText();
    settle();
    const QPoint at = p->View_position(10.0, 1e-6);
    Move_pointer(*p, at + QPoint(1, 0));
    Move_pointer(*p, at);
    ASSERT_TRUE(QToolTip::isVisible());
    rest(at);
    settle();
    EXPECT_TRUE(QToolTip::isVisible()) << "after the view's tool-tip event";
    EXPECT_EQ(QToolTip::text(), U("連続流"));
    QToolTip::hideText();  // as the tip's own timeout does
    settle();
    ASSERT_FALSE(QToolTip::isVisible());
    rest(at);
    EXPECT_TRUE(QToolTip::isVisible()) << "again after it timed out";
    EXPECT_EQ(QToolTip::text(), U("連続流"));
    // Off the plot area, above the chart's title.
    QToolTip::hideText();
    settle();
    rest(QPoint(2, 2));
    EXPECT_FALSE(QToolTip::isVisible()) << "off the plot area";
}

TEST_F(PlotPicture, ThePngIsWhiteToItsEdges) {
    FrmPlot* p = Open(kKnudsenTorr);
    ASSERT_NE(p, nullptr);
    QImage png;
    ASSERT_TRUE(png.loadFromData(p->Picture_bytes(PictureFormat::Png), "PNG"));
    const qreal ratio = p->Chart_view->devicePixelRatioF();
    EXPECT_EQ(png.size(), p->Chart_view->viewport()->size() * ratio);
    // The chart's own pixels, without the frame that shows the keyboard focus or the ring of
    // the keyboard cursor.
    const QByteArray unfocused = p->Picture_bytes(PictureFormat::Png);
    p->Chart_view->setFocus();
    QTest::keyClick(p->Chart_view, Qt::Key_Right);
    QCoreApplication::processEvents();
    EXPECT_EQ(p->Picture_bytes(PictureFormat::Png), unfocused);
    ASSERT_TRUE(png.loadFromData(p->Picture_bytes(PictureFormat::Png), "PNG"));
    // No grey margin, no rounded card: every pixel of the outermost rows and columns is white.
    for (int x = 0; x < png.width(); ++x) {
        for (int y : {0, png.height() - 1})
            ASSERT_EQ(png.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
    }
    for (int y = 0; y < png.height(); ++y) {
        for (int x : {0, png.width() - 1})
            ASSERT_EQ(png.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
    }
}

#ifndef _WIN32
// Every caption, the title, the band labels and the marks' values are each one text element
// (text a drawing program can edit), in a family list that falls back past the IPA fonts; the
// default 121 points with every curve on stay a small file.
TEST_F(PlotPicture, TheSvgKeepsEachLineOfTextWhole) {
    FrmPlot* p = Open(kKnudsenTorr);
    ASSERT_NE(p, nullptr);
    p->Chk_curve[0]->click();
    p->Chk_curve[1]->click();
    QCoreApplication::processEvents();
    const QByteArray svg = p->Picture_bytes(PictureFormat::Svg);
    const QStringList texts = Texts(svg);
    QStringList whole = {U("圧力 (Torr)"),      U("平均自由行程 (m)"),       U("クヌーセン数"),
                         U("平均自由時間 (s)"), U("衝突周波数 (1/s)"),       U("平均自由行程"),
                         U("計算条件"),         U("希薄気体モデルの適用外"), p->Title_text()};
    for (const QGraphicsSimpleTextItem* label : p->Drawing().Band_labels()) {
        if (label->isVisible()) whole << label->text();
    }
    for (const RegimeBoundary& b : p->Boundaries()) {
        whole << QString::fromStdString(Format_result(static_cast<float>(b.pressure))) + U(" Torr");
    }
    for (const QString& t : whole) EXPECT_TRUE(texts.contains(t)) << t.toStdString();
    for (const QString& family : Font_families(svg)) {
        EXPECT_TRUE(family.startsWith(QStringLiteral("IPAPGothic"))) << family.toStdString();
        EXPECT_TRUE(family.endsWith(QStringLiteral("sans-serif"))) << family.toStdString();
    }
    EXPECT_LT(svg.size(), 200 * 1024);
    // Lines are drawn as lines, not as the pixels the window keeps of them.
    EXPECT_FALSE(svg.contains("<image"));
}
#else
// Without an SVG writer a picture named .svg is refused in the window's words, by the window
// and by velmora-calc alike, and nothing is written.
TEST_F(PlotPicture, AnSvgNameIsRefusedWhereTheBuildHasNoSvg) {
    FrmPlot* p = Open(kKnudsenTorr);
    ASSERT_NE(p, nullptr);
    for (const char* name : {"plot.svg", "PLOT.SVG"}) {
        EXPECT_EQ(p->Save_picture(Path(U(name))), std::optional<QString>(U(kNoSvg)));
        EXPECT_FALSE(QFile::exists(Path(U(name))));
    }
    QProcess calc;
    calc.start(QStringLiteral(VELMORA_CALC),
               {"--db", Path("gasprop.csv"), "--plot", Path("calc.svg"), "1", "300"});
    ASSERT_TRUE(calc.waitForFinished(60000));
    // A name the command line refuses before anything is computed.
    EXPECT_EQ(calc.exitCode(), 2);
    EXPECT_EQ(QString::fromUtf8(calc.readAllStandardError()),
              U("velmora-calc: --plot ") + Path("calc.svg") + U(": ") + U(kNoSvg) +
                  U("; see velmora-calc --help\n"));
    EXPECT_FALSE(QFile::exists(Path("calc.svg")));
}
#endif

// The same conditions and range on the command line write the window's own bytes, PNG and SVG.
TEST_F(PlotPicture, VelmoraCalcWritesThePictureTheWindowSaves) {
    FrmPlot* p = Open(kKnudsenTorr);
    ASSERT_NE(p, nullptr);
    p->resize(p->Default_size());  // as velmora-calc draws it, whatever the screen's size
    QCoreApplication::processEvents();
    const struct {
        const char* file;
        QStringList range;  // none: the default range
    } cases[] = {
#ifndef _WIN32
        {"default.svg", {}},
#endif
        {"default.png", {}},
#ifndef _WIN32
        {"typed.svg", {"--sweep", "1e-3:1e3:61"}},
#endif
        {"typed.png", {"--sweep", "1e-3:1e3:61"}}};
    for (const auto& c : cases) {
        if (!c.range.isEmpty()) Draw(*p, "1e-3", "1e3", "61");
        const QString window = Path(QStringLiteral("window-") + c.file);
        ASSERT_FALSE(p->Save_picture(window).has_value());
        QProcess calc;
        QStringList args = {"--db",   Path("gasprop.csv"), "--unit-pressure",
                            "Torr",   "--knudsen",         "0.01",
                            "--plot", Path(c.file)};
        calc.start(QStringLiteral(VELMORA_CALC), args + c.range + QStringList{"1", "300"});
        ASSERT_TRUE(calc.waitForFinished(60000));
        EXPECT_EQ(calc.exitCode(), 0) << calc.readAllStandardError().toStdString();
        EXPECT_TRUE(calc.readAllStandardOutput().isEmpty());
        EXPECT_EQ(Read_file(c.file), Read_file(QStringLiteral("window-") + c.file)) << c.file;
    }
    // A refused condition writes nothing and says why, as the other commands do.
    QProcess calc;
    calc.start(QStringLiteral(VELMORA_CALC),
               {"--db", Path("gasprop.csv"), "--plot", Path("refused.png"), "abc", "300"});
    ASSERT_TRUE(calc.waitForFinished(60000));
    EXPECT_EQ(calc.exitCode(), 1);
    EXPECT_TRUE(calc.readAllStandardError().startsWith("velmora-calc: "));
    EXPECT_FALSE(QFile::exists(Path("refused.png")));
}

// A program folder without the picture module says so in the window's words and writes nothing.
TEST_F(PlotPicture, VelmoraCalcWithoutThePictureModuleSaysSo) {
    ASSERT_NE(Open(kKnudsenTorr), nullptr);  // the program folder with its gasprop.csv
    const QString alone = Path(QStringLiteral("velmora-calc"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMORA_CALC), alone));
    QProcess calc;
    calc.start(alone, {"--db", Path("gasprop.csv"), "--plot", Path("a.png"), "1", "300"});
    ASSERT_TRUE(calc.waitForFinished(60000));
    EXPECT_EQ(calc.exitCode(), 1);
    EXPECT_TRUE(calc.readAllStandardOutput().isEmpty());
    const QString said = QString::fromUtf8(calc.readAllStandardError());
    EXPECT_TRUE(
        said.startsWith(U("velmora-calc: エラー: グラフを表示できません。部品 ") +
                        QDir::toNativeSeparators(Path(QString::fromLatin1(kPlotPictureModule))) +
                        U(" を読み込めませんでした。 (")))
        << said.toStdString();
    EXPECT_FALSE(QFile::exists(Path("a.png")));
}

}  // namespace
}  // namespace velmora::test
