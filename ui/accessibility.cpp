#include "ui/accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <map>
#include <memory>
#include <vector>

#include "ui/forms.h"

namespace velmora::forms {

namespace {

constexpr const char* kExposed = "velmora_exposed";
constexpr const char* kReading = "velmora_reading";
constexpr const char* kNotice = "velmora_notice";
constexpr const char* kDescription = "velmora_description";

// Where a control's spoken name and description come from, read when a reader asks.
struct Naming {
    QPointer<QWidget> caption;  // null: the control's own accessible name
    QPointer<QLabel> unit;
    QPointer<QWidget> description;
};

std::map<const QObject*, Naming>& Namings() {
    static std::map<const QObject*, Naming> namings;
    return namings;
}

const Naming* Naming_of(const QObject* w) {
    const auto it = Namings().find(w);
    return it == Namings().end() ? nullptr : &it->second;
}

QString Caption_of(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) return Spoken(label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        return Spoken(text);
    }
    return w->accessibleName();
}

// The name a reader says: the caption as the screen shows it now, then the unit it shows now.
QString Spoken_name(const QWidget* w) {
    const Naming* n = Naming_of(w);
    if (n == nullptr) return w->accessibleName();
    QString name = n->caption ? Caption_of(n->caption) : w->accessibleName();
    if (n->unit && !n->unit->text().isEmpty())
        name += QStringLiteral(" (") + n->unit->text() + QLatin1Char(')');
    return name;
}

QString Spoken_description(const QWidget* w) {
    const Naming* n = Naming_of(w);
    if (n != nullptr && n->description) return Caption_of(n->description);
    const QVariant told = w->property(kDescription);
    return told.isValid() ? told.toString() : w->accessibleDescription();
}

// A text the user reads but cannot change, as the text interface a screen reader walks.
//
// Every text reports one attribute run over the whole of it. Qt 6.4 reports each run of its
// line edit (and of every text interface that leaves it to the default) with no length, and
// Orca, finding a run end at the offset it asked for, reads a box one character short
// ("300" as "30", "1" as nothing) when the box takes the focus. When Qt reports the runs
// themselves, the boxes can go back to the toolkit's own account.
class ShownText : public QAccessibleTextInterface {
  public:
    // The text and its length are both taken from here, so a derived class supplies its current
    // text once and the two cannot disagree.
    virtual QString Shown() const = 0;

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return Shown().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(Shown().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }
};

// A text that is shown whole and changes whole (a list's chosen item, a chart's reading): all
// of it is reported selected, so that a reader, told of the new text by an insert event, says
// it as the user's own change instead of passing over it.
class WholeText : public ShownText {
  public:
    void selection(int index, int* start, int* end) const override {
        *start = 0;
        *end = index == 0 ? characterCount() : 0;
    }
    int selectionCount() const override { return Shown().isEmpty() ? 0 : 1; }
};

// Names and relations for a control named after other widgets: the label beside a box is not
// reported as its label, since a reader says a label instead of the name, unit and all.
class NamedWidget : public QAccessibleWidget {
  public:
    using QAccessibleWidget::QAccessibleWidget;

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return Spoken_name(widget());
        if (t == QAccessible::Description) return Spoken_description(widget());
        return QAccessibleWidget::text(t);
    }
    QVector<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        auto all = QAccessibleWidget::relations(match);
        if (Naming_of(widget()) == nullptr && !widget()->property(kExposed).isValid()) return all;
        decltype(all) kept;
        for (const auto& r : all) {
            if (r.second & QAccessible::Label) continue;
            kept.push_back(r);
        }
        return kept;
    }
};

// A drop-down list: named by its caption, its chosen item the text it shows, its popup list
// its one child, opened and closed by its actions.
class ListFace : public NamedWidget, public WholeText {
  public:
    explicit ListFace(QComboBox* list) : NamedWidget(list, QAccessible::ComboBox) {}

    QString Shown() const override { return List()->currentText(); }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Shown();
        return NamedWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    // The caption beside a list reads as its name: it stays its label.
    QVector<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        return QAccessibleWidget::relations(match);
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == List()->view() ? 0 : -1;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = List()->view()->isVisible();
        s.collapsed = !s.expanded;
        return s;
    }
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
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

// A line box, typed in or only read and copied: its text, caret and selection are the box's
// own, its attribute runs cover the whole text (see ShownText).
class BoxFace : public NamedWidget, public ShownText, public QAccessibleEditableTextInterface {
  public:
    explicit BoxFace(QLineEdit* box) : NamedWidget(box, QAccessible::EditableText) {}

    QString Shown() const override { return Box()->displayText(); }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Shown();
        return NamedWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value || Box()->isReadOnly()) return;
        Box()->setText(text);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = Box()->isReadOnly();
        s.editable = !s.readOnly;
        s.selectableText = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface && !Box()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0 || !Box()->hasSelectedText()) return;
        *start = Box()->selectionStart();
        *end = Box()->selectionEnd();
    }
    int selectionCount() const override { return Box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { Box()->deselect(); }
    void setSelection(int, int start, int end) override { Box()->setSelection(start, end - start); }
    int cursorPosition() const override { return Box()->cursorPosition(); }
    void setCursorPosition(int position) override { Box()->setCursorPosition(position); }
    QRect characterRect(int offset) const override {
        const QFontMetrics metrics = Box()->fontMetrics();
        const QString shown = Shown();
        if (offset < 0 || offset >= shown.size()) return {};
        const QRect inside = Box()->contentsRect().marginsRemoved(Box()->textMargins());
        const QPoint at(inside.left() + metrics.horizontalAdvance(shown.left(offset)),
                        inside.top() + (inside.height() - metrics.height()) / 2);
        return {Box()->mapToGlobal(at),
                QSize(metrics.horizontalAdvance(shown.at(offset)), metrics.height())};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Box()->cursorPositionAt(Box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int) override { Box()->setCursorPosition(start); }

    // Edits go through the box's own editing, so that its undo and its checks apply.
    void deleteText(int start, int end) override {
        if (Box()->isReadOnly() || end <= start) return;
        Box()->setSelection(start, end - start);
        Box()->del();
    }
    void insertText(int offset, const QString& text) override {
        if (Box()->isReadOnly()) return;
        Box()->setCursorPosition(offset);
        Box()->insert(text);
    }
    void replaceText(int start, int end, const QString& text) override {
        if (Box()->isReadOnly()) return;
        Box()->setSelection(start, end - start);
        Box()->insert(text);
    }

  private:
    QLineEdit* Box() const { return static_cast<QLineEdit*>(widget()); }
};

// A check box whose tick stays: checked, whatever look it wears, with nothing to toggle.
class FixedTickFace : public NamedWidget {
  public:
    explicit FixedTickFace(QWidget* box) : NamedWidget(box, QAccessible::CheckBox) {}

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

// The chart: named by its accessible name, described by its accessible description (what it
// shows), its reading its text.
//
// Qt 6.4 sends the object itself where a description change should carry the new text, and
// Orca, handed it to speak, says nothing; so the reading is a text of the chart's own, whose
// every change is an insert event. When Qt sends the text, the reading can be the
// description again.
class ChartFace : public QAccessibleWidget, public WholeText {
  public:
    explicit ChartFace(QWidget* chart) : QAccessibleWidget(chart, QAccessible::Chart) {}

    QString Shown() const override { return widget()->property(kReading).toString(); }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) return Spoken_description(widget());
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
};

// The program's notices: a widget of no size that the reader is told has appeared.
class NoticeFace : public QAccessibleWidget {
  public:
    explicit NoticeFace(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return widget()->property(kNotice).toString();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* Face(const QString&, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(object);
    if (w->property(kNotice).isValid()) return new NoticeFace(w);
    const QVariant as = object->property(kExposed);
    if (!as.isValid()) {
        // Every other line box too (the Save dialog's file name, say) reads whole; it keeps the
        // label beside it, which is all the name it has.
        if (auto* box = qobject_cast<QLineEdit*>(w)) return new BoxFace(box);
        return nullptr;
    }
    switch (static_cast<Exposed>(as.toInt())) {
        case Exposed::List:
            if (auto* list = qobject_cast<QComboBox*>(w)) return new ListFace(list);
            break;
        case Exposed::ReadOnlyBox:
        case Exposed::Box:
            if (auto* box = qobject_cast<QLineEdit*>(w)) return new BoxFace(box);
            break;
        case Exposed::FixedTick:
            return new FixedTickFace(w);
        case Exposed::Window:
            return new QAccessibleWidget(w, QAccessible::Window);
        case Exposed::Chart:
            return new ChartFace(w);
    }
    return nullptr;
}

void Install_factory() {
    static const bool installed = [] {
        QAccessible::installFactory(&Face);
        return true;
    }();
    (void)installed;
}

// An account given before is dropped: the next question gets the new one.
void Drop_account(QWidget* w) {
    if (QAccessibleInterface* before = QAccessible::queryAccessibleInterface(w))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(before));
}

// A text that changed whole (see WholeText) is told as inserted, without the removal of the
// text before: Orca takes the removal of a selected text for the user's deletion and says
// "Selection deleted" over the new text.
void Tell_new_text(QWidget* w, const QString& now) {
    if (now.isEmpty()) return;
    QAccessibleTextInsertEvent inserted(w, 0, now);
    QAccessible::updateAccessibility(&inserted);
}

void Tell_name(QWidget* w) {
    QAccessibleEvent event(w, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

void Expose(QWidget* w, Exposed as) {
    Install_factory();
    w->setProperty(kExposed, static_cast<int>(as));
    Drop_account(w);
    if (as == Exposed::List) {
        // The chosen item is the list's text: a reader hears it change as it would a box's.
        auto* list = static_cast<QComboBox*>(w);
        auto shown = std::make_shared<QString>(list->currentText());
        QObject::connect(list, &QComboBox::currentTextChanged, list,
                         [list, shown](const QString& now) {
                             if (*shown == now) return;
                             *shown = now;
                             Tell_new_text(list, now);
                         });
    }
}

void Name_after(QWidget* w, QWidget* caption, QLabel* unit) {
    Install_factory();
    Naming& n = Namings()[w];
    n.caption = caption;
    n.unit = unit;
    QObject::connect(w, &QObject::destroyed, [w] { Namings().erase(w); });
    if (!w->property(kExposed).isValid()) Drop_account(w);
    Tell_name(w);
}

void Describe_by(QWidget* w, QWidget* label) {
    Install_factory();
    Namings()[w].description = label;
    QObject::connect(w, &QObject::destroyed, [w] { Namings().erase(w); });
    if (!w->property(kExposed).isValid()) Drop_account(w);
}

void Caption_changed(QWidget* source) {
    std::vector<QWidget*> told;
    for (const auto& [w, n] : Namings()) {
        if (n.caption == source || n.unit == source)
            told.push_back(const_cast<QWidget*>(static_cast<const QWidget*>(w)));
    }
    for (QWidget* w : told) {
        // A box named after a caption keeps that caption as its own name too.
        const Naming* n = Naming_of(w);
        if (n->caption == source && w->accessibleName() != Caption_of(source))
            w->setAccessibleName(Caption_of(source));
        else
            Tell_name(w);
    }
}

void Describe(QWidget* w, const QString& text) {
    // Not the accessible description: Qt 6.4 tells a reader of its change by the object instead
    // of the text (see ChartFace), and Orca says nothing or fails on it.
    w->setProperty(kDescription, text);
}

void Announce(QWidget* window, const QString& text) {
    Install_factory();
    QWidget* notice = nullptr;
    for (QWidget* child : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->property(kNotice).isValid()) notice = child;
    }
    if (notice == nullptr) {
        notice = new QWidget(window);
        notice->setObjectName(QStringLiteral("notice"));
        notice->setProperty(kNotice, QString());
        notice->setGeometry(0, 0, 0, 0);
        notice->setFocusPolicy(Qt::NoFocus);
        notice->setAttribute(Qt::WA_TransparentForMouseEvents);
        Drop_account(notice);
    }
    notice->setProperty(kNotice, text);
    // A notice is said when it appears: shown again, the same words are said again.
    notice->hide();
    notice->show();
}

void Set_reading(QWidget* chart, const QString& text) {
    const QString before = chart->property(kReading).toString();
    if (before == text) return;
    chart->setProperty(kReading, text);
    Tell_new_text(chart, text);
}

}  // namespace velmora::forms
