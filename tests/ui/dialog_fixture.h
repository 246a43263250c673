// A fresh program state with a few gases, a stand-in main window, and a host that records
// what the options dialog asks of the main window. Message boxes and modal showing fail the
// test: no dialog test may wait on a modal window.
#pragma once

#include <gtest/gtest.h>

#include <QWidget>
#include <string>
#include <vector>

#include "tests/support/qt_print.h"
#include "ui/app_state.h"
#include "ui/forms.h"
#include "ui/frm_option.h"

namespace velmora::test {

struct DialogFixture {
    AppState state;
    QWidget main;  // the main window's size, 7800 x 5175 twips of client area
    std::vector<QString> prs_captions;
    std::vector<QString> tmp_captions;
    int writes = 0;
    forms::Seams saved = forms::Platform();

    void Set_up(const std::vector<std::string>& gases = {"Ar", "He", "N2", "CO2"}) {
        state.gas.Gas_count = static_cast<std::int16_t>(gases.size());
        for (std::size_t i = 0; i < gases.size(); ++i) state.gas.records[i].Gas_name = gases[i];
        state.App_dir = QStringLiteral("/nonexistent/velmora/");
        main.setWindowTitle(QStringLiteral("Velmora"));
        main.setGeometry(forms::Px(1500), forms::Px(1200), forms::Px(7800), forms::Px(5175));
        forms::Platform().message = [](const QString& text, const QString&, MsgIcon) {
            ADD_FAILURE() << "unexpected message: " << text.toStdString();
        };
        forms::Platform().modal = [](QDialog&) {
            ADD_FAILURE() << "unexpected modal window";
            return 0;
        };
    }
    ~DialogFixture() { forms::Platform() = saved; }

    OptionHost Host() {
        OptionHost host;
        host.main_window = &main;
        host.set_unit_prs_caption = [this](const QString& c) { prs_captions.push_back(c); };
        host.set_unit_tmp_caption = [this](const QString& c) { tmp_captions.push_back(c); };
        host.write_ini = [this] { ++writes; };
        return host;
    }
};

}  // namespace velmora::test
