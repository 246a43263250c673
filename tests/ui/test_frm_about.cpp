// The about box: its texts from the version header, its placement, and the ways it closes.
#include <gtest/gtest.h>

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include "tests/ui/dialog_fixture.h"
#include "ui/frm_about.h"
#include "ui/place_dialog.h"
#include "velmora_version.h"

namespace velmora {
namespace {

// Checks the about box's texts, layout, placement and closing against a main window supplied by
// the fixture. Each test builds the dialog over that window and calls Form_Load before looking at
// anything, since that call prepares the dialog. Form_Load may be repeated on the same dialog, and
// then places it again from the main window's current position; the placement test relies on this.
class FrmAboutTest : public testing::Test, public test::DialogFixture {
  protected:
    void SetUp() override { Set_up(); }
};

TEST_F(FrmAboutTest, TextsComeFromTheProgramsTitleAndVersion) {
    FrmAbout d(&main);
    d.Form_Load();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Velmora のバージョン情報"));
    EXPECT_EQ(d.lblTitle->text(), QStringLiteral("Velmora"));
    EXPECT_TRUE(d.lblTitle->font().bold());
    EXPECT_DOUBLE_EQ(d.lblTitle->font().pointSizeF(), 12.0);
    EXPECT_EQ(d.lblVersion->text(), QStringLiteral("Version 2.13"));
    const QStringList lines = d.lblDescription->text().split(QLatin1Char('\n'));
    // Stops the test here if the count is wrong, because the lines are indexed below.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], Legal_notice());
    EXPECT_FALSE(lines[0].isEmpty());
    EXPECT_EQ(lines[1], QStringLiteral("E-mail: ") + QString::fromUtf8(kContactAddress));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(".example.org"))) << lines[1].toStdString();
}

TEST_F(FrmAboutTest, LayoutInTwipsWithTheProgramIcon) {
    // A plain red icon makes its origin provable: a red pixel in the dialog can only have come
    // from the main window's icon. It is set before the dialog is built and loaded.
    QPixmap red(32, 32);
    red.fill(Qt::red);
    main.setWindowIcon(QIcon(red));
    FrmAbout d(&main);
    d.Form_Load();
    // Sizes are given in twips. At 15 twips to the pixel, 5055 by 1815 is 337 by 121 pixels.
    EXPECT_EQ(d.size(), QSize(forms::Px(5055), forms::Px(1815)));
    // Equal minimum and maximum sizes are what keep the user from resizing the dialog.
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    const struct {
        QWidget* w;
        QRect rect;
    } controls[] = {
        {d.picIcon, forms::Twips_rect(240, 240, 480, 480)},
        {d.lblTitle, forms::Twips_rect(1080, 240, 2085, 345)},
        {d.lblVersion, forms::Twips_rect(1080, 600, 2085, 225)},
        {d.lblDescription, forms::Twips_rect(1080, 1080, 3675, 525)},
        {d.cmdOK, forms::Twips_rect(3480, 360, 1305, 345)},
    };
    for (const auto& c : controls)
        EXPECT_EQ(c.w->geometry(), c.rect) << c.w->objectName().toStdString();
    EXPECT_TRUE(d.cmdOK->isDefault());
    EXPECT_EQ(d.picIcon->pixmap().size(), QSize(forms::Px(480), forms::Px(480)));
    EXPECT_EQ(d.picIcon->pixmap().toImage().pixelColor(4, 4), QColor(Qt::red));
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(FrmAboutTest, PlacedOverTheMainWindowAndInsideTheScreen) {
    FrmAbout d(&main);
    d.Form_Load();
    // One pixel of tolerance, because the centre of a rectangle with an even width or height is
    // rounded.
    EXPECT_NEAR(d.frameGeometry().center().x(), main.frameGeometry().center().x(), 1);
    EXPECT_NEAR(d.frameGeometry().center().y(), main.frameGeometry().center().y(), 1);

    // Main window off the top-left and the bottom-right of the screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // This puts the main window's centre about 200 pixels beyond the left and top edges. A dialog
    // centred there would start at negative coordinates, so it must be pushed back to (0, 0).
    main.move(-main.width() / 2 - 200, -main.height() / 2 - 200);
    d.Form_Load();
    EXPECT_EQ(d.pos(), QPoint(0, 0));
    main.move(screen.width() - 50, screen.height() - 50);
    d.Form_Load();
    // QRect::right() is left + width - 1, so 1 is added to get the edge itself; the same holds for
    // bottom().
    EXPECT_EQ(d.frameGeometry().right() + 1, screen.width());
    EXPECT_EQ(d.frameGeometry().bottom() + 1, screen.height());
}

TEST_F(FrmAboutTest, EnterEscAndTheCloseBoxCloseIt) {
    enum class Way { Enter, Esc, CloseBox, Click };
    for (Way way : {Way::Enter, Way::Esc, Way::CloseBox, Way::Click}) {
        // A new dialog for each way of closing, so that no result or hidden state carries over
        // from the one before.
        FrmAbout d(&main);
        d.Form_Load();
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        switch (way) {
            case Way::Enter:
                QTest::keyClick(&d, Qt::Key_Return);
                break;
            case Way::Esc:
                QTest::keyClick(&d, Qt::Key_Escape);
                break;
            case Way::CloseBox:
                d.close();
                break;
            case Way::Click:
                QTest::mouseClick(d.cmdOK, Qt::LeftButton);
                break;
        }
        EXPECT_FALSE(d.isVisible()) << static_cast<int>(way);
        // Esc and the close box also end as Accepted, unlike in the options dialog, where the
        // close box gives Rejected.
        EXPECT_EQ(d.result(), QDialog::Accepted) << static_cast<int>(way);
    }
}

}  // namespace
}  // namespace velmora
