// Qt's own texts in the tool's language: the standard buttons of the message
// boxes (the prompt seam's boxes) and Qt's file, colour and font dialogs read
// Qt's translation of the language the tool shows, qtbase_ja.qm, qtbase_ko.qm
// or qtbase_zh_CN.qm in Qt's translations folder. The program installs it
// for the run's language at start; it is removed when the object goes.
#pragma once

#include <QString>

#include <memory>
#include <string>

class QTranslator;

class TQtTranslation {
public:
    TQtTranslation();
    ~TQtTranslation();
    TQtTranslation(const TQtTranslation&) = delete;
    TQtTranslation& operator=(const TQtTranslation&) = delete;

    // Installs Qt's translation of the language ("Japanese", "Korean" or
    // "Chinese", as the language object names it) from folder, in place of
    // the one installed before. English, or any other name, installs none; so
    // does a translation file that is missing or unreadable: Qt's texts then
    // stay English, and nothing is shown. True when one is installed.
    bool Install(const std::string& language, const QString& folder = TranslationsFolder());

    // Qt's translations folder.
    static QString TranslationsFolder();

private:
    std::unique_ptr<QTranslator> translator_;
};
