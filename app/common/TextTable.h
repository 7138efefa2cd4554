// Table-driven text setters: every form's setter is a list of rows
// {control name, message ID, font treatment} applied by name to the form's
// controls. A row whose control the form lacks is skipped and reported: each
// Apply function returns the names it did not find, and a TMissingControls
// scope gathers them across a whole setter (the text-table tests use it).
#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <string>
#include <vector>

class QObject;

// Font treatment of a row: none, the language's character set only (Qt fonts
// carry every script, so this keeps the form's font), or a font slot 0..6.
enum : int { FontNone = -2, FontCharset = -1 };

struct TTextRow {
    const char* Control;  // "" names the form itself (its window title)
    int MessageId;        // -1: the text is Prefix alone; with no Prefix or Suffix, font only
    int Font = FontNone;
    const char* Prefix = nullptr;  // literal put in front of the message text
    const char* Suffix = nullptr;  // literal put behind it
    int SuffixId = -1;             // message whose text goes behind it
};

struct THintRow {
    std::string Control;
    int MessageId;
};

struct TColumnText {
    int MessageId;                 // -1: Literal alone
    const char* Suffix = nullptr;  // literal behind the text
    const char* Literal = nullptr;
};

struct TColumnRow {
    const char* Control;
    std::vector<TColumnText> Columns;
};

// Looks a control up by its object name below root ("" gives root).
QObject* FindControl(QWidget* root, const char* name);

// The same as a control of a kind (TPointer, such as QLabel*): through root's
// name index while one lives, else by a search of the tree; when the first
// control of the name is of another kind, the first of this kind.
template <class TPointer>
TPointer FindControlAs(QWidget* root, const QString& name)
{
    QObject* found = FindControl(root, name.toLatin1().constData());
    if (!found)
        return nullptr;  // the index searched the tree for a name it did not meet
    if (auto control = qobject_cast<TPointer>(found))
        return control;
    return root->findChild<TPointer>(name);
}

// Puts a caption on whatever kind of control it is (label, button, group box,
// menu, menu entry, tab sheet, panel, window).
void SetControlCaption(QObject* control, const QString& text);
void SetControlHint(QObject* control, const QString& text);
void SetControlFont(QObject* control, int font);

// The language's font of a slot, on the platform's fonts.
QFont LanguageFont(int slot, const QFont& base);

QString MessageQText(int id);

// Each returns the names of the rows that reached no control. A column row
// with more captions than its list has columns is reported as
// "<list>: N captions for M columns".
std::vector<std::string> ApplyTextRows(QWidget* root, const std::vector<TTextRow>& rows);
std::vector<std::string> ApplyHintRows(QWidget* root, const std::vector<THintRow>& rows);
// The name a screen reader reads for a control that shows no caption of its
// own (an icon, a picture): the message's text.
std::vector<std::string> ApplyNameRows(QWidget* root, const std::vector<THintRow>& rows);
std::vector<std::string> ApplyColumnRows(QWidget* root, const std::vector<TColumnRow>& rows);
std::vector<std::string> ApplyFonts(QWidget* root, const std::vector<const char*>& controls, int font);

// While one lives, every name the Apply functions do not find is noted here
// (on the GUI thread; scopes nest, the innermost gathers).
class TMissingControls {
public:
    TMissingControls();
    ~TMissingControls();
    TMissingControls(const TMissingControls&) = delete;
    TMissingControls& operator=(const TMissingControls&) = delete;

    const std::vector<std::string>& Names() const { return names_; }
    void Note(const std::vector<std::string>& names);

private:
    std::vector<std::string> names_;
    TMissingControls* outer_;
};
