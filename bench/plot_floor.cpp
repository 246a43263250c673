// The floor program of the plot's latency: a bare window that loads the chart module
// (velmora_plot_floor.so beside it) on the first 'g', as the program loads its plot on the
// first Ctrl+G, and shows the module's chart view; a 'g' after the view was closed makes a new
// one, as a second Ctrl+G makes a new plot window.
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLibrary>
#include <QPointer>
#include <QWidget>
#include <cstdio>

namespace {

class Starter : public QWidget {
  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_G || view_ != nullptr) return;
        if (make_ != nullptr) {
            view_ = make_();
            view_->show();
            return;
        }
        QLibrary module(QCoreApplication::applicationDirPath() +
                        QStringLiteral("/velmora_plot_floor.so"));
        using Make = QWidget* (*)();
        auto make = reinterpret_cast<Make>(module.resolve("velmora_plot_floor"));
        if (make == nullptr) {
            std::fprintf(stderr, "%s\n", qPrintable(module.errorString()));
            return;
        }
        make_ = make;
        view_ = make();
        view_->show();
    }

  private:
    QPointer<QWidget> view_;  // deletes itself when closed
    QWidget* (*make_)() = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Starter starter;
    starter.setWindowTitle(QStringLiteral("plot floor start"));
    starter.resize(320, 200);
    starter.show();
    return app.exec();
}
