#include "ui/QtTranslation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace QtTranslation {

struct TQtLanguage {
    const char* Language;  // the language object's name
    const char* File;      // Qt's translation of it
};

constexpr TQtLanguage kQtLanguages[] = {
    {"Japanese", "qtbase_ja.qm"},
    {"Korean", "qtbase_ko.qm"},
    {"Chinese", "qtbase_zh_CN.qm"},
};

}  // namespace QtTranslation

TQtTranslation::TQtTranslation() = default;

TQtTranslation::~TQtTranslation() = default;  // a translator leaves the application as it goes

QString TQtTranslation::TranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool TQtTranslation::Install(const std::string& language, const QString& folder)
{
    translator_.reset();
    for (const QtTranslation::TQtLanguage& l : QtTranslation::kQtLanguages) {
        if (language != l.Language)
            continue;
        // The file by its whole name: a translator given a name it cannot
        // find would go on to shorter names and could load another file.
        const QString path = QDir(folder).filePath(QString::fromLatin1(l.File));
        auto translator = std::make_unique<QTranslator>();
        if (!QFileInfo(path).isFile() || !translator->load(path) || !QCoreApplication::installTranslator(translator.get()))
            return false;
        translator_ = std::move(translator);
        return true;
    }
    return false;
}
