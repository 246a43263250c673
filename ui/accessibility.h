// What a screen reader is told of a control where the toolkit's own account is wrong for it: a
// list named by its caption (the toolkit names a list by its chosen item on Linux), a line box
// whose text a reader reads whole, a check box whose tick cannot change, a window of the
// program's own that the toolkit calls a filler, the chart and its reading; names that carry
// the unit the screen shows, and the short notices a reader speaks when a command is done.
#pragma once

class QLabel;
class QString;
class QWidget;

namespace velmora::forms {

enum class Exposed {
    List,         // a drop-down list: its accessible name as the name, the chosen item as its text
    ReadOnlyBox,  // a line box the user reads and copies from: read-only, not editable
    Box,          // a line box the user types in
    FixedTick,    // a check box that stays as it is: checked, nothing to toggle
    Window,       // a top-level widget: a window with its title
    Chart,        // a chart: its accessible name, its reading as its text (Set_reading)
};

// From now on `w` is exposed `as` said (whatever a screen reader was told of it before).
void Expose(QWidget* w, Exposed as);

// `w` (a box or list exposed above) is named after `caption`'s text as it stands when asked
// (nullptr: its own accessible name), followed by `unit`'s text in brackets while `unit` shows
// one: "圧力 (Torr)". A reader says the name alone, not the label beside the box.
void Name_after(QWidget* w, QWidget* caption, QLabel* unit);

// What a reader says of `w` after its name and text: `label`'s text as it stands when asked.
void Describe_by(QWidget* w, QWidget* label);

// What a reader says of `w` after its name and text: `text`, read when asked.
void Describe(QWidget* w, const QString& text);

// `source`'s caption has changed: every control named after it is told so. Set_caption calls
// it for every caption it sets.
void Caption_changed(QWidget* source);

// Says `text` once, as a notice of `window`'s own (results arrived, results cleared, a command
// refused), without moving the focus and without anything to see.
void Announce(QWidget* window, const QString& text);

// The chart's reading (`chart` exposed as Chart): its text and its description; a reader on
// the chart says each new reading.
void Set_reading(QWidget* chart, const QString& text);

}  // namespace velmora::forms
