// How the gas lists and the grayed check boxes look, read from the pixels on the screen: the
// lists flat in their box colour with readable names also when locked, the grayed state a
// gray tick.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <cmath>

#include "engine/messages.h"
#include "tests/ui/ui_fixture.h"

namespace velmora::test {
namespace {

// What the screen shows of `w`, in device pixels: on an X server the server's own picture of
// the screen, elsewhere the widget drawn as the screen would show it.
QImage Screenshot(QWidget* w) {
    w->window()->repaint();  // what the last change left to paint is on the screen
    QApplication::processEvents();
    QImage shot;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        QScreen* screen = w->screen();
        const QPoint at = w->mapToGlobal(QPoint(0, 0)) - screen->geometry().topLeft();
        shot = screen->grabWindow(0, at.x(), at.y(), w->width(), w->height()).toImage();
    } else {
        shot = w->grab().toImage();
    }
    return shot.convertToFormat(QImage::Format_RGB32);
}

QRect Device(const QRect& r, qreal dpr) {
    return QRect(qRound(r.left() * dpr), qRound(r.top() * dpr), qRound(r.width() * dpr),
                 qRound(r.height() * dpr));
}

double Luminance(QRgb c) {
    const auto lin = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(qRed(c)) + 0.7152 * lin(qGreen(c)) + 0.0722 * lin(qBlue(c));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int Darkest_channel(QRgb c) { return std::max({qRed(c), qGreen(c), qBlue(c)}); }

struct ListLook {
    QRgb background;  // at the right end of the field, past the name
    bool flat;        // that column is one colour from top to bottom
    QRgb darkest;     // the darkest pixel of the name
};

ListLook Look_of(QComboBox* list) {
    const QImage shot = Screenshot(list);
    const qreal dpr = qreal(shot.width()) / list->width();
    QStyleOptionComboBox opt;
    opt.initFrom(list);
    const QRect field = Device(list->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                             QStyle::SC_ComboBoxEditField, list),
                               dpr)
                            .adjusted(1, 1, -1, -1);
    ListLook look{};
    const int x = field.right();
    look.background = shot.pixel(x, field.center().y());
    look.flat = true;
    for (int y = field.top(); y <= field.bottom(); ++y) {
        if (shot.pixel(x, y) != look.background) look.flat = false;
    }
    look.darkest = look.background;
    for (int y = field.top(); y <= field.bottom(); ++y) {
        for (int xx = field.left(); xx <= field.right(); ++xx) {
            if (Darkest_channel(shot.pixel(xx, y)) < Darkest_channel(look.darkest)) {
                look.darkest = shot.pixel(xx, y);
            }
        }
    }
    return look;
}

class Look : public UiTest {};

TEST_F(Look, GasListsAreFlatWhiteBoxesWhenEnabledAndReadableGrayOnesWhenLocked) {
    Write_db();
    Write_ini("[QTR]\r\nCalcDiffusion=1\r\n");
    FrmMain& w = Start();
    for (QComboBox* list : Cmb_gases(w)) {
        const ListLook look = Look_of(list);
        SCOPED_TRACE(list->objectName().toStdString());
        EXPECT_EQ(QColor(look.background).name(), "#ffffff");
        EXPECT_TRUE(look.flat);
        EXPECT_LE(Darkest_channel(look.darkest), 40);
    }

    Touch_db(5);
    QTest::mouseClick(Cmd_calc(w), Qt::LeftButton);
    Take_message();  // the restart request
    ASSERT_TRUE(w.Db_locked());
    for (QComboBox* list : Cmb_gases(w)) {
        ASSERT_FALSE(list->isEnabled());
        const ListLook look = Look_of(list);
        SCOPED_TRACE(list->objectName().toStdString());
        EXPECT_EQ(QColor(look.background).name(), "#c0c0c0");
        EXPECT_TRUE(look.flat);
        // The name is there, dark gray, and reads against the gray.
        EXPECT_LE(Darkest_channel(look.darkest), 100) << QColor(look.darkest).name().toStdString();
        EXPECT_GE(Contrast(look.darkest, look.background), 3.0);
    }
}

TEST_F(Look, DisabledGasBListIsFlatGrayWithItsNameReadable) {
    Write_db();
    FrmMain& w = Start();  // diffusion off: gas B is disabled, gas A is not
    ASSERT_FALSE(Cmb_gas(w, 1)->isEnabled());
    const ListLook look = Look_of(Cmb_gas(w, 1));
    EXPECT_EQ(QColor(look.background).name(), "#c0c0c0");
    EXPECT_TRUE(look.flat);
    EXPECT_GE(Contrast(look.darkest, look.background), 3.0);
    EXPECT_EQ(QColor(Look_of(Cmb_gas(w, 0)).background).name(), "#ffffff");
}

// The pixels of a check box's mark that stand out from the box's fill, inside its border.
struct Mark {
    QImage ink;  // white where the mark is
    QRgb fill;
    int darkest = 255;  // the darkest channel among the mark's pixels
    int count = 0;
};

Mark Mark_of(QCheckBox* box) {
    const QImage shot = Screenshot(box);
    const qreal dpr = qreal(shot.width()) / box->width();
    QStyleOptionButton opt;
    opt.initFrom(box);
    const QRect indicator =
        Device(box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, box), dpr);
    const int border = qRound(2 * dpr);
    const QRect inner = indicator.adjusted(border, border, -border, -border);
    Mark mark;
    mark.fill = shot.pixel(inner.topLeft());
    mark.ink = QImage(inner.size(), QImage::Format_Mono);
    mark.ink.fill(0);
    for (int y = 0; y < inner.height(); ++y) {
        for (int x = 0; x < inner.width(); ++x) {
            const QRgb c = shot.pixel(inner.left() + x, inner.top() + y);
            if (Luminance(mark.fill) - Luminance(c) > 0.15) {
                mark.ink.setPixel(x, y, 1);
                mark.darkest = std::min(mark.darkest, Darkest_channel(c));
                ++mark.count;
            }
        }
    }
    return mark;
}

TEST_F(Look, GrayedItemsShowAGrayTickInAGrayBox) {
    Write_db();
    Write_ini("[QTR]\r\nCalcKnudsenNumber=1\r\n");
    FrmMain& w = Start();
    const Mark ticked = Mark_of(Chk_rslt(w, kKn));
    ASSERT_GT(ticked.count, 0);
    for (int i = kPath; i < kKn; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(Chk_rslt(w, i)->checkState(), Qt::PartiallyChecked);
        const Mark grayed = Mark_of(Chk_rslt(w, i));
        // The same shape as the tick of a ticked item, not a filled square.
        int both = 0, either = 0;
        for (int y = 0; y < grayed.ink.height(); ++y) {
            for (int x = 0; x < grayed.ink.width(); ++x) {
                const bool g = grayed.ink.pixelIndex(x, y) == 1;
                const bool t = x < ticked.ink.width() && y < ticked.ink.height() &&
                               ticked.ink.pixelIndex(x, y) == 1;
                both += g && t;
                either += g || t;
            }
        }
        EXPECT_GE(double(both) / either, 0.6) << "the grayed mark is not the tick's shape";
        EXPECT_LT(grayed.count, grayed.ink.width() * grayed.ink.height() / 2);
        // Gray, not the black of a ticked item, in a box grayer than a ticked item's.
        EXPECT_GT(grayed.darkest, ticked.darkest + 30);
        EXPECT_LT(Luminance(grayed.fill), Luminance(ticked.fill) - 0.1);
        EXPECT_GE(Contrast(qRgb(grayed.darkest, grayed.darkest, grayed.darkest), grayed.fill), 3.0);
    }
}

TEST_F(Look, AfterAFailedLoadTypingIntoTheWindowShowsNoMessage) {
    Write_ini("[QTR]\r\nCalcKnudsenNumber=1\r\nCalcViscosity=1\r\nCalcDiffusion=1\r\n");
    FrmMain& w = Start();  // no gasprop.csv
    Expect_message(msg::kDbMissingOrInvalid, msg::kTitleRead, MsgIcon::Error);
    for (QWidget* box :
         {static_cast<QWidget*>(Txt_cndt(w, kBoxLength)), static_cast<QWidget*>(Cmb_gas(w, 1))}) {
        EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
        EXPECT_EQ(Rgb(box), "192,192,192") << box->objectName().toStdString();
    }
    for (int i = kKn; i <= kDif; ++i) {
        EXPECT_EQ(Rgb(Txt_rslt(w, i)), "192,192,192") << i;
        EXPECT_EQ(Chk_rslt(w, i)->checkState(), Qt::Checked) << i;
    }
    // As a user would: click into each box, type a number and Enter, then Tab on and type.
    for (QWidget* target : std::initializer_list<QWidget*>{
             Txt_cndt(w, kBoxPressure), Txt_cndt(w, kBoxTemperature), Txt_cndt(w, kBoxLength),
             Cmb_gas(w, 0), Cmb_gas(w, 1), Txt_rslt(w, kKn), Chk_rslt(w, kKn)}) {
        QTest::mouseClick(target, Qt::LeftButton);
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
        QTest::keyClicks(focus, "0.01");
        QTest::keyClick(focus, Qt::Key_Return);
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
        QTest::keyClicks(focus, "1");
    }
    EXPECT_TRUE(No_messages());
    for (QLineEdit* box : Txt_cndts(w)) EXPECT_TRUE(box->text().isEmpty());
}

}  // namespace
}  // namespace velmora::test
