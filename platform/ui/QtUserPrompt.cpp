#include "ui/QtUserPrompt.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QThread>

namespace {

template <typename Fn>
auto OnGuiThread(Fn fn) -> decltype(fn())
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        return fn();
    decltype(fn()) result{};
    QMetaObject::invokeMethod(app, [&] { result = fn(); }, Qt::BlockingQueuedConnection);
    return result;
}

QMessageBox::Icon IconOf(unsigned flags)
{
    switch (flags & MB_ICONMASK) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

struct TButtonDef {
    QMessageBox::StandardButton button;
    int result;
};

std::vector<TButtonDef> ButtonsOf(unsigned flags)
{
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
        return {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL:
        return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL: return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default: return {{QMessageBox::Ok, IDOK}};
    }
}

}  // namespace

QString QtFileFilter(const std::string& filter)
{
    const QString f = QString::fromStdString(filter);
    if (!f.contains('|'))
        return f;
    // "Text files|*.txt;*.log|All|*.*" -> "Text files (*.txt *.log);;All (*.*)"
    const QStringList parts = f.split('|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        out << QString("%1 (%2)").arg(parts[i], patterns.simplified());
    }
    if (parts.size() % 2)
        out << parts.back();
    return out.join(";;");
}

int TQtUserPrompt::MessageBox(const TMessageBoxRequest& request)
{
    return OnGuiThread([&]() -> int {
        QMessageBox box(IconOf(request.flags), QString::fromStdString(request.caption),
                        QString::fromStdString(request.text), QMessageBox::NoButton,
                        QApplication::activeWindow());
        const auto defs = ButtonsOf(request.flags);
        QMessageBox::StandardButtons buttons;
        for (const auto& d : defs)
            buttons |= d.button;
        box.setStandardButtons(buttons);
        size_t def = (request.flags & MB_DEFBUTTON3) ? 2 : (request.flags & MB_DEFBUTTON2) ? 1 : 0;
        if (def < defs.size())
            box.setDefaultButton(defs[def].button);
        const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
        for (const auto& d : defs)
            if (d.button == pressed)
                return d.result;
        return SafeDefaultAnswer(request.flags);
    });
}

bool TQtUserPrompt::FileDialog(const TFileDialogRequest& request, std::string& path)
{
    const QString chosen = OnGuiThread([&]() -> QString {
        QWidget* parent = QApplication::activeWindow();
        const QString caption = QString::fromStdString(request.caption);
        QString start = QString::fromStdString(request.initialDir);
        if (!request.fileName.empty()) {
            const QString name = QString::fromStdString(request.fileName);
            start = start.isEmpty() || QFileInfo(name).isAbsolute() ? name : start + "/" + name;
        }
        const QString filter = QtFileFilter(request.filter);
        switch (request.kind) {
        case TFileDialogKind::Open: return QFileDialog::getOpenFileName(parent, caption, start, filter);
        case TFileDialogKind::Folder: return QFileDialog::getExistingDirectory(parent, caption, start);
        case TFileDialogKind::Save: {
            QString selected;
            QString name = QFileDialog::getSaveFileName(parent, caption, start, filter, &selected);
            const qsizetype at = filter.split(";;").indexOf(selected);
            if (request.chosenFilter && at >= 0)
                *request.chosenFilter = static_cast<int>(at) + 1;
            if (!name.isEmpty() && !request.defaultExt.empty() && QFileInfo(name).suffix().isEmpty())
                name += "." + QString::fromStdString(request.defaultExt);
            return name;
        }
        }
        return {};
    });
    if (chosen.isEmpty())
        return false;
    path = chosen.toStdString();
    return true;
}
