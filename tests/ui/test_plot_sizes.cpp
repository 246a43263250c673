// The plot's picture at a chosen size and resolution, and as PDF: the pixels and the
// resolution a PNG says, a PDF page of vector drawing with its fonts inside, the format a
// file's name asks for, and the window as it was after a picture at another size.
#include <QAbstractAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGuiApplication>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QtEndian>
#include <cmath>
#include <functional>

#include "plot/curve_item.h"
#include "plot/frm_plot.h"
#include "plot/grid_picture.h"
#include "plot/picture_size_choice.h"
#include "plot/plot_chart.h"
#include "plot/plot_contract.h"
#include "tests/ui/plot_fixture.h"

namespace velmora::test {
namespace {

// The pHYs chunk of a PNG read from the bytes themselves: pixels per metre in x and y, and
// whether the unit is the metre; nullopt when the file has none.
struct Phys {
    quint32 x = 0, y = 0;
    bool metre = false;
};
std::optional<Phys> Png_phys(const QByteArray& png) {
    qsizetype at = 8;  // past the signature
    while (at + 12 <= png.size()) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        const QByteArray type = png.mid(at + 4, 4);
        if (type == "pHYs" && length == 9) {
            const char* d = png.constData() + at + 8;
            return Phys{qFromBigEndian<quint32>(d), qFromBigEndian<quint32>(d + 4), d[8] == 1};
        }
        at += 12 + static_cast<qsizetype>(length);
    }
    return std::nullopt;
}

class PlotSizes : public Plot {
  protected:
    FrmPlot* Open_knudsen() { return Plot::Open(Start_calculated(kKnudsenTorr)); }

    // The chart's pixels once the layouts and repaints asked for are done.
    static QImage Shown(FrmPlot* p) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        return p->Chart_view->grab().toImage();
    }
    // What moves or makes lines and points, one after the other from the window as opened:
    // another range, fewer points over it, a smaller window (whose axes are labelled every
    // other decade) and its own size again, a further curve with its axis, the default range.
    struct Change {
        const char* what;
        std::function<void()> change;
    };
    std::vector<Change> Changes(FrmPlot* p) {
        return {
            {"as opened", [] {}},
            {"another range", [this, p] { Type_range(*p, "1e-3", "1e3", "1000"); }},
            {"fewer points over it", [this, p] { Type_range(*p, "1e-3", "1e3", "7"); }},
            {"a smaller window", [p] { p->resize(p->minimumSizeHint()); }},
            {"its own size again", [p] { p->resize(p->Default_size()); }},
            {"the mean free time's curve and axis", [p] { p->Chk_curve[0]->click(); }},
            {"the default range", [p] { p->Cmd_default_range_Click(); }},
        };
    }
};

TEST(PictureFormat, TheSuffixNamesTheFormatInAnyCase) {
    const struct {
        const char* path;
        std::optional<PictureFormat> format;
    } cases[] = {
        {"a.png", PictureFormat::Png}, {"dir.x/A.PNG", PictureFormat::Png},
        {"a.pdf", PictureFormat::Pdf}, {"a.Pdf", PictureFormat::Pdf},
#ifdef _WIN32
        {"a.svg", std::nullopt},  // the Windows build has no SVG writer
#else
        {"a.svg", PictureFormat::Svg},
#endif
        {"a.jpg", std::nullopt},       {"a", std::nullopt},
        {".png", std::nullopt},        {"a.png.bak", std::nullopt},
        {"apng", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Picture_format(c.path), c.format) << c.path;
}

TEST(PictureSize, OnlyASizeThatHoldsTheChartIsTaken) {
    const struct {
        PictureSize size;
        bool taken;
    } cases[] = {
        {{1600, 1000, 96}, true},          {{200, 200, 96}, true},
        {{10000, 10000, 96}, true},        {{199, 600, 96}, false},
        {{600, 10001, 96}, false},         {{3200, 2000, 192}, true},
        {{600, 400, 300}, false},          {{1890, 1181, 300}, true},
        {{800, 600, 20}, false},           {{800, 600, 1300}, false},
        {{800, 600, std::nan("")}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(!Check_picture_size(c.size).has_value(), c.taken)
            << c.size.width << "x" << c.size.height << " at " << c.size.dpi;
    }
}

// Each picture has the pixels asked for, says its resolution, is white to its edges and
// shows the curve; at twice the resolution it is the same layout at twice the pixels.
TEST_F(PlotSizes, APngHasTheChosenPixelsAndSaysItsResolution) {
    FrmPlot* p = Open_knudsen();
    ASSERT_NE(p, nullptr);
    const QColor curve(20, 40, 140);
    const struct {
        PictureSize size;
        quint32 per_metre;  // dpi / 0.0254, rounded
    } cases[] = {{{800, 500, 96}, 3780}, {{1600, 1000, 192}, 7559}, {{1890, 1181, 300}, 11811}};
    std::vector<QImage> images;
    for (const auto& c : cases) {
        const QByteArray bytes = p->Picture_bytes(PictureFormat::Png, c.size);
        const auto phys = Png_phys(bytes);
        ASSERT_TRUE(phys.has_value());
        EXPECT_TRUE(phys->metre);
        EXPECT_EQ(phys->x, c.per_metre);
        EXPECT_EQ(phys->y, c.per_metre);
        QImage image;
        ASSERT_TRUE(image.loadFromData(bytes, "PNG"));
        EXPECT_EQ(image.size(), QSize(c.size.width, c.size.height));
        EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
        EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), QColor(Qt::white));
        int inked = 0;  // pixels of the mean free path's own colour
        for (int y = 0; y < image.height(); y += 2) {
            for (int x = 0; x < image.width(); x += 2) inked += image.pixelColor(x, y) == curve;
        }
        EXPECT_GT(inked, 20) << c.size.width;
        images.push_back(image);
    }
    // The 192 dpi picture scaled down to 800x500 is the 96 dpi one, but for the edges of
    // anti-aliased strokes and glyphs.
    const QImage half = images[1].scaled(800, 500, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int far = 0;
    for (int y = 0; y < 500; ++y) {
        for (int x = 0; x < 800; ++x) {
            const QColor a = half.pixelColor(x, y), b = images[0].pixelColor(x, y);
            far += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                       std::abs(a.blue() - b.blue()) >
                   200;
        }
    }
    EXPECT_LT(far, 800 * 500 / 50) << "the layout differs with the resolution";
}

// The picture of the window's own size says the screen's resolution, 96 dpi at scale factor
// 1 and 192 at 2 (where its pixels are twice the chart's size).
TEST_F(PlotSizes, TheWindowsOwnPictureSaysTheScreensResolution) {
    FrmPlot* p = Open_knudsen();
    ASSERT_NE(p, nullptr);
    const QByteArray bytes = p->Picture_bytes(PictureFormat::Png);
    const auto phys = Png_phys(bytes);
    ASSERT_TRUE(phys.has_value());
    const double ratio = p->Chart_view->devicePixelRatioF();
    EXPECT_EQ(phys->x, static_cast<quint32>(std::lround(96 * ratio / 0.0254)));
    EXPECT_EQ(phys->y, phys->x);
}

// A PDF page the picture's size in points, drawn as vectors, with its fonts embedded and the
// conditions as its title; the window's plot area is as it was after a picture of another size.
TEST_F(PlotSizes, APdfIsAVectorPageWithItsFontsInside) {
    FrmPlot* p = Open_knudsen();
    ASSERT_NE(p, nullptr);
    const QRectF area = p->Chart_view->chart()->plotArea();
    const QByteArray pdf = p->Picture_bytes(PictureFormat::Pdf, PictureSize{1200, 800, 96});
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    const auto m = box.match(QString::fromLatin1(pdf));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_NEAR(m.captured(1).toDouble(), 900.0, 0.5);  // 1200 px at 96 dpi, in points
    EXPECT_NEAR(m.captured(2).toDouble(), 600.0, 0.5);
    EXPECT_TRUE(pdf.contains("/FontFile2")) << "a TrueType font embedded";
    EXPECT_FALSE(pdf.contains("/Subtype /Image")) << "drawn as vectors, not as pixels";
    EXPECT_EQ(p->Chart_view->chart()->plotArea(), area);
    // Without a size, the page is the chart's own.
    const QByteArray own = p->Picture_bytes(PictureFormat::Pdf);
    const auto n = box.match(QString::fromLatin1(own));
    ASSERT_TRUE(n.hasMatch());
    EXPECT_NEAR(n.captured(1).toDouble(), p->Chart_view->chart()->size().width() * 0.75, 0.5);
}

// A name of no format, or a size out of bounds, writes nothing.
TEST_F(PlotSizes, ANameOfNoFormatOrASizeOutOfBoundsWritesNothing) {
    FrmPlot* p = Open_knudsen();
    ASSERT_NE(p, nullptr);
    const struct {
        const char* name;
        std::optional<PictureSize> size;
        bool written;
    } cases[] = {{"a.jpg", std::nullopt, false},
                 {"b", std::nullopt, false},
                 {"c.png", PictureSize{100, 100, 96}, false},
                 {"d.PDF", PictureSize{640, 400, 96}, true},
                 {"e.png", PictureSize{640, 400, 96}, true}};
    for (const auto& c : cases) {
        const auto failure = p->Save_picture(Path(QString::fromLatin1(c.name)), c.size);
        EXPECT_EQ(!failure.has_value(), c.written) << c.name;
        EXPECT_EQ(QFile::exists(Path(QString::fromLatin1(c.name))), c.written) << c.name;
    }
}

// The picture's Save dialog carries the size choice: the window's own size first, presets in
// pixels or centimetres, a size of one's own; the file has the size chosen and says its dpi.
TEST_F(PlotSizes, TheSaveDialogsSizeChoiceDecidesThePicture) {
    FrmPlot* p = Open_knudsen();
    ASSERT_NE(p, nullptr);
    const struct {
        const char* name;
        int preset;  // -1: a size of one's own, typed
        int unit;    // of the typed size: 0 pixels, 1 cm
        double width, height;
        int dpi;
        QSize pixels;
    } cases[] = {
        {"own.png", PictureSizeChoice::kScreen, 0, 0, 0, 0, QSize()},
        {"slide.png", 2, 0, 0, 0, 0, QSize(1920, 1080)},
        {"paper.png", 3, 0, 0, 0, 0, QSize(1890, 1181)},  // 16 x 10 cm at 300 dpi
        {"typed.png", -1, 0, 1000, 700, 144, QSize(1000, 700)},
        {"cm.png", -1, 1, 8.0, 6.0, 600, QSize(1890, 1417)},
    };
    for (const auto& c : cases) {
        forms::Platform().save_dialog = [&](QWidget*, const forms::SaveRequest& request) {
            auto* choice = qobject_cast<PictureSizeChoice*>(request.extra);
            EXPECT_NE(choice, nullptr);
            if (choice == nullptr) return std::optional<QString>();
            if (c.preset >= 0) {
                choice->Cmb_size->setCurrentIndex(c.preset);
                emit choice->Cmb_size->activated(c.preset);
            } else {
                choice->Cmb_unit->setCurrentIndex(c.unit);
                emit choice->Cmb_unit->activated(c.unit);
                choice->Txt_dpi->setValue(c.dpi);
                choice->Txt_width->setValue(c.width);
                choice->Txt_height->setValue(c.height);
                EXPECT_EQ(choice->Cmb_size->currentIndex(), PictureSizeChoice::kOwn);
            }
            return std::optional<QString>(Path(QString::fromLatin1(c.name)));
        };
        QTest::mouseClick(p->Cmd_save_picture, Qt::LeftButton);
        const QByteArray bytes = Read_file(QString::fromLatin1(c.name));
        QImage image;
        ASSERT_TRUE(image.loadFromData(bytes, "PNG")) << c.name;
        const qreal ratio = p->Chart_view->devicePixelRatioF();
        const QSize expected =
            c.pixels.isValid() ? c.pixels : p->Chart_view->viewport()->size() * ratio;
        EXPECT_EQ(image.size(), expected) << c.name;
        const double dpi = c.preset == PictureSizeChoice::kScreen ? 96 * ratio
                           : c.preset == 2                        ? 192
                           : c.preset == 3                        ? 300
                                                                  : c.dpi;
        EXPECT_EQ(Png_phys(bytes)->x, static_cast<quint32>(std::lround(dpi / 0.0254))) << c.name;
    }
    // The window's own picture is the very bytes of the window's export.
    EXPECT_EQ(Read_file("own.png"), p->Picture_bytes(PictureFormat::Png));
}

// 画像をコピー and Ctrl+C on the focused chart put the window's own picture on the clipboard
// as an image.
TEST_F(PlotSizes, CopyPutsThePictureOnTheClipboard) {
    FrmPlot* p = Open_knudsen();
    ASSERT_NE(p, nullptr);
    QImage own;
    ASSERT_TRUE(own.loadFromData(p->Picture_bytes(PictureFormat::Png), "PNG"));
    for (const bool by_key : {false, true}) {
        QGuiApplication::clipboard()->clear();
        ASSERT_TRUE(QGuiApplication::clipboard()->image().isNull());
        if (by_key) {
            p->Chart_view->setFocus();
            QTest::keyClick(p->Chart_view, Qt::Key_C, Qt::ControlModifier);
        } else {
            QTest::mouseClick(p->Cmd_copy_picture, Qt::LeftButton);
        }
        const QImage copied = QGuiApplication::clipboard()->image();
        EXPECT_EQ(copied.size(), own.size()) << by_key;
        EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
                  own.convertToFormat(QImage::Format_RGB32))
            << by_key;
    }
}

// The window opens within the screen it opens on where its controls fit there, at most at
// its default size; made as small as its controls, the chart scales and every control stays
// whole inside the window.
TEST_F(PlotSizes, TheWindowFitsItsScreenAndCanBeMadeSmallerThanItsDefault) {
    FrmPlot* p = Plot::Open(Start_calculated(kKnudsenTorr), true);
    ASSERT_NE(p, nullptr);
    const QRect room = p->screen()->availableGeometry();
    const QSize least = p->minimumSizeHint();
    const QSize most = p->Default_size();
    EXPECT_LT(least.width(), most.width());
    EXPECT_LT(least.height(), most.height());
    EXPECT_LE(p->width(), most.width());
    EXPECT_LE(p->height(), most.height());
    if (least.width() <= room.width() && least.height() <= room.height()) {
        EXPECT_TRUE(room.contains(p->geometry())) << room.width() << "x" << room.height();
    } else {
        EXPECT_EQ(p->width(), std::max(least.width(), std::min(most.width(), room.width())))
            << "a screen smaller than the controls";
    }
    p->resize(least);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    EXPECT_EQ(p->width(), least.width());
    EXPECT_GE(p->Chart_view->width(), 320);
    EXPECT_GE(p->Chart_view->height(), 200);
    for (QWidget* w : p->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible()) continue;
        EXPECT_TRUE(p->rect().contains(w->geometry())) << w->objectName().toStdString();
        EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->objectName().toStdString();
    }
    // The chart's texts follow its size: the title stays centred over the narrower chart.
    const QRectF title = p->Drawing().Title()->sceneBoundingRect();
    EXPECT_LT(title.right(), p->Chart_view->chart()->size().width());
}

// On a screen at scale factor 1 the window's grid, tick and axis lines are cosmetic (their
// bounds are their ends, not a stroke), which draws the pixels of the theme's one-pixel pens;
// elsewhere, and in every picture, the lines keep the theme's pens.
TEST_F(PlotSizes, TheWindowsLinesAreCosmeticOnlyWhereTheyDrawTheSamePixels) {
    FrmPlot* p = Open_knudsen();
    ASSERT_NE(p, nullptr);
    const bool cosmetic = p->Chart_view->devicePixelRatioF() == 1.0;
    std::vector<QAbstractAxis*> axes;
    for (QAbstractAxis* a : p->Chart_view->chart()->axes()) axes.push_back(a);
    ASSERT_EQ(axes.size(), 5u);
    auto widths = [&] {
        std::vector<double> w;
        for (QAbstractAxis* a : axes) {
            w.push_back(a->gridLinePen().widthF());
            w.push_back(a->minorGridLinePen().widthF());
            w.push_back(a->linePen().widthF());
        }
        return w;
    };
    for (const double w : widths()) EXPECT_EQ(w, cosmetic ? 0.0 : 1.0);
    // While a picture is drawn the theme's pens are back, in every format the build writes; the
    // window has its own again after.
    std::vector<double> in_picture;
    QObject::connect(p->Chart_view->chart()->axes().front(), &QAbstractAxis::gridLinePenChanged, p,
                     [&](const QPen& pen) { in_picture.push_back(pen.widthF()); });
    const struct {
        PictureFormat format;
        std::optional<PictureSize> size;
        const char* what;
    } pictures[] = {
        {PictureFormat::Png, std::nullopt, "the window's PNG"},
        {PictureFormat::Png, PictureSize{800, 500, 96}, "a PNG of a chosen size"},
        {PictureFormat::Pdf, std::nullopt, "a PDF"},
#ifndef _WIN32
        {PictureFormat::Svg, std::nullopt, "an SVG"},  // the Windows build has no SVG writer
#endif
    };
    for (const auto& c : pictures) {
        in_picture.clear();
        EXPECT_FALSE(p->Picture_bytes(c.format, c.size).isEmpty()) << c.what;
        if (cosmetic) {
            EXPECT_EQ(in_picture, std::vector<double>({1.0, 0.0})) << c.what;
        } else {
            EXPECT_TRUE(in_picture.empty()) << c.what;
        }
        for (const double w : widths()) EXPECT_EQ(w, cosmetic ? 0.0 : 1.0) << c.what;
    }
}

// At scale factor 1 the window paints the plot area's background and grid as one picture: the
// same pixels as the chart's own items, after every change that moves or makes lines.
TEST_F(PlotSizes, TheGridPictureHoldsThePixelsOfTheChartsOwnItems) {
    FrmPlot* p = Open_knudsen();
    ASSERT_NE(p, nullptr);
    if (p->Chart_view->devicePixelRatioF() != 1.0) GTEST_SKIP() << "the picture is made at 1x";
    GridPicture* grid = nullptr;
    for (QGraphicsItem* item : p->Chart_view->scene()->items()) {
        if (item->type() == GridPicture::Type) grid = static_cast<GridPicture*>(item);
    }
    ASSERT_NE(grid, nullptr);
    for (const Change& s : Changes(p)) {
        s.change();
        const QImage picture = Shown(p);
        EXPECT_TRUE(grid->On()) << s.what;
        grid->Set_on(false);
        const QImage items = Shown(p);
        grid->Set_on(true);
        EXPECT_TRUE(picture == items) << s.what;
        EXPECT_TRUE(Shown(p) == picture) << s.what;
    }
}

// A curve follows its axes by itself: a range, a base or a direction set on an axis, its points
// left as they were, places them anew where the series on the same axes places the same points.
TEST(Curve, FollowsWhatIsSetOnItsAxes) {
    QGraphicsScene scene;
    auto* chart = new QChart;  // the scene's
    scene.addItem(chart);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->hide();
    chart->resize(600, 400);
    chart->setPlotArea(QRectF(70.5, 20.25, 500, 340));  // fixed, so that only the axes move
    auto* x = new QLogValueAxis;
    auto* y = new QLogValueAxis;
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    x->setRange(1e-3, 1e3);
    y->setRange(1e-6, 1e2);
    auto add = [&](QLineSeries* s) {
        chart->addSeries(s);
        s->attachAxis(x);
        s->attachAxis(y);
    };
    const QPen pen(QColor(20, 40, 140), 2.5);
    auto* placer = new QLineSeries;
    const QList<QGraphicsItem*> before = chart->childItems();
    add(placer);
    qreal z = 0;
    for (QGraphicsItem* item : chart->childItems()) {
        if (!before.contains(item)) z = item->zValue();
    }
    auto* curve = new CurveItem(chart, placer, z, pen);
    auto* series = new QLineSeries;
    series->setPen(pen);
    add(series);
    std::vector<double> p, v;
    for (int i = 0; i < 50; ++i) {
        p.push_back(std::pow(10.0, -3.0 + 6.0 * i / 49));
        v.push_back(1e-4 / p.back() + 1e-5 * i);
    }
    curve->Set_points(p, v);
    auto picture = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        QImage image(600, 400, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, QRectF(0, 0, 600, 400), QRectF(0, 0, 600, 400));
        return image;
    };
    const struct {
        const char* what;
        std::function<void()> change;
    } states[] = {
        {"as made", [] {}},
        {"a narrower pressure range", [&] { x->setRange(1e-2, 1e2); }},
        {"a base of 100", [&] { x->setBase(100); }},
        {"a wider range of values", [&] { y->setRange(1e-8, 1e4); }},
        {"the pressure axis reversed", [&] { x->setReverse(true); }},
    };
    for (const auto& s : states) {
        s.change();
        const QImage by_curve = picture();
        curve->setVisible(false);
        const QImage neither = picture();
        series->replace({curve->Points().begin(), curve->Points().end()});
        const QImage by_series = picture();
        series->clear();
        curve->setVisible(true);
        EXPECT_TRUE(by_curve == by_series) << s.what;
        EXPECT_FALSE(by_curve == neither) << s.what << ": no curve drawn";
    }
}

// Each curve is drawn by an item of its own, without the outline a series keeps for hit tests:
// the same pixels as a line series of the chart holding its points, in its place among the
// chart's items, after every change that moves a point.
TEST_F(PlotSizes, EachCurveDrawsThePixelsOfASeriesHoldingItsPoints) {
    FrmPlot* p = Open_knudsen();
    ASSERT_NE(p, nullptr);
    QChart* chart = p->Chart_view->chart();
    std::vector<CurveItem*> curves;
    for (QGraphicsItem* item : chart->childItems()) {
        if (item->type() == CurveItem::Type) curves.push_back(static_cast<CurveItem*>(item));
    }
    ASSERT_EQ(curves.size(), 3u);  // the mean free path, the mean free time, the frequency
    // Beside each curve, just under it, a series of the chart on the same axes, unnamed and out
    // of the legend, so that the chart is laid out as before.
    std::vector<QLineSeries*> series;
    for (CurveItem* curve : curves) {
        const QList<QGraphicsItem*> before = chart->childItems();
        auto* s = new QLineSeries;
        s->setPen(static_cast<QLineSeries*>(curve->Placed_by())->pen());
        chart->addSeries(s);
        for (QAbstractAxis* axis : curve->Placed_by()->attachedAxes()) s->attachAxis(axis);
        for (QLegendMarker* m : chart->legend()->markers(s)) m->setVisible(false);
        for (QGraphicsItem* item : chart->childItems()) {
            if (!before.contains(item)) item->stackBefore(curve);
        }
        series.push_back(s);
    }
    for (const Change& s : Changes(p)) {
        s.change();
        const QImage by_curves = Shown(p);
        // A series shown or hidden shows its legend entry again: it is emptied instead.
        for (size_t i = 0; i < curves.size(); ++i) {
            const std::vector<QPointF>& points = curves[i]->Points();
            if (curves[i]->isVisible()) series[i]->replace({points.begin(), points.end()});
            curves[i]->setVisible(false);
        }
        const QImage by_series = Shown(p);
        for (size_t i = 0; i < curves.size(); ++i) {
            curves[i]->setVisible(series[i]->count() > 0);
            series[i]->clear();
        }
        EXPECT_TRUE(by_curves == by_series) << s.what;
        EXPECT_TRUE(Shown(p) == by_curves) << s.what;
    }
}

// The Save dialogs suggest the gas and the conditions with their units for a name.
TEST_F(PlotSizes, TheSuggestedNameHoldsTheGasAndTheConditions) {
    FrmPlot* p = Plot::Open(Start_calculated("[QTR]\r\nUnitTemperature=1\r\n"));
    ASSERT_NE(p, nullptr);
    QTest::mouseClick(p->Cmd_save_data, Qt::LeftButton);  // cancelled
    EXPECT_EQ(save_requests_.back().initial_path, QString::fromUtf8("N2_300℃.csv"));
}

}  // namespace
}  // namespace velmora::test
