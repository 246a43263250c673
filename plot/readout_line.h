// readout_line: a line of text of a fixed height that the window's width wraps to at most two
// lines: the plot's read-out under the pointer, whose text changes on every move. A new text
// only repaints it: its size never follows its text, so no layout of the window runs for it.
#pragma once

#include <QString>
#include <QWidget>

namespace velmora {

class ReadoutLine : public QWidget {
    Q_OBJECT

  public:
    explicit ReadoutLine(QWidget* parent);
    const QString& text() const { return text_; }
    void setText(const QString& text);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    QString text_;
    int height_ = 0;  // two lines of the font
};

}  // namespace velmora
