// The velmora program: one instance, the application object and the main window.
#include <QApplication>

#include "ui/app_state.h"
#include "ui/forms.h"
#include "ui/frm_main.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    velmora::forms::Install_platform(app);
    velmora::AppState state;
    velmora::FrmMain window(state);
    if (!window.Form_Load()) return 0;  // another instance runs: end quietly
    window.show();
    return app.exec();
}
