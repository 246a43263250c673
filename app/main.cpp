// The velmora program: one instance, the application object and the main window.
#include <QApplication>

#include "ui/app_state.h"
#include "ui/forms.h"
#include "ui/frm_main.h"
#include "ui/plot_module.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    velmora::forms::Install_platform(app);
    // The plot window comes from the module beside the program, loaded on its first use.
    velmora::forms::Platform().plot_window = velmora::Plot_from_program_folder;
    velmora::AppState state;
    velmora::FrmMain window(state);
    if (!window.Form_Load()) return 0;  // another instance runs: end quietly
    window.show();
    return app.exec();
}
