// Every value of the information panels shows whole for the sample printer of
// every model, in every language: the main window against the simulator
// serving the model's sample receives on the setup, adjustment, log-analysis,
// error-history and speed-ripple pages the model offers, then opens the
// sample's file on each (param.prm, speed.rpl, and the error-log file of its
// errlog.hst), and every value label of the page's panel must hold its
// text's ink whole (as wide as the text drawn with room to spare, its last
// pixel column included), inside the label, its cell and the panel's rows.
// One window serves every model of a language; a text is drawn once for
// each size of label that shows it.
#include "support/DrawnInk.h"
#include "support/SimMainWindow.h"

#include "SamplePrinter.h"

#include "mainform/FunctionMenuLayout.h"
#include "pages/TabPage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace InfoPanelValuesTest {

namespace fs = std::filesystem;

const char* const kLanguages[] = {"English", "Japanese", "Korean", "Chinese"};

// The pages of the sample's files: tab code, panel prefix, the file they
// open (the error history an error-log file of the sample's error history:
// the printer's module ID, then the log).
struct TPanelPage {
    const char* Code;
    const char* Prefix;
    const char* File;
};
const TPanelPage kPages[] = {
    {"SIR", "SU_", "param.prm"}, {"APR", "AP_", "param.prm"}, {"LGA", "LA_", "param.prm"},
    {"ELR", "EL_", "ErrorLog/errlog.hst"}, {"RPL", "SR_", "speed.rpl"},
};
const char* const kItems[] = {"FilePath", "CreDate",   "AppVer",    "ActTag",     "Serial",
                              "FpgaDigaVer", "FirmVer", "ColorType", "TotalPrint", "OpeTime"};

// Answers as an engineer who goes on: OK and Yes to every question.
class TGoOnPrompt final : public TUserPrompt {
public:
    TGoOnPrompt() : previous_(SetUserPrompt(this)) {}
    ~TGoOnPrompt() override { SetUserPrompt(previous_); }
    TGoOnPrompt(const TGoOnPrompt&) = delete;
    TGoOnPrompt& operator=(const TGoOnPrompt&) = delete;

    int MessageBox(const TMessageBoxRequest& request) override
    {
        Last = request.text;
        return (request.flags & MB_TYPEMASK) == MB_YESNO || (request.flags & MB_TYPEMASK) == MB_YESNOCANCEL ? IDYES
                                                                                                             : IDOK;
    }
    bool FileDialog(const TFileDialogRequest&, std::string& path) override
    {
        path.clear();
        return false;
    }

    std::string Last;  // the text of the last box

private:
    TUserPrompt* previous_;
};

// Judges the value labels of panels, drawing each text in a label of a size
// once (a label draws the same ink wherever it lies).
class TPanelJudge {
public:
    void Panel(QWidget* sheet, const QString& prefix, const std::string& context)
    {
        QWidget* panel = sheet->findChild<QWidget*>(prefix + "InfoPanel");
        ASSERT_NE(panel, nullptr) << context;
        for (const char* item : kItems) {
            auto* label = sheet->findChild<QLabel*>(prefix + item + "Label");
            if (!label || !label->isVisibleTo(panel) || label->text().trimmed().isEmpty())
                continue;
            const QString key = QString("%1|%2|%3x%4|%5").arg(label->font().key(), label->text()).arg(label->width())
                                    .arg(label->height()).arg(label->indent());
            auto drawn = drawn_.find(key);
            if (drawn == drawn_.end())
                drawn = drawn_.emplace(key, DrawnText(label, label->text())).first;
            if (const std::string why = InkCut(label, drawn->second, 0); !why.empty())
                cuts.insert(label->objectName().toStdString() + " \"" + label->text().toStdString() + "\" " + why +
                            " (" + context + ")");
        }
    }

    std::set<std::string> cuts;

private:
    std::map<QString, TDrawnText> drawn_;
};

// The main window of a language against the simulator, which serves the
// sample of one model after another.
struct TSampleWindow : TSimMainWindow {
    explicit TSampleWindow(const std::string& language) : TSimMainWindow("KX-4712", language)
    {
        // The window lays itself out but is not painted: the judge draws the
        // labels it looks at itself.
        form->setUpdatesEnabled(false);
    }

    // The model's sample in the served folder, alone; the model selected.
    void Model(const std::string& model)
    {
        for (const auto& entry : fs::directory_iterator(dir.Path()))
            fs::remove_all(entry.path());
        std::string error;
        ASSERT_EQ(WriteSamplePrinter(model, dir.Path(), error), 0) << error;
        std::vector<uint8_t> log = ReadBytes(dir.Path() / "OrvikModuleId");
        const std::vector<uint8_t> image = ReadBytes(dir.Path() / "errlog.hst");
        log.insert(log.end(), image.begin(), image.end());
        fs::create_directory(dir.Path() / "ErrorLog");
        WriteBytes(dir.Path() / "ErrorLog" / "errlog.hst", log);
        form->SelectModel(model);
        layout = BuildFunctionMenuLayout(*form->IniFile());
    }
    bool Offered(const std::string& code) const
    {
        const TTabLayout* tab = layout.PageTab(code);
        if (!tab)
            tab = layout.ParamTab(code);
        return tab && tab->Shown;
    }
    // Shows the page's sheet as its tab does.
    QWidget* Show(const std::string& code)
    {
        auto* pages = form->findChild<QTabWidget*>("PageControl1");
        QWidget* sheet = form->findChild<QWidget*>(QString::fromStdString("TabSheet_" + code));
        if (layout.ParamTab(code)) {
            pages->setCurrentWidget(form->findChild<QWidget*>("TabSheet_PRM"));
            form->findChild<QTabWidget*>("PR_PageControl")->setCurrentWidget(sheet);
        } else {
            pages->setCurrentWidget(sheet);
        }
        QApplication::processEvents();
        return sheet;
    }
    // The page's receive button, clicked.
    bool Receive(const std::string& code)
    {
        for (const TTabPage::TCommandButton& b : form->Page(QString::fromStdString(code))->CommandButtons())
            if (b.Operation == TPageOperation::Recv && b.Button && b.Button->isEnabled()) {
                b.Button->click();
                QApplication::processEvents();
                return true;
            }
        return false;
    }
    void Open(const std::string& code, const std::string& file)
    {
        form->Page(QString::fromStdString(code))->Open((dir.Path() / file).string());
        QApplication::processEvents();
    }

    TGoOnPrompt goOn;
    TFunctionMenuLayout layout;
};

class InfoPanelValues : public ::testing::TestWithParam<const char*> {};

TEST_P(InfoPanelValues, EveryValueOfEveryPanelShowsWholeForTheSampleOfEveryModel)
{
    TSampleWindow window(GetParam());
    TPanelJudge judge;
    std::vector<std::string> unfilled;
    for (const std::string& model : SampleModelNames()) {
        window.Model(model);
        for (const TPanelPage& page : kPages) {
            if (!window.Offered(page.Code))
                continue;
            QWidget* sheet = window.Show(page.Code);
            const QString prefix = page.Prefix;
            auto* serial = sheet->findChild<QLabel*>(prefix + "SerialLabel");
            ASSERT_NE(serial, nullptr) << page.Code;
            for (bool received : {true, false}) {
                const std::string context = std::string(GetParam()) + ", " + model + ", " + page.Code +
                                            (received ? " received" : " opened");
                serial->clear();
                if (received)
                    EXPECT_TRUE(window.Receive(page.Code)) << context;
                else
                    window.Open(page.Code, page.File);
                // The page filled its panel from the sample.
                if (serial->text().isEmpty()) {
                    unfilled.push_back(context + ": " + window.goOn.Last);
                    continue;
                }
                judge.Panel(sheet, prefix, context);
            }
        }
    }
    for (const std::string& context : unfilled)
        ADD_FAILURE() << "the panel was not filled: " << context;
    for (const std::string& cut : judge.cuts)
        ADD_FAILURE() << cut;
}

INSTANTIATE_TEST_SUITE_P(Languages, InfoPanelValues, ::testing::ValuesIn(kLanguages));

}  // namespace InfoPanelValuesTest
