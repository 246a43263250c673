/*
 * Gives screen readers an account of widgets whose standard one does not fit, such as read-only
 * boxes, lists and ticks that cannot be changed. Expose stores the chosen kind as a property on
 * the widget and drops any account Qt already holds. When Qt next asks, the factory Face reads
 * that property and builds the matching interface, or returns null so that Qt goes on to its usual
 * one. The interfaces keep no copy of the text or state but ask the widget each time. For lists,
 * Expose also reports each change of the chosen text.
 */
#include "ui/accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <memory>

namespace velmora::forms {

namespace {

// Expose writes this property and Face reads it; a widget without it is left to Qt's own
// accessibility.
constexpr const char* kExposed = "velmora_exposed";

// A text the user reads but cannot change, as the text interface a screen reader walks.
class ShownText : public QAccessibleTextInterface {
  public:
    // The text and its length are both taken from here, so a derived class supplies its current
    // text once and the two cannot disagree.
    virtual QString Shown() const = 0;

    // By default the text has no selection and no caret to move; ReadOnlyBoxFace overrides these
    // with the real ones of its box.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // The end offset is exclusive, while mid wants a length: for "Torr", 1 to 3 gives the two
    // characters "or".
    QString text(int start, int end) const override { return Shown().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Shown().size()); }
    QRect characterRect(int) const override { return {}; }
    // -1 means that no character lies at the point, which matches the empty rectangle given for
    // each character.
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // An empty range at the asked offset, with no attributes, tells the reader that there is no
    // formatting to report.
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }
};

// A drop-down list: named by its caption, its chosen item the text it shows, its popup list
// its one child, opened and closed by its actions.
class ListFace : public QAccessibleWidget, public ShownText {
  public:
    explicit ListFace(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString Shown() const override { return List()->currentText(); }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Shown();
        // Only a non-empty accessible name is used directly; otherwise the base class works out
        // the name.
        if (t == QAccessible::Name && !widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast is needed because the result is a void pointer. With several base classes the
        // text interface lies at another address than the object itself, and the caller would
        // otherwise use the wrong part.
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    int childCount() const override { return 1; }
    // The popup's view is the single child, and other indexes give null. This has to agree with
    // childCount and indexOfChild, or a reader walking the tree gets lost.
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // The underlying objects are compared, not the interface pointers, so the answer does not
        // depend on which interface object describes the view.
        return child != nullptr && child->object() == List()->view() ? 0 : -1;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        // The view's visibility decides between expanded and collapsed, so exactly one of them is
        // set, also when the user opened the list by mouse.
        s.expanded = List()->view()->isVisible();
        s.collapsed = !s.expanded;
        return s;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    // Both actions toggle: they close an open popup and open a closed one. Unknown action names
    // are ignored.
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction()) return;
        if (List()->view()->isVisible())
            List()->hidePopup();
        else
            List()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    // The unchecked cast holds because Face creates a ListFace only after qobject_cast has
    // confirmed a combo box.
    QComboBox* List() const { return static_cast<QComboBox*>(widget()); }
};

// A line box whose text is read and copied, never changed.
class ReadOnlyBoxFace : public QAccessibleWidget, public ShownText {
  public:
    explicit ReadOnlyBoxFace(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    QString Shown() const override { return Box()->text(); }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Shown();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // The state follows the box itself, so if it becomes editable later, readOnly and editable
        // swap without another call of Expose.
        s.readOnly = Box()->isReadOnly();
        s.editable = !s.readOnly;
        s.selectableText = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    // The selection and the caret are the box's own, so that a reader can select and copy.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // A line box has at most one selection, so only index 0 can have a range; the others
        // report 0 to 0.
        if (index != 0 || !Box()->hasSelectedText()) return;
        *start = Box()->selectionStart();
        *end = Box()->selectionEnd();
    }
    int selectionCount() const override { return Box()->hasSelectedText() ? 1 : 0; }
    // As there is room for one selection only, adding one replaces the one before it.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { Box()->deselect(); }
    // The interface passes an end offset but QLineEdit wants a length: 2 to 5 becomes start 2,
    // length 3.
    void setSelection(int, int start, int end) override { Box()->setSelection(start, end - start); }
    int cursorPosition() const override { return Box()->cursorPosition(); }
    void setCursorPosition(int position) override { Box()->setCursorPosition(position); }
    QRect characterRect(int offset) const override {
        const QFontMetrics metrics = Box()->fontMetrics();
        const QString shown = Shown();
        // The offset just past the last character is a valid caret position but has no character,
        // so it gets an empty rectangle.
        if (offset < 0 || offset >= shown.size()) return {};
        const QRect inside = Box()->contentsRect().marginsRemoved(Box()->textMargins());
        // The left edge is the width of the text before the character: for offset 2 in "0.01" that
        // is the width of "0.". Vertically the line is centred, so 21 pixels of room and a
        // 15-pixel font leave 3 above.
        const QPoint at(inside.left() + metrics.horizontalAdvance(shown.left(offset)),
                        inside.top() + (inside.height() - metrics.height()) / 2);
        return {Box()->mapToGlobal(at),
                QSize(metrics.horizontalAdvance(shown.at(offset)), metrics.height())};
    }
    int offsetAtPoint(const QPoint& point) const override {
        // Readers give screen coordinates, so the point is mapped into the box first, the reverse
        // of the mapping in characterRect.
        return Box()->cursorPositionAt(Box()->mapFromGlobal(point));
    }

  private:
    QLineEdit* Box() const { return static_cast<QLineEdit*>(widget()); }
};

// A check box whose tick stays: checked, whatever look it wears, with nothing to toggle.
class FixedTickFace : public QAccessibleWidget {
  public:
    explicit FixedTickFace(QWidget* box) : QAccessibleWidget(box, QAccessible::CheckBox) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // The base state reflects the widget, which may show a partial tick. Clearing the mixed
        // flag matters, or a reader could announce the item as half checked.
        s.checkable = false;
        s.checked = true;
        s.checkStateMixed = false;
        return s;
    }
};

// Qt calls this for objects of many kinds, so anything that is no widget or has no mark must be
// declined with null. Qt takes over the interface that is returned.
QAccessibleInterface* Face(const QString&, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    const QVariant as = object->property(kExposed);
    if (!as.isValid()) return nullptr;
    auto* w = static_cast<QWidget*>(object);
    switch (static_cast<Exposed>(as.toInt())) {
        case Exposed::List:
            // A mark that does not fit the widget's class ends in null, so a wrong Expose call
            // gives the default account instead of a bad cast.
            if (auto* list = qobject_cast<QComboBox*>(w)) return new ListFace(list);
            break;
        case Exposed::ReadOnlyBox:
            if (auto* box = qobject_cast<QLineEdit*>(w)) return new ReadOnlyBoxFace(box);
            break;
        case Exposed::FixedTick:
            return new FixedTickFace(w);
        case Exposed::Window:
            return new QAccessibleWidget(w, QAccessible::Window);
        case Exposed::Chart:
            return new QAccessibleWidget(w, QAccessible::Chart);
    }
    return nullptr;
}

}  // namespace

void Expose(QWidget* w, Exposed as) {
    // A static initialiser runs once, so the factory is installed by the first call and not again
    // for each further widget.
    static const bool installed = [] {
        QAccessible::installFactory(&Face);
        return true;
    }();
    (void)installed;
    // The property has to be set before the old account is dropped, because Face reads it when the
    // next one is built.
    w->setProperty(kExposed, static_cast<int>(as));
    // An account given before is dropped: the next question gets the new one.
    if (QAccessibleInterface* before = QAccessible::queryAccessibleInterface(w))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(before));
    if (as == Exposed::List) {
        // The chosen item is the list's text: a reader hears it change as it would a box's.
        auto* list = static_cast<QComboBox*>(w);
        // The signal delivers only the new text, but the event needs the old one too. The shared
        // string keeps it between calls: going from N2 to Ar, it holds N2 until the event is sent.
        auto shown = std::make_shared<QString>(list->currentText());
        QObject::connect(list, &QComboBox::currentTextChanged, list,
                         [list, shown](const QString& now) {
                             // Offset 0 with both complete texts reports the change as a
                             // replacement of the whole text.
                             QAccessibleTextUpdateEvent event(list, 0, *shown, now);
                             QAccessible::updateAccessibility(&event);
                             *shown = now;
                         });
    }
}

}  // namespace velmora::forms
