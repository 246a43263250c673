// The window tests' fixture: recorders and the temporary program folder.
#include "tests/ui/ui_fixture.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <string>

#include "tests/support/gas_rows.h"
#include "tests/ui/fixture_plot.h"

namespace velmora::test {

namespace {
// Puts recorders in place of the platform seams, so that messages, modal windows, save requests
// and launches land in the fixture's members for a test to check. SetUp installs them, the test
// writes its files and calls Start, and TearDown reports what was left untaken before it puts the
// real platform back. The seams are one shared object and the recorders point at the fixture, so
// they must not outlive it.
const std::string kDbText = std::string(kThreeGases) +
                            "Xe,131.3,0,0,0,0,4.9\r\n"
                            "Nodata,10,0,0,0,0,0\r\n"
                            "Texty,\"abc\",3.8,70,0,0,0\r\n";
}  // namespace

// Points into kDbText's own buffer, so that string must be defined above this line and stay
// unchanged.
const char* const kDb = kDbText.c_str();

// Records into the fixture: a document that is there is handed over at once, every program
// starts.
class FixtureLauncher : public Launcher {
  public:
    explicit FixtureLauncher(UiTest& test) : test_(test) {}
    std::optional<velmora::Message> Shell_open(const QString& path, ShellAnswer answer) override {
        // A missing document gets its code as the answer and is not recorded, so launches_ holds
        // successful openings only.
        if (const auto missing = Missing_code(path)) {
            answer(*missing);
        } else {
            test_.launches_.push_back(path);
            answer(kShellHandedOver);
        }
        return std::nullopt;
    }
    bool Start_detached(const QString& program, const QStringList& args) override {
        test_.started_.push_back(program + QLatin1Char(' ') + args.join(QLatin1Char(' ')));
        return true;
    }

  private:
    UiTest& test_;
};

void UiTest::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    forms::Seams& seams = forms::Platform();
    seams.message = [this](const QString& text, const QString& title, MsgIcon icon) {
        messages_.push_back({text, title, icon});
    };
    seams.modal = [this](QDialog&) {
        ++modal_count_;
        return 0;
    };
    seams.save_dialog = [this](QWidget*, const forms::SaveRequest& request) {
        save_requests_.push_back(request);
        return save_answer_;
    };
    seams.launcher = [this] { return std::make_unique<FixtureLauncher>(*this); };
    // A fixed time keeps anything dated by this clock the same on every run.
    seams.clock = [] { return QDateTime(QDate(2002, 5, 1), QTime(10, 30, 0)); };
    seams.other_instance = [] { return false; };
    seams.plot_window = Fixture_plot_window;
}

void UiTest::TearDown() {
    // A message the test expects must be taken before it ends; each one still queued here fails
    // it.
    for (const Message& m : messages_) {
        ADD_FAILURE() << "unexpected message: " << m.title.toStdString() << " / "
                      << m.text.toStdString();
    }
    EXPECT_EQ(modal_count_, 0) << "an unexpected modal window was shown";
    // The window goes first, while the recorders are still installed, so nothing it does on
    // closing reaches the real platform.
    window_.reset();
    forms::Platform() = forms::Real_platform();
}

void UiTest::Write_file(const QString& name, const QByteArray& bytes) {
    QFile f(Path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray UiTest::Read_file(const QString& name) const {
    QFile f(Path(name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

void UiTest::Touch_db(int seconds) {
    const std::filesystem::path p = Path("gasprop.csv").toStdString();
    // The file must exist already, or last_write_time throws; negative seconds move it back.
    std::filesystem::last_write_time(
        p, std::filesystem::last_write_time(p) + std::chrono::seconds(seconds));
}

FrmMain& UiTest::Start() {
    // Path() adds its own slash, but App_dir carries one at its end.
    state_.App_dir = dir_.path() + QLatin1Char('/');
    window_ = std::make_unique<FrmMain>(state_);
    EXPECT_TRUE(window_->Form_Load());
    window_->show();
    window_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    return *window_;
}

void UiTest::Calculate_example(FrmMain& w) {
    // Keys are typed at the caret without clearing the box first.
    QTest::keyClicks(Txt_cndt(w, kBoxPressure), "1");
    QTest::keyClicks(Txt_cndt(w, kBoxTemperature), "300");
    if (Txt_cndt(w, kBoxLength)->isEnabled()) QTest::keyClicks(Txt_cndt(w, kBoxLength), "0.01");
    QTest::mouseClick(Cmd_calc(w), Qt::LeftButton);
}

Message UiTest::Take_message() {
    if (messages_.empty()) {
        ADD_FAILURE() << "expected a message, none was shown";
        return {};
    }
    Message m = messages_.front();
    messages_.pop_front();
    return m;
}

void UiTest::Expect_message(const char* text, const char* title, MsgIcon icon) {
    // A wrong count returns before anything is taken: with two queued, TearDown reports both as
    // well.
    ASSERT_EQ(messages_.size(), 1u) << "messages shown: " << messages_.size();
    const Message m = Take_message();
    EXPECT_EQ(m.text, QString::fromUtf8(text));
    EXPECT_EQ(m.title, QString::fromUtf8(title));
    EXPECT_EQ(m.icon, icon);
}

QString Rgb(const QWidget* w) {
    const QColor c = forms::Back_color(w);
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

}  // namespace velmora::test
