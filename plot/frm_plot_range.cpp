// The plot's range: the boxes checked as velmora-calc checks a sweep, the sweep over them, the
// range the user drew kept for later calculations, and the way back to the default one.
#include <QLineEdit>

#include "engine/front/pressure_range.h"
#include "engine/text/number_text.h"
#include "plot/frm_plot.h"
#include "ui/utf8.h"

namespace velmora {

namespace {

// More points than a chart draws at a readable speed; velmora-calc --sweep has no such limit.
constexpr long long kMostPoints = 10000;

}  // namespace

bool FrmPlot::Refuse(int box, const char* text, const char* title) {
    host_.Show_msg(U(text), U(title), MsgIcon::Error);
    if (box >= 0) {
        Txt_range[box]->setFocus(Qt::OtherFocusReason);
        Txt_range[box]->selectAll();
    }
    return false;
}

bool FrmPlot::Cmd_draw_Click() {
    // The points are computed from the table read at the start: a changed file locks the main
    // window, and the plot goes with it.
    if (!Db_current()) return false;
    if (!Draw_range()) return false;
    range_typed_ = drawn_range_ != default_range_;
    return true;
}

bool FrmPlot::Show_range(const SweepRange& range) {
    Txt_range[0]->setText(QString::fromStdString(range.from));
    Txt_range[1]->setText(QString::fromStdString(range.to));
    Txt_range[2]->setText(QString::number(range.count));
    return Cmd_draw_Click();
}

bool FrmPlot::Cmd_default_range_Click() {
    if (!Db_current()) return false;
    for (int i = 0; i < 3; ++i) Txt_range[i]->setText(default_range_[i]);
    range_typed_ = false;
    return Draw_range();
}

bool FrmPlot::Draw_range() {
    long long count = 0;
    const auto bad_count = Read_range_count(Txt_range[2]->text().toStdString(), count);
    // The ends are checked first, in the boxes' order, whatever the count box holds.
    const SweepRange range{Txt_range[0]->text().toStdString(), Txt_range[1]->text().toStdString(),
                           bad_count ? kFewestRangePoints : count};
    auto refused = Check_pressure_range(range, kMostPoints);
    if (!refused) refused = bad_count;
    if (refused) {
        return Refuse(refused->box, refused->message.text.c_str(), refused->message.title.c_str());
    }
    std::vector<SweepRow> rows;
    rows.reserve(static_cast<size_t>(count));
    const auto rejected =
        Sweep(table_, request_, range, [&rows](const SweepRow& row) { rows.push_back(row); });
    if (rejected)
        return Refuse(-1, rejected->message.text.c_str(), rejected->message.title.c_str());
    rows_ = std::move(rows);
    pressures_.clear();
    for (const SweepRow& row : rows_) pressures_.push_back(row.pressure);
    for (int i = 0; i < 3; ++i) drawn_range_[i] = Txt_range[i]->text();
    Draw();
    return true;
}

}  // namespace velmora
