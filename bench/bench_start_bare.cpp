// The floor of the start-up timing: a bare Qt main window shown and ended at its first painted
// frame. With --widgets it carries what a window like the program's has: a menu bar of four
// menus, a toolbar of five buttons, three frames of labels, boxes, check boxes, lists and two
// buttons.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <cstring>

#include "bench/first_frame.h"

namespace {

void Add_widgets(QMainWindow& window) {
    for (const char* title : {"File", "Calculate", "Data", "Help"}) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        menu->addAction(QStringLiteral("First"));
        menu->addSeparator();
        menu->addAction(QStringLiteral("Second"));
    }
    QToolBar* toolbar = window.addToolBar(QStringLiteral("Tools"));
    for (int i = 0; i < 5; ++i) toolbar->addAction(QStringLiteral("T%1").arg(i));
    auto* client = new QWidget(&window);
    client->setFixedSize(520, 345);
    window.setCentralWidget(client);
    auto* gas = new QGroupBox(QStringLiteral("Gas"), client);
    gas->setGeometry(16, 10, 209, 81);
    new QLabel(QStringLiteral("Gas A"), gas);
    (new QComboBox(gas))->move(80, 22);
    (new QLabel(QStringLiteral("Molar mass -"), gas))->move(24, 52);
    auto* conditions = new QGroupBox(QStringLiteral("Conditions"), client);
    conditions->setGeometry(16, 106, 209, 153);
    for (int i = 0; i < 3; ++i) {
        (new QLabel(QStringLiteral("Condition"), conditions))->move(16, 24 + 32 * i);
        (new QLineEdit(conditions))->setGeometry(80, 22 + 32 * i, 81, 21);
        (new QLabel(QStringLiteral("unit"), conditions))->move(168, 24 + 32 * i);
    }
    (new QComboBox(conditions))->move(80, 118);
    auto* results = new QGroupBox(QStringLiteral("Results"), client);
    results->setGeometry(240, 10, 265, 289);
    for (int i = 0; i < 7; ++i) {
        auto* item = new QCheckBox(QStringLiteral("Result"), results);
        item->move(16, 22 + 34 * i);
        if (i < 4) item->setTristate(true);
        (new QLineEdit(results))->setGeometry(128, 20 + 34 * i, 81, 21);
        (new QLabel(QStringLiteral("unit"), results))->move(216, 24 + 34 * i);
    }
    (new QPushButton(QStringLiteral("Calculate"), client))->setGeometry(16, 304, 97, 25);
    (new QPushButton(QStringLiteral("Clear"), client))->setGeometry(128, 304, 97, 25);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    if (argc > 1 && std::strcmp(argv[1], "--widgets") == 0) Add_widgets(window);
    window.installEventFilter(new bench::QuitAfterFirstFrame(&window));
    window.show();
    return app.exec();
}
