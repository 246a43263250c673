// The placement rule of the dialogs as a table of main-window positions near each screen edge,
// and its use on a real widget.
#include <gtest/gtest.h>

#include <QWidget>

#include "ui/forms.h"
#include "ui/place_dialog.h"

namespace velmora {
namespace {

// Screen 1920 x 1080 pixels at 96 dpi: 28800 x 16200 twips. Main window 7890 x 5940, dialog
// 6105 x 4365 (outer sizes with a frame).
struct PlaceCase {
    const char* what;
    float main_left, main_top;
    float left, top;
};

TEST(PlaceDialog, CentredOnTheMainWindowAndKeptOnTheScreen) {
    const PlaceCase cases[] = {
        {"middle", 9000, 5000, 9000 + 892.5f, 5000 + 787.5f},
        {"too far left", -3000, 5000, 0, 5787.5f},
        {"too high", 9000, -2000, 9892.5f, 0},
        {"too far right", 22000, 5000, 28800 - 6105, 5787.5f},
        {"too low", 9000, 12000, 9892.5f, 16200 - 4365},
        {"top-left corner", -8000, -8000, 0, 0},
        {"bottom-right corner", 30000, 20000, 28800 - 6105, 16200 - 4365},
        {"right edge exactly", 28800 - 6105 - 892.5f, 5000, 28800 - 6105, 5787.5f},
    };
    for (const auto& c : cases) {
        const DialogPlace p =
            Place_dialog(c.main_left, c.main_top, 7890, 5940, 6105, 4365, 28800, 16200);
        EXPECT_FLOAT_EQ(p.left, c.left) << c.what;
        EXPECT_FLOAT_EQ(p.top, c.top) << c.what;
    }
}

TEST(PlaceDialog, DialogLargerThanTheScreenEndsAtANegativePosition) {
    const DialogPlace p = Place_dialog(0, 0, 7890, 5940, 30000, 17000, 28800, 16200);
    EXPECT_FLOAT_EQ(p.left, -1200);
    EXPECT_FLOAT_EQ(p.top, -800);
}

TEST(PlaceDialog, AppliedToAWidgetOverTheMainWindow) {
    QWidget main;
    main.setGeometry(forms::Px(3000), forms::Px(2400), forms::Px(7800), forms::Px(5175));
    QWidget dialog;
    dialog.resize(forms::Px(6015), forms::Px(3975));
    Place_on_main(dialog, &main);
    const QRect m = main.frameGeometry();
    const DialogPlace expected =
        Place_dialog(forms::Twips(m.left()), forms::Twips(m.top()), forms::Twips(m.width()),
                     forms::Twips(m.height()), forms::Twips(dialog.width()),
                     forms::Twips(dialog.height()), 1e9f, 1e9f);
    EXPECT_EQ(dialog.pos(), QPoint(forms::Px(expected.left), forms::Px(expected.top)));
    EXPECT_GT(dialog.x(), m.left());
    EXPECT_GT(dialog.y(), m.top());
}

}  // namespace
}  // namespace velmora
