#include "dialogs/VersionDlg.h"

#include "common/CaptionRoom.h"
#include "common/PcHelpers.h"
#include "common/PixmapOnShow.h"
#include "common/TextTable.h"
#include "dialogs/WykDialog.h"
#include "ReleaseDate.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

QString VersionCaption()
{
    return "Version " + QString::fromStdString(GetAppFileVersion());
}

namespace {

// The build's release date, year/month/day: the date of the commit it is
// built from, so that two builds of one commit are alike.
QString ReleaseDate()
{
    return QStringLiteral(WYK_RELEASE_DATE);
}

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, QRect geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

const std::vector<TTextRow> kVersionDlgTexts = {
    {"", 731, FontNone},
    {"Label3", 734, FontNone},
    {"ToolNameLabel", -1, 3},
    {"ReleaseDateLabel", -1, 3},
    {"VersionLabel", -1, 3},
    {"Button1", -1, 3},
};

}  // namespace

TVersionDlg::TVersionDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("VersionDlg");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(410, 120);

    auto* bevel = new QFrame(this);
    bevel->setObjectName("Bevel1");
    bevel->setFrameShape(QFrame::Box);
    bevel->setGeometry(12, 12, 44, 44);
    auto* icon = AddLabel(this, "OV_ExeIcon_Image", {}, {18, 18, 32, 32});
    auto* logo = AddLabel(this, "OV_Logo_Image", "wykdesk", {8, 64, 56, 20});
    // The other editions' pictures exist but are never shown.
    for (const char* name : {"HS_ExeIcon_Image", "QN_ExeIcon_Image", "TW_ExeIcon_Image", "QN_Logo_Image", "TW_Logo_Image"})
        AddLabel(this, name, {}, {18, 18, 32, 32})->hide();
    icon->raise();
    logo->raise();
    ToolNameLabel = AddLabel(this, "ToolNameLabel", "wykdesk", {76, 12, 320, 20});
    VersionLabel = AddLabel(this, "VersionLabel", "Version *.*.*.*", {76, 36, 200, 18});
    ReleaseDateLabel = AddLabel(this, "ReleaseDateLabel", ReleaseDate(), {286, 36, 110, 18});
    AddLabel(this, "Label5", {}, {76, 58, 320, 18});
    AddLabel(this, "SampleLabel", "SAMPLE", {300, 12, 96, 20});
    AddLabel(this, "Label3", {}, {76, 80, 200, 18})->hide();
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("Button1");
    ok->setGeometry(316, 86, 80, 26);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    FormCreate();
}

void TVersionDlg::SetVersionDlgTexts()
{
    ApplyTextRows(this, kVersionDlgTexts);
}

void TVersionDlg::FormCreate()
{
    if (parentWidget())
        setWindowIcon(parentWidget()->windowIcon());
    SetVersionDlgTexts();
    findChild<QLabel*>("SampleLabel")->hide();
    // The program's icon, or the style's computer icon (a picture file, read
    // when the dialog first shows).
    auto* icon = findChild<QLabel*>("OV_ExeIcon_Image");
    TPixmapOnShow::Install(icon, [this] {
        QIcon appIcon = QApplication::windowIcon();
        if (appIcon.isNull())
            appIcon = style()->standardIcon(QStyle::SP_ComputerIcon);
        return appIcon.pixmap(32, 32);
    });
    icon->show();
    findChild<QLabel*>("OV_Logo_Image")->show();
    VersionLabel->setText(VersionCaption());
    findChild<QLabel*>("Label5")->setText("Service tool for large-format inkjet printers.");
}

void TVersionDlg::FormShow()
{
    if (QWidget* main = parentWidget())
        CentreWindowOn(*this, *main);
    ToolNameLabel->setText(QApplication::applicationName());
}

void TVersionDlg::showEvent(QShowEvent* event)
{
    FormShow();
    QDialog::showEvent(event);
    MakeRoomForCaptionsOnceShown(this);
}
