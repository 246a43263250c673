// The velmora program: one instance, the application object and the main window.
#include <QApplication>

#include "forms.h"
#include "frm_main.h"
#include "settings/app_state.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    velmora::forms::Install_platform(app);
    velmora::AppState state;
    velmora::FrmMain window(state);
    if (!window.Form_Load()) return 0;  // another instance runs: end quietly
    window.show();
    return app.exec();
}
