// Every text of the main window fits its control, at whatever scale factor the test runs
// under (ctest runs it at 1, 1.5 and 2): the layout is in twips and the fonts in points, and
// both must grow together so that no caption, result or gas name is cut.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QtMath>
#include <algorithm>

#include "engine/physics/kinetics.h"
#include "tests/ui/ui_fixture.h"

namespace velmora::test {
namespace {

struct Misfit {
    QString name;
    QString text;
    int needed, has;  // pixels across
};

std::ostream& operator<<(std::ostream& os, const Misfit& m) {
    return os << m.name.toStdString() << " \"" << m.text.toStdString() << "\" needs " << m.needed
              << " px, has " << m.has;
}

// A caption drawn from `left` in a control: its ink must end inside the control, and the font
// must fit its height.
void Check_caption(QWidget* w, const QString& text, int left, std::vector<Misfit>& out) {
    const QFontMetrics fm(w->font());
    const int right = left + fm.tightBoundingRect(text).right() + 1;
    if (right > w->width()) out.push_back({w->objectName(), text, right, w->width()});
    if (fm.height() > w->height()) out.push_back({w->objectName(), text, fm.height(), w->height()});
}

void Check_label(QLabel* label, const QString& text, std::vector<Misfit>& out) {
    Check_caption(label, text, label->contentsRect().left() + label->margin(), out);
}

void Check_box_caption(QAbstractButton* b, const QString& text, std::vector<Misfit>& out) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = text;
    const QStyle::SubElement contents =
        qobject_cast<QCheckBox*>(b) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
    Check_caption(b, text, b->style()->subElementRect(contents, &opt, b).left(), out);
}

// A line edit scrolls a text that does not fit and cuts its first characters; drawn beside a
// box wide enough for it, the text must look the same inside the frame.
void Check_box(QLineEdit* box, const QString& text, std::vector<Misfit>& out) {
    const QString shown = box->text();
    box->setText(text);
    QLineEdit wide;
    wide.setFont(box->font());
    wide.setPalette(box->palette());
    wide.setTextMargins(box->textMargins());
    wide.setReadOnly(box->isReadOnly());
    wide.resize(box->width() * 3, box->height());
    wide.setText(text);
    const QImage here = box->grab().toImage();
    const QImage there = wide.grab().toImage();
    box->setText(shown);
    const int ring = 2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    const int right = qRound((box->width() - ring) * here.devicePixelRatio());
    const int bottom = qRound((box->height() - ring) * here.devicePixelRatio());
    const int edge = qRound(ring * here.devicePixelRatio());
    for (int y = edge; y < bottom; ++y) {
        for (int x = edge; x < right; ++x) {
            if (here.pixel(x, y) != there.pixel(x, y)) {
                out.push_back({box->objectName(), text,
                               QFontMetrics(box->font()).horizontalAdvance(text), box->width()});
                return;
            }
        }
    }
}

// The blank between a box's frame and the ink of `text` in it, left and right, in pixels of
// the screen; negative when the text is cut or scrolled.
struct Blank {
    int left, right;
    double dpr;
};

Blank Blank_beside(QLineEdit* box, const QString& text) {
    const QString shown = box->text();
    box->setText(QString());
    const QImage empty = box->grab().toImage();
    box->setText(text);
    const QImage full = box->grab().toImage();
    box->setText(shown);
    const int mid = empty.height() / 2;
    const QRgb base = empty.pixel(empty.width() / 2, mid);
    int inside_left = 0;
    while (inside_left < empty.width() && empty.pixel(inside_left, mid) != base) ++inside_left;
    int inside_right = empty.width() - 1;
    while (inside_right > 0 && empty.pixel(inside_right, mid) != base) --inside_right;
    int ink_left = empty.width(), ink_right = -1;
    for (int y = 0; y < empty.height(); ++y) {
        for (int x = 0; x < empty.width(); ++x) {
            if (empty.pixel(x, y) == full.pixel(x, y)) continue;
            ink_left = std::min(ink_left, x);
            ink_right = std::max(ink_right, x);
        }
    }
    return {ink_left - inside_left, inside_right - ink_right, empty.devicePixelRatio()};
}

class FitTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // The shipped database: its gas names are what the lists must hold.
        QFile shipped(QStringLiteral(VELMORA_SOURCE_DIR "/data/gasprop.csv"));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        Write_file("gasprop.csv", shipped.readAll());
        Write_ini("[QTR]\r\nCalcKnudsenNumber=1\r\nCalcViscosity=1\r\nCalcDiffusion=1\r\n");
    }

    void Expect_none(const std::vector<Misfit>& misfits) const {
        for (const Misfit& m : misfits) {
            ADD_FAILURE() << m << " at scale factor " << window_->devicePixelRatioF();
        }
    }
};

TEST_F(FitTest, EveryTextOfTheWindowFitsItsControlAfterACalculation) {
    FrmMain& w = Start();
    Calculate_example(w);
    ASSERT_FALSE(Txt_rslt(w, kDif)->text().isEmpty());

    std::vector<Misfit> misfits;
    for (QLabel* label : w.findChildren<QLabel*>()) Check_label(label, label->text(), misfits);
    for (QCheckBox* check : w.findChildren<QCheckBox*>()) {
        Check_box_caption(check, check->text(), misfits);
    }
    for (QPushButton* button : {Cmd_calc(w), Cmd_clear(w)}) {
        const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        const int needed = QFontMetrics(button->font()).horizontalAdvance(button->text());
        if (needed + 2 * frame > button->width()) {
            misfits.push_back({button->objectName(), button->text(), needed, button->width()});
        }
    }
    for (QLineEdit* box : w.findChildren<QLineEdit*>()) Check_box(box, box->text(), misfits);
    for (QGroupBox* frame : w.findChildren<QGroupBox*>()) {
        QStyleOptionGroupBox opt;
        opt.initFrom(frame);
        opt.text = frame->title();
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &opt,
                                                           QStyle::SC_GroupBoxLabel, frame);
        const int needed = QFontMetrics(frame->font()).horizontalAdvance(frame->title());
        if (needed > label.width() || label.right() >= frame->width()) {
            misfits.push_back({frame->objectName(), frame->title(), needed, label.width()});
        }
    }
    Expect_none(misfits);
}

TEST_F(FitTest, EveryTextAControlCanShowFitsIt) {
    FrmMain& w = Start();
    std::vector<Misfit> misfits;
    // Results: the display format with its widest digits and sign.
    const QFontMetrics fm(Txt_rslt(w, kPath)->font());
    const auto wider = [&fm](char a, char b) {
        return fm.horizontalAdvance(QLatin1Char(a)) >= fm.horizontalAdvance(QLatin1Char(b)) ? a : b;
    };
    char digit = '0';
    for (char c = '1'; c <= '9'; ++c) digit = wider(c, digit);
    QString number = QStringLiteral("0.0000E+00");
    number.replace(QLatin1Char('0'), QLatin1Char(digit));
    number.replace(QLatin1Char('+'), QLatin1Char(wider('+', '-')));
    for (QLineEdit* box : Txt_rslts(w)) Check_box(box, number, misfits);
    // The result does not touch the frame: at least a pixel of the screen on either side, a
    // whole pixel of the layout where the scale factor is a whole number.
    for (const QString& result : {number, QStringLiteral("4.6834E+02")}) {
        const Blank blank = Blank_beside(Txt_rslt(w, kPath), result);
        const int pixel = std::max(1, qFloor(blank.dpr));
        EXPECT_GE(blank.left, pixel) << result.toStdString() << " at scale factor " << blank.dpr;
        EXPECT_GE(blank.right, pixel) << result.toStdString() << " at scale factor " << blank.dpr;
    }
    // The flow regimes, the two kinds of diffusion, the units.
    for (auto regime : {FlowRegime::Continuum, FlowRegime::Slip, FlowRegime::Transition,
                        FlowRegime::FreeMolecular}) {
        Check_label(Lbl(w, "Lbl_regime"), QString::fromUtf8(Regime_caption(regime)), misfits);
    }
    Check_box_caption(Chk_rslt(w, kDif), QString::fromUtf8(Diffusion_caption(0, 0)), misfits);
    Check_box_caption(Chk_rslt(w, kDif), QString::fromUtf8(Diffusion_caption(0, 1)), misfits);
    for (const char* unit : {"Pa", "Torr", "atm"})
        Check_label(Lbl(w, "Lbl_unit_prs"), unit, misfits);
    for (const char* unit : {"K", "℃"})
        Check_label(Lbl(w, "Lbl_unit_tmp"), QString::fromUtf8(unit), misfits);
    // Every shipped gas in the closed list beside its arrow, and its molar mass under gas A.
    QComboBox* list = Cmb_gas(w, 0);
    ASSERT_GT(list->count(), 10);
    QStyleOptionComboBox opt;
    opt.initFrom(list);
    opt.editable = false;
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                      QStyle::SC_ComboBoxEditField, list);
    for (int i = 0; i < list->count(); ++i) {
        const QString name = list->itemText(i);
        const int needed = QFontMetrics(list->font()).horizontalAdvance(name);
        if (needed > field.width())
            misfits.push_back({list->objectName(), name, needed, field.width()});
        list->setCurrentIndex(i);
        w.Cmb_gas_Click(0);
        Check_label(Lbl(w, "Lbl_mw"), Lbl(w, "Lbl_mw")->text(), misfits);
    }
    Expect_none(misfits);
}

}  // namespace
}  // namespace velmora::test
