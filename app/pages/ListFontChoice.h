// The display font of the list pages: each page registers the controls whose
// font the engineer chooses together (and the control the font dialog starts
// from, if any); a choice shows the font dialog for the page's controls.
// Apply in the dialog gives them its font at once, OK keeps it, Cancel puts
// back the font they had before. Fonts are not stored between runs.
#pragma once

#include <QFont>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <vector>

class TListFontChoice {
public:
    TListFontChoice();

    // The controls of a page (by tab code); preset: the control whose font the
    // dialog starts from (none: the font the dialog last showed).
    void Register(const QString& page, const std::vector<QWidget*>& controls, QWidget* preset);
    bool Registered(const QString& page) const { return rows_.count(page) != 0; }

    // The font choice for a page's controls; true when the dialog ended with OK.
    bool Choose(const QString& page);
    // Gives every control of the page the font (the dialog's Apply).
    void Apply(const QString& page, const QFont& font);

    // Runs the font dialog from font: apply gives the page's controls the
    // dialog's current font at once; true and the chosen font on OK. Tests
    // replace it.
    using TRunDialog = std::function<bool(QFont& font, const std::function<void(const QFont&)>& apply)>;
    TRunDialog RunDialog;

private:
    struct TRow {
        std::vector<QPointer<QWidget>> Controls;
        QPointer<QWidget> Preset;
    };
    std::map<QString, TRow> rows_;
    QFont lastShown_;
};
