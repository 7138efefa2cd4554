#include "pages/ListFontChoice.h"

#include <QFontDialog>

namespace {

// The form's font dialog: the font the dialog shows is applied as it
// changes, as its Apply button would.
bool RunFontDialog(QFont& font, const std::function<void(const QFont&)>& apply)
{
    QFontDialog dialog(font);
    dialog.setObjectName("FontDialog1");
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    QObject::connect(&dialog, &QFontDialog::currentFontChanged, &dialog, [&](const QFont& f) { apply(f); });
    if (dialog.exec() != QDialog::Accepted)
        return false;
    font = dialog.selectedFont();
    return true;
}

}  // namespace

TListFontChoice::TListFontChoice() : RunDialog(RunFontDialog) {}

void TListFontChoice::Register(const QString& page, const std::vector<QWidget*>& controls, QWidget* preset)
{
    TRow& row = rows_[page];
    row.Controls.assign(controls.begin(), controls.end());
    row.Preset = preset;
}

void TListFontChoice::Apply(const QString& page, const QFont& font)
{
    const auto it = rows_.find(page);
    if (it == rows_.end())
        return;
    for (const QPointer<QWidget>& c : it->second.Controls)
        if (c)
            c->setFont(font);
}

bool TListFontChoice::Choose(const QString& page)
{
    const auto it = rows_.find(page);
    if (it == rows_.end() || it->second.Controls.empty() || !it->second.Controls.front() || !RunDialog)
        return false;
    const TRow& row = it->second;
    // The font before the dialog, which Cancel puts back.
    const QFont kept = row.Controls.front()->font();
    QFont font = row.Preset ? row.Preset->font() : lastShown_;
    const bool ok = RunDialog(font, [this, page](const QFont& f) {
        lastShown_ = f;
        Apply(page, f);
    });
    if (ok)
        lastShown_ = font;
    Apply(page, ok ? font : kept);
    return ok;
}
