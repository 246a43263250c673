// The main window on a screen: a saved position on a screen that is not there now (another
// set of monitors, one unplugged, a hand-edited file) starts the window on the primary screen,
// a position on any screen is kept, and the settings file is not rewritten for it.
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include "tests/ui/ui_fixture.h"
#include "ui/screen_place.h"

namespace velmora::test {
namespace {

// Two monitors side by side, the second left of the primary one and lower.
TEST(OnAScreen, AWindowOnNoScreenGoesToThePrimaryOne) {
    const QRect primary(0, 0, 1920, 1040), left(-1280, 200, 1280, 984);
    const QList<QRect> screens = {primary, left};
    const QSize size(520, 390);
    const struct {
        QPoint at;
        QPoint placed;
    } cases[] = {
        {{100, 80}, {100, 80}},        // on the primary screen
        {{-1000, 400}, {-1000, 400}},  // on the left one
        {{1860, 80}, {1860, 80}},      // 60 pixels of it still on the primary screen
        {{1880, 80}, {700, 325}},      // 40 pixels: not enough to take hold of
        {{-1000, 100}, {-1000, 100}},  // above the left screen, still half on it
        {{-1000, -400}, {700, 325}},   // above the left one, beside the primary one
        {{5000, 5000}, {700, 325}},    // a screen far off that is gone
        {{-30000, 0}, {700, 325}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(On_a_screen(QRect(c.at, size), screens, primary), c.placed)
            << c.at.x() << "," << c.at.y();
    }
    // A window larger than the primary screen starts at its top left.
    EXPECT_EQ(On_a_screen(QRect(QPoint(9000, 0), QSize(2500, 1200)), screens, primary),
              QPoint(0, 0));
}

class ScreenPlace : public UiTest {};

TEST_F(ScreenPlace, ASavedPositionOnNoScreenStartsTheWindowOnThePrimaryScreen) {
    const QRect primary = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char* left;
        const char* top;
        bool kept;
    } cases[] = {{"1500", "1200", true},
                 {"150000", "1200", false},
                 {"-150000", "-150000", false},
                 {"1500", "9000000", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << ", " << c.top);
        Write_db();
        const std::string ini = std::string("[QTR]\r\nWindowLeft=") + c.left +
                                "\r\nWindowTop=" + c.top + "\r\nDefaultGas=1\r\n";
        Write_ini(ini.c_str());
        FrmMain& w = Start();
        if (c.kept) {
            EXPECT_EQ(w.pos(), QPoint(100, 80));  // 1500 and 1200 twips at 96 dpi
        } else {
            EXPECT_TRUE(primary.contains(w.frameGeometry().topLeft()))
                << w.pos().x() << "," << w.pos().y();
        }
        // Until the window writes its settings, the file holds what it held.
        EXPECT_EQ(Read_file("qtr.ini"), QByteArray::fromStdString(ini));
        w.close();
        window_.reset();
    }
}

}  // namespace
}  // namespace velmora::test
