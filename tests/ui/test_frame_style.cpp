// The frames' style: a group box whose frame picture was loaded once looks exactly as the
// application's style draws it, on the first paint and on every later one, with or without a
// title or a check mark, at every scale factor the window tests run at.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>

#include "ui/forms.h"
#include "ui/frame_style.h"

namespace velmora::test {
namespace {

QImage Drawn(QGroupBox& box) { return box.grab().toImage(); }

struct FrameCase {
    const char* title;
    QSize size;
    bool checkable;
};

TEST(FrameStyle, DrawsTheFramesOfTheApplicationsStyle) {
    const FrameCase cases[] = {{"計算条件", QSize(209, 153), false},
                               {"計算結果", QSize(265, 289), false},
                               {"", QSize(120, 60), false},
                               {"Checkable", QSize(150, 80), true}};
    for (const FrameCase& c : cases) {
        QGroupBox plain(QString::fromUtf8(c.title));
        QGroupBox kept(QString::fromUtf8(c.title));
        kept.setStyle(Frame_style());
        for (QGroupBox* box : {&plain, &kept}) {
            box->setFont(forms::Form_font());
            box->setCheckable(c.checkable);
            box->resize(c.size);
            (new QLineEdit(box))->setGeometry(20, 40, 80, 21);  // a child over the frame's ground
        }
        const QImage expected = Drawn(plain);
        EXPECT_EQ(Drawn(kept), expected) << c.title;
        EXPECT_EQ(Drawn(kept), expected) << c.title << ", drawn again";
    }
}

}  // namespace
}  // namespace velmora::test
