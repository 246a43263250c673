// frm_about: the about box. Title, version, legal notice and contact address; it changes
// nothing in the program.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

namespace velmora {

// The legal notice the box shows above the contact line.
QString Legal_notice();
// "Version " + major + "." + minor + revision, as the report's first line has it.
QString Version_text();

class FrmAbout : public QDialog {
    Q_OBJECT

  public:
    // main_window: the box is placed over it and shows its icon.
    explicit FrmAbout(QWidget* main_window, QWidget* parent = nullptr);

    // Places the box, then fills its texts.
    void Form_Load();
    void cmdOK_Click();

    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QPushButton* cmdOK = nullptr;

  public slots:
    // Esc and the close box press cmdOK.
    void reject() override;

  private:
    QWidget* main_window_;
};

}  // namespace velmora
