// The program's start to its first painted frame: the main window built, loaded and shown as
// the program's own main() does, then ended as soon as the frame is on screen. Timed from
// outside as a whole process (bench/start_time.sh) against a bare Qt main window.
#include <QApplication>

#include "bench/first_frame.h"
#include "ui/app_state.h"
#include "ui/forms.h"
#include "ui/frm_main.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    velmora::forms::Install_platform(app);
    velmora::AppState state;
    velmora::FrmMain window(state);
    if (!window.Form_Load()) return 1;
    window.installEventFilter(new bench::QuitAfterFirstFrame(&window));
    window.show();
    return app.exec();
}
