#include "mainform/MainMediaTypeEditHost.h"

#include "dialogs/CommDlg.h"
#include "mainform/MainForm.h"
#include "param/ZufParamData.h"
#include "services/ACSProcess.h"
#include "services/FirmwareVersions.h"
#include "services/ModuleIdent.h"
#include "services/SerialChecks.h"
#include "settings/ZufIniFile.h"
#include "transport/TransferRoutine.h"

#include <QLabel>
#include <QThread>

const TModelData& TMainMediaTypeEditHost::CurrentModel()
{
    return main_.IniFile()->CurrentModel;
}

TZUFParamData& TMainMediaTypeEditHost::WorkParamSet()
{
    return *main_.ParamSet(2);
}

void TMainMediaTypeEditHost::ClearWorkParamSet()
{
    main_.ClearWorkParamSet();
}

std::vector<uint8_t>& TMainMediaTypeEditHost::ReceiveBuffer()
{
    return main_.TransferComm().Buffer(TJobBuffer::Transfer);
}

int TMainMediaTypeEditHost::TransferRecord(uint16_t recordId, int job)
{
    return RunJobOnce(main_.CommDialog().Routine(), PidFileName(recordId), job);
}

int TMainMediaTypeEditHost::RequireOpeMode(const std::string& mode)
{
    return ::RequireOpeMode(main_.Services(), mode);
}

int TMainMediaTypeEditHost::CheckPrinterModel()
{
    return ::CheckPrinterModel(main_.Services());
}

int TMainMediaTypeEditHost::CheckPrinterSerial()
{
    return ::CheckPrinterSerial(main_.Services());
}

bool TMainMediaTypeEditHost::OpenWriteSession()
{
    return TACSProcess(main_.Services()).OpenWriteSession();
}

void TMainMediaTypeEditHost::SetTransferErrorBox(bool show)
{
    main_.TransferFailureNotice = show ? 1 : 0;
}

void TMainMediaTypeEditHost::BeginProcess(int kind)
{
    main_.BeginProcess(kind);
}

void TMainMediaTypeEditHost::EndProcess()
{
    main_.EndProcess();
}

QColor TMainMediaTypeEditHost::ModelColour()
{
    return main_.CurrentModelColour();
}

QString TMainMediaTypeEditHost::OpenerCaption()
{
    if (QObject* button = main_.findChild<QObject*>("MediaTypeEditButton")) {
        const QString text = button->property("text").toString();
        if (!text.isEmpty())
            return text;
    }
    auto* label = main_.findChild<QLabel*>("MediaTypeEditLabel");
    return label ? label->text().trimmed() : QString();
}

std::string TMainMediaTypeEditHost::LanguageName()
{
    return main_.IniFile()->Language;
}

void TMainMediaTypeEditHost::Pause(int ms)
{
    QThread::msleep(static_cast<unsigned long>(ms));
}
