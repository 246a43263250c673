// Each of the plot's host services is the forms layer's function of its name.
#include "ui/plot_host.h"

#include "ui/accessibility.h"
#include "ui/forms.h"

namespace velmora {

namespace {

// Passes each call from the plot straight to the forms layer and holds no data of its own, so one
// shared object can serve every plot window. Plot_from_module gives it by reference to the factory
// found in the plot module.
class FormsPlotHost final : public PlotHost {
  public:
    void Show_msg(const QString& text, const QString& title, MsgIcon icon) const override {
        forms::Show_msg(text, title, icon);
    }
    std::optional<QString> Save_dialog(QWidget* parent,
                                       const forms::SaveRequest& request) const override {
        // An empty optional goes back unchanged; it means there is no path to write to, as in
        // mfile_save_Click.
        return forms::Platform().save_dialog(parent, request);
    }
    QFont Form_font() const override { return forms::Form_font(); }
    QString Shown_name(const std::string& name) const override { return forms::Shown_name(name); }
    void Show_focus_always(QWidget* window) const override { forms::Show_focus_always(window); }
    void Set_caption(QLabel* label, const QString& text) const override {
        forms::Set_caption(label, text);
    }
    // QLabel and QAbstractButton have no common base with a text setter, hence one overload for
    // each.
    void Set_caption(QAbstractButton* button, const QString& text) const override {
        forms::Set_caption(button, text);
    }
    void Expose(QWidget* w, forms::Exposed as) const override { forms::Expose(w, as); }
    void Describe(QWidget* w, const QString& text) const override { forms::Describe(w, text); }
    void Set_reading(QWidget* chart, const QString& text) const override {
        forms::Set_reading(chart, text);
    }
};

}  // namespace

const PlotHost& Forms_plot_host() {
    // Built at the first call and static, so the reference stays valid after Plot_from_module
    // returns.
    static const FormsPlotHost host;
    return host;
}

}  // namespace velmora
