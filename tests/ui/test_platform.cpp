// The real desktop's message box and Save dialog, shown without waiting on them: Ctrl+C copies
// a message, and the dialog's "すべて(*.*)" lists every file.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include "engine/messages.h"
#include "tests/ui/ui_fixture.h"

namespace velmora::test {
namespace {

TEST(MessageBox, CtrlCCopiesTheTitleAndTheTextAsPlainText) {
    struct Case {
        const char* text;
        const char* title;
        MsgIcon icon;
    };
    const Case cases[] = {
        {msg::kDbMissingOrInvalid, msg::kTitleRead, MsgIcon::Error},
        {"テキストエディタが見つかりません。\n/opt/my velmora/gasprop.csv", "データベースの参照",
         MsgIcon::Warning},
    };
    for (const Case& c : cases) {
        // Seeds the clipboard so that a copy which does nothing leaves "before" and fails the
        // comparison, instead of passing on text left by the previous case.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        const auto box = forms::Message_box(QString::fromUtf8(c.text), QString::fromUtf8(c.title),
                                            c.icon, nullptr);
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(box.get()));
        // The key goes to the focused widget, as a real keystroke would; focusWidget() is null
        // when nothing has the focus, and then the box itself receives it.
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : box.get();
        QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
        // Title, blank line, text, closing newline: the line break inside the second case's text
        // must come through unchanged between them.
        EXPECT_EQ(QGuiApplication::clipboard()->text(),
                  QString::fromUtf8(c.title) + QStringLiteral("\n\n") + QString::fromUtf8(c.text) +
                      QStringLiteral("\n"));
        EXPECT_TRUE(box->isVisible());  // copying does not close the box
    }
}

// The names the dialog lists in its folder, once it has read the folder.
QStringList Listed(QFileDialog& dialog, int expected) {
    // This object name belongs to Qt's own dialog widgets, so the lookup depends on the native
    // dialog being off. When it finds nothing, the returned words show up in the caller's failed
    // comparison.
    auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
    if (view == nullptr) return {QStringLiteral("no list view")};
    QStringList names;
    (void)QTest::qWaitFor(
        [&] {
            // The predicate runs again on every poll, so names from an earlier pass must go or
            // they would be counted twice.
            names.clear();
            const QModelIndex root = view->rootIndex();
            for (int r = 0; r < view->model()->rowCount(root); ++r) {
                names.push_back(view->model()->index(r, 0, root).data().toString());
            }
            // On a timeout the names from the last pass are still returned, so the caller's
            // comparison shows what was really listed.
            return names.size() == expected;
        },
        5000);
    names.sort();
    return names;
}

TEST(SaveDialog, AllFilesListsAFileWithoutADotAndTheCaptionsStayAsTheyAre) {
    QTemporaryDir dir;
    // "notes" has no dot, so a literal match of *.* would miss it.
    for (const char* name : {"notes", "a.txt", "b.csv"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    forms::SaveRequest request;
    request.filters = {QString::fromUtf8("テキスト(*.txt)"), QString::fromUtf8("すべて(*.*)")};
    // Counts from one: 1 goes with the combo box's index 0, checked below.
    request.filter_index = 1;
    request.default_suffix = QStringLiteral("txt");
    // Names a file that is never created, so it must not appear in either listing.
    request.initial_path = dir.filePath(QStringLiteral("report.txt"));
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    forms::Set_up_save_dialog(dialog, request);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    // The system's Save title, in Japanese as Qt's own words are, not the program's name.
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("名前を付けて保存"));

    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    ASSERT_EQ(types->count(), 2);
    EXPECT_EQ(types->itemText(0), request.filters[0]);
    EXPECT_EQ(types->itemText(1), request.filters[1]);
    EXPECT_EQ(types->currentIndex(), 0);
    EXPECT_EQ(Listed(dialog, 1), QStringList{QStringLiteral("a.txt")});

    // The user picks "すべて(*.*)" from the list.
    QTest::keyClick(types, Qt::Key_Down);
    ASSERT_EQ(types->currentIndex(), 1);
    // Waiting for three names keeps the single-entry listing of the first filter from being taken
    // as the answer.
    EXPECT_EQ(Listed(dialog, 3), QStringList({QStringLiteral("a.txt"), QStringLiteral("b.csv"),
                                              QStringLiteral("notes")}));
}

}  // namespace
}  // namespace velmora::test
