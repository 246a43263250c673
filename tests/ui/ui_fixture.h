// The fixture of the window tests: a temporary program folder with a database and a settings
// file, recorders in place of every message box, modal window and launch, and the window.
#pragma once

#include <gtest/gtest.h>

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <optional>

#include "tests/ui/controls.h"
#include "ui/forms.h"
#include "ui/frm_main.h"

namespace velmora::test {

struct Message {
    QString text;
    QString title;
    MsgIcon icon;
};

// The database of the tests. N2 is the report's example row; Ar has Lennard-Jones data, He a
// reference viscosity, Xe a hard-sphere diameter; Nodata has none; Texty's molar mass is a text
// that is no number.
extern const char* const kDb;

class UiTest : public ::testing::Test {
    friend class FixtureLauncher;

  protected:
    void SetUp() override;
    void TearDown() override;

    QString Path(const QString& name) const { return dir_.path() + QLatin1Char('/') + name; }
    void Write_file(const QString& name, const QByteArray& bytes);
    QByteArray Read_file(const QString& name) const;
    void Write_db(const char* csv = kDb) { Write_file("gasprop.csv", csv); }
    void Write_ini(const char* text) { Write_file("qtr.ini", text); }
    // Moves gasprop.csv's time by `seconds` from its present time.
    void Touch_db(int seconds);

    // Builds the window over the folder, runs the startup and shows it active.
    FrmMain& Start();
    // The example calculation: types 1 and 300 (and 0.01 when the length box is in use) into
    // the condition boxes and presses 計　算.
    static void Calculate_example(FrmMain& w);

    // The next recorded message; a test fails when none is there.
    Message Take_message();
    // Expects exactly one message with these texts, and takes it.
    void Expect_message(const char* text, const char* title, MsgIcon icon);
    bool No_messages() const { return messages_.empty(); }

    template <class W>
    W* Find(const char* name) const {
        W* w = window_->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    QTemporaryDir dir_;
    AppState state_;
    std::unique_ptr<FrmMain> window_;
    std::deque<Message> messages_;
    int modal_count_ = 0;
    QStringList launches_;                // documents handed over
    QStringList started_;                 // programs started, with their arguments
    std::optional<QString> save_answer_;  // what the Save dialog answers
    std::vector<forms::SaveRequest> save_requests_;
};

// Text of a widget's back colour, for readable failures.
QString Rgb(const QWidget* w);

}  // namespace velmora::test
