// Test runner of the two dialogs: offscreen unless a platform is set, the program's font
// mapping, then GoogleTest. With --shots DIR it saves pictures of both dialogs instead.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <cstdlib>
#include <cstring>

#include "tests/ui/dialog_fixture.h"
#include "ui/forms.h"
#include "ui/frm_about.h"
#include "ui/frm_option.h"

namespace {

int Save_shots(const QString& dir) {
    using namespace velmora;
    QDir().mkpath(dir);
    test::DialogFixture fx;
    fx.Set_up();
    // The program icon as the window has it: the SVG original, its rendering without the plug-in.
    QIcon icon(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../data/icons/velmora.svg"));
    if (icon.pixmap(QSize(32, 32)).isNull()) {
        icon = QIcon(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../data/icons/velmora.png"));
    }
    fx.main.setWindowIcon(icon);
    fx.state.settings.Unit_prs = 1;
    fx.state.settings.Gas_def = 2;
    FrmOption option(fx.state, fx.Host());
    option.Form_Load();
    option.show();
    bool ok = option.grab().save(QDir(dir).filePath(QStringLiteral("frm_option.png")));
    FrmAbout about(&fx.main);
    about.Form_Load();
    about.show();
    ok = about.grab().save(QDir(dir).filePath(QStringLiteral("frm_about.png"))) && ok;
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    velmora::forms::Install_platform(app);
    if (argc == 3 && std::strcmp(argv[1], "--shots") == 0) {
        return Save_shots(QString::fromLocal8Bit(argv[2]));
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
