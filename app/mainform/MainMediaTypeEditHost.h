// The main window as the user media name editor sees it.
#pragma once

#include "dialogs/MediaTypeEditHost.h"

class TMainForm;

class TMainMediaTypeEditHost final : public TMediaTypeEditHost {
public:
    explicit TMainMediaTypeEditHost(TMainForm& main) : main_(main) {}

    const TModelData& CurrentModel() override;
    TZUFParamData& WorkParamSet() override;
    void ClearWorkParamSet() override;
    std::vector<uint8_t>& ReceiveBuffer() override;
    int TransferRecord(uint16_t recordId, int job) override;
    int RequireOpeMode(const std::string& mode) override;
    int CheckPrinterModel() override;
    int CheckPrinterSerial() override;
    bool OpenWriteSession() override;
    void SetTransferErrorBox(bool show) override;
    void BeginProcess(int kind) override;
    void EndProcess() override;
    QColor ModelColour() override;
    QString OpenerCaption() override;
    std::string LanguageName() override;
    void Pause(int ms) override;

private:
    TMainForm& main_;
};
