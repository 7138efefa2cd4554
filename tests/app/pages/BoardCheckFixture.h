// The main-board check page on an offscreen sheet, over the printer simulator
// (the board as the firmware installs meet it, installs done at once): the
// service fixture's context with parameter set 3 and a function host that
// gives the model label, a log folder of its own, and a main window that
// counts its busy state.
#pragma once

#include "support/GuiTestApp.h"
#include "tools/printer-sim/ServiceFixture.h"

#include "FwPrinterBehaviour.h"

#include "functions/FunctionContext.h"
#include "mainform/FunctionMenuLayout.h"
#include "pages/BoardCheckHost.h"
#include "pages/ListFontChoice.h"
#include "pages/MainBoardCheckTabPage.h"
#include "pages/PageHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <memory>

class TBoardCheckFunctionHost : public TFunctionHost {
public:
    std::string ModelLabel() override { return model; }
    std::string model = "KX-5812";
};

class TBoardCheckPageHost : public TPageHost {
public:
    explicit TBoardCheckPageHost(TZUFIniFile& ini) : ini_(ini) {}
    TZUFIniFile& IniFile() override { return ini_; }
    void SetUiEnabled(bool enabled) override { busy += enabled ? -1 : 1; }
    void ClearArpCache() override { ++arpClears; }
    TListFontChoice& ListFonts() override { return fonts_; }
    QWidget* DialogParent() override { return nullptr; }
    QColor ModelColour() override { return QColor(0x70, 0x92, 0xBE); }
    void DimForDialog(bool) override {}

    int busy = 0;  // entered and not left
    int arpClears = 0;

private:
    TZUFIniFile& ini_;
    TListFontChoice fonts_;
};

class BoardCheckFixture : public ServiceFixture, public TBoardCheckHost {
protected:
    BoardCheckFixture()
    {
        sim.SetBehaviour(&fw);
        TFwInstallOptions install;
        install.installMs = 0;
        fw.SetInstallOptions(install);
        Select("KX-5812");
        settings.FileName = "KX-5812";
        page = std::make_unique<TMainBoardCheckTabPage>(pageHost, *this, sheet.get());
        page->ModelChanged(Layout(true));
    }

    TFunctionContext& Functions() override { return functions; }
    std::string LogFolder() override { return logDir.Path().string(); }

    // A model's layout as far as the page reads it: whether the clock entry is offered.
    static TFunctionMenuLayout Layout(bool clockOffered)
    {
        TFunctionMenuLayout layout;
        TMenuEntryLayout clock;
        clock.Def = &MenuEntryDefs[0];
        clock.Offered = clockOffered;
        layout.Entries.push_back(clock);
        return layout;
    }

    template <typename T>
    T* Control(const QString& name) const
    {
        return sheet->findChild<T*>(name);
    }
    QPushButton* StepButton(int step) const { return Control<QPushButton>(QString("BC_Stp%1Button").arg(step)); }
    // The step buttons that are enabled in their own right (the group box may be
    // disabled around them), as "1 2 ...".
    std::string EnabledSteps() const
    {
        std::string steps;
        for (int step = 1; step <= kInspectionStepCount; ++step)
            if (StepButton(step)->isEnabledTo(Control<QWidget>("BC_OpeGroupBox")))
                steps += (steps.empty() ? "" : " ") + std::to_string(step);
        return steps;
    }
    // The step whose "done" label shows, 0 for none.
    int MarkedStep() const
    {
        for (int step = 1; step <= kInspectionStepCount; ++step)
            if (!Control<QWidget>(QString("BC_Stp%1Label").arg(step))->isHidden())
                return step;
        return 0;
    }
    bool Masked() const { return !Control<QWidget>("BC_OpeMaskPanel")->isHidden(); }
    QLineEdit& SerialEdit() const { return *Control<QLineEdit>("BC_BdSerialEdit"); }
    // Types the serial and confirms it with Yes.
    void ConfirmSerial(const QString& serial)
    {
        SerialEdit().setText(serial);
        prompt.QueueAnswer(IDYES);
        page->BC_BdSerialEditKeyPress();
    }
    // Clicks the step with OK to its start question.
    void RunStep(int step)
    {
        prompt.QueueAnswer(IDOK);
        StepButton(step)->click();
    }
    void SetHold(bool released)
    {
        auto* hold = Control<QCheckBox>("BC_OpeHoldCheckBox");
        if (hold->isChecked() != released)
            hold->click();
    }
    std::vector<std::vector<std::string>> ListedRows() const
    {
        std::vector<std::vector<std::string>> rows;
        auto* list = Control<QTreeWidget>("BC_ListView");
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            std::vector<std::string> row;
            for (int c = 0; c < list->columnCount(); ++c)
                row.push_back(list->topLevelItem(i)->text(c).toStdString());
            rows.push_back(row);
        }
        return rows;
    }

    bool app = (GuiTestApp(), true);  // before any widget
    TFwPrinterBehaviour fw{dir.Path()};
    TTempDir logDir;
    TZUFParamData paramSet3;
    TBoardCheckFunctionHost functionHost;
    TFunctionContext functions{ctx, paramSet3, &functionHost};
    TBoardCheckPageHost pageHost{settings};
    std::unique_ptr<QWidget> sheet = std::make_unique<QWidget>();
    std::unique_ptr<TMainBoardCheckTabPage> page;
};
