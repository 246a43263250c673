// Finding the main window's controls by object name; a name the window lacks stops the test
// program with the name, rather than handing a null pointer on.
#include "tests/ui/controls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>

#include "ui/frm_main.h"

namespace velmora::test {

namespace {

// The search goes through the window's whole object tree and matches both name and class, so a
// control that has the name but is not a W counts as lacking. The window is const, yet the control
// comes back writable; it is only looked up, so callers must not delete it.
template <class W>
W* Named(const FrmMain& w, const QString& name) {
    W* found = w.findChild<W*>(name);
    if (found == nullptr) {
        std::fprintf(stderr, "the main window has no control named %s\n", qPrintable(name));
        // Ends the whole test run, not just the current test.
        std::abort();
    }
    return found;
}

// Joins stem and index with an underscore: "Txt_cndt" and 2 give "Txt_cndt_2". The index is not
// checked here; one out of range ends in Named's abort.
template <class W>
W* Indexed(const FrmMain& w, const char* stem, int index) {
    return Named<W>(w, QStringLiteral("%1_%2").arg(QLatin1String(stem)).arg(index));
}

template <class W, std::size_t N>
std::array<W*, N> All(const FrmMain& w, const char* stem) {
    std::array<W*, N> out{};
    // Entry i holds the control numbered i. An N above the window's count aborts, while one below
    // it leaves the later controls out unnoticed.
    for (std::size_t i = 0; i < N; ++i) out[i] = Indexed<W>(w, stem, static_cast<int>(i));
    return out;
}

}  // namespace

QLineEdit* Txt_cndt(const FrmMain& w, int box) { return Indexed<QLineEdit>(w, "Txt_cndt", box); }
QLineEdit* Txt_rslt(const FrmMain& w, int item) { return Indexed<QLineEdit>(w, "Txt_rslt", item); }
QCheckBox* Chk_rslt(const FrmMain& w, int item) { return Indexed<QCheckBox>(w, "Chk_rslt", item); }
QComboBox* Cmb_gas(const FrmMain& w, int list) { return Indexed<QComboBox>(w, "Cmb_gas", list); }
std::array<QLineEdit*, 3> Txt_cndts(const FrmMain& w) { return All<QLineEdit, 3>(w, "Txt_cndt"); }
std::array<QLineEdit*, 7> Txt_rslts(const FrmMain& w) { return All<QLineEdit, 7>(w, "Txt_rslt"); }
std::array<QCheckBox*, 7> Chk_rslts(const FrmMain& w) { return All<QCheckBox, 7>(w, "Chk_rslt"); }
std::array<QComboBox*, 2> Cmb_gases(const FrmMain& w) { return All<QComboBox, 2>(w, "Cmb_gas"); }
QPushButton* Cmd_calc(const FrmMain& w) {
    return Named<QPushButton>(w, QStringLiteral("Cmd_calc"));
}
QPushButton* Cmd_clear(const FrmMain& w) {
    return Named<QPushButton>(w, QStringLiteral("Cmd_clear"));
}
QLabel* Lbl(const FrmMain& w, const char* name) {
    return Named<QLabel>(w, QString::fromLatin1(name));
}
// An action is no widget, but findChild reaches any QObject below the window.
QAction* Menu_item(const FrmMain& w, const char* name) {
    return Named<QAction>(w, QString::fromLatin1(name));
}

}  // namespace velmora::test
