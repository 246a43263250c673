// What a screen reader is told of a control where the toolkit's own account is wrong for it: a
// list named by its caption (the toolkit names a list by its chosen item on Linux), a read-only
// box that the toolkit calls editable, a check box whose tick cannot change, a window of the
// program's own that the toolkit calls a filler, and the chart.
#pragma once

class QWidget;

namespace velmora::forms {

enum class Exposed {
    List,         // a drop-down list: its accessible name as the name, the chosen item as its text
    ReadOnlyBox,  // a line box the user reads and copies from: read-only, not editable
    FixedTick,    // a check box that stays as it is: checked, nothing to toggle
    Window,       // a top-level widget: a window with its title
    Chart,        // a chart: its accessible name, and its description as the reading
};

// From now on `w` is exposed `as` said (whatever a screen reader was told of it before).
void Expose(QWidget* w, Exposed as);

}  // namespace velmora::forms
