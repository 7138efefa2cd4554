// Every value of the information panels shows whole for the sample printer of
// every model, in every language: the main window at its opening size
// against the simulator serving the model's sample receives on the parameter
// edit, setup, adjustment, log-analysis, error-history, panel-information,
// monitoring and speed-ripple pages the model offers, then opens the sample's
// file on each (param.prm, speed.rpl, the error-log file of its errlog.hst,
// and the remote-diagnosis package built from the printer), and every value
// label of the page's panel must hold its text's ink whole (as wide as the
// text drawn with room to spare, its last pixel column included), inside the
// label, its cell and the panel's rows, and every value but the file path in
// the panel's visible body, unscrolled. The body scrolls sideways only for a
// path it does not hold, and holds the rows exactly: no room is kept for a
// scroll bar that does not show, nor a row hidden under one that does.
// One window serves every model of a language; a text is drawn once for
// each size of label that shows it. A panel alone then shows where the cells
// stand for their values, and in which font a cell is measured.
#include "support/DrawnInk.h"
#include "support/SimMainWindow.h"

#include "SamplePrinter.h"

#include "mainform/FunctionMenuLayout.h"
#include "mainform/GuiControl.h"
#include "pages/TabPage.h"
#include "report/TolvLinkage.h"
#include "support/ReportFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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
// the printer's module ID, then the log; the panel- and monitoring-information
// pages the package of the sample printer).
struct TPanelPage {
    const char* Code;
    const char* Prefix;
    const char* File;
};
const char* const kPackage = "printer.rdi";
const TPanelPage kPages[] = {
    {"BPE", "BP_", "param.prm"}, {"SIR", "SU_", "param.prm"},           {"APR", "AP_", "param.prm"},
    {"LGA", "LA_", "param.prm"}, {"ELR", "EL_", "ErrorLog/errlog.hst"}, {"PNR", "PN_", kPackage},
    {"MON", "MN_", kPackage},    {"RPL", "SR_", "speed.rpl"},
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
        auto* body = sheet->findChild<QScrollArea*>(prefix + "InfoBodyScrollBox");
        ASSERT_NE(body, nullptr) << context;
        // The layouts the panel's last change asked for, as the window lays
        // itself out before it paints.
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QWidget* view = body->viewport();
        bool pathOutOfView = false;
        for (const char* item : kItems) {
            auto* label = sheet->findChild<QLabel*>(prefix + item + "Label");
            if (!label || !label->isVisibleTo(panel) || label->text().trimmed().isEmpty())
                continue;
            const QString key = QString("%1|%2|%3x%4|%5").arg(label->font().key(), label->text()).arg(label->width())
                                    .arg(label->height()).arg(label->indent());
            auto drawn = drawn_.find(key);
            if (drawn == drawn_.end())
                drawn = drawn_.emplace(key, DrawnText(label, label->text())).first;
            const std::string what = label->objectName().toStdString() + " \"" + label->text().toStdString() + "\" ";
            if (const std::string why = InkCut(label, drawn->second, 0); !why.empty())
                cuts.insert(what + why + " (" + context + ")");
            // Where the unscrolled body shows the ink.
            const QRect ink = drawn->second.Ink.translated(label->mapTo(view, QPoint(0, 0)) +
                                                           QPoint(body->horizontalScrollBar()->value(), 0));
            if (view->rect().contains(ink))
                continue;
            if (std::string(item) == "FilePath")
                pathOutOfView = true;
            else
                outOfView.insert(what + QString("inks x %1 to %2 of a body %3 wide (")
                                            .arg(ink.left()).arg(ink.right()).arg(view->width()).toStdString() +
                                 context + ")");
        }
        // A scroll bar for the path alone; a body as high as its rows, or
        // higher where the panel keeps its 18 px for a thinner scroll bar.
        const bool bar = body->horizontalScrollBar()->isVisibleTo(body);
        if (bar != pathOutOfView)
            scrollBars.insert(std::string(bar ? "a scroll bar for a path in view"
                                              : "no scroll bar for a path out of view") +
                              " (" + context + ")");
        QWidget* rows = body->widget();
        if (rows && (bar ? view->height() < rows->height() : view->height() != rows->height()))
            scrollBars.insert(QString("a body %1 high for rows %2 high (").arg(view->height()).arg(rows->height())
                                  .toStdString() + context + ")");
    }

    std::set<std::string> cuts;
    std::set<std::string> outOfView;
    std::set<std::string> scrollBars;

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
        ASSERT_EQ(WriteSamplePrinter(model, kFixedSampleDay, dir.Path(), error), 0) << error;
        std::vector<uint8_t> log = ReadBytes(dir.Path() / "OrvikModuleId");
        const std::vector<uint8_t> image = ReadBytes(dir.Path() / "errlog.hst");
        log.insert(log.end(), image.begin(), image.end());
        fs::create_directory(dir.Path() / "ErrorLog");
        WriteBytes(dir.Path() / "ErrorLog" / "errlog.hst", log);
        form->SelectModel(model);
        layout = BuildFunctionMenuLayout(*form->IniFile());
        // The package the printer's information gives, for the pages that open one.
        TTempDir backup;
        TFixedReportHost reportHost;
        reportHost.folder = backup.Path().string();
        reportHost.modelName = model;
        TTolvLinkage builder(&reportHost);
        std::vector<uint8_t> package;
        ASSERT_EQ(builder.BuildRdiPackage(form->Services(), "WYK_AC_025", package), RDI_BUILT) << model;
        WriteBytes(dir.Path() / kPackage, package);
    }
    bool Offered(const std::string& code) const
    {
        const TTabLayout* tab = layout.PageTab(code);
        if (!tab)
            tab = layout.ParamTab(code);
        return tab && tab->Shown;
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
    ASSERT_EQ(window.form->size(), QSize(1200, 730));  // the window's opening size
    TPanelJudge judge;
    std::vector<std::string> unfilled;
    for (const std::string& model : SampleModelNames()) {
        window.Model(model);
        for (const TPanelPage& page : kPages) {
            if (!window.Offered(page.Code))
                continue;
            QWidget* sheet = window.ShowPage(page.Code);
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
    for (const std::string& out : judge.outOfView)
        ADD_FAILURE() << out;
    for (const std::string& bar : judge.scrollBars)
        ADD_FAILURE() << bar;
}

INSTANTIATE_TEST_SUITE_P(Languages, InfoPanelValues, ::testing::ValuesIn(kLanguages));

const QString kWideSerial = "QE3A123456 (OQ-6760ZR_L)";
const QString kOperationTime = "P:873.0 h / D:140.8 h / M:22.0 h";
const QString kWideFirmware = "unsupported(PROM) / unknown(NVRAM)";

// A list page's information panel alone, its body 880 px wide as the setup
// page's at the window's opening size.
struct TPanelSheet {
    static constexpr int kBody = 880;
    static constexpr int kInset = 127;  // title, colon and indent before a value

    TPanelSheet()
    {
        auto* v = new QVBoxLayout(&sheet);
        v->setContentsMargins(0, 0, 0, 0);
        v->addStretch(1);
        panel = TGuiControl::BuildInfoPanel(&sheet, "SU_");
        sheet.resize(kBody + 40, 400);
        sheet.show();
        QApplication::processEvents();
    }
    QWidget* Cell(const QString& item) const { return sheet.findChild<QWidget*>("SU_" + item + "Panel"); }
    QLabel* Value(const QString& item) const { return sheet.findChild<QLabel*>("SU_" + item + "Label"); }
    // Where the item's text ends in the rows.
    int ValueEnd(const QString& item) const
    {
        return Cell(item)->x() + kInset + QFontMetrics(Value(item)->font()).horizontalAdvance(Value(item)->text());
    }
    int Body() const { return sheet.findChild<QScrollArea*>("SU_InfoBodyScrollBox")->viewport()->width(); }
    bool ScrollBar() const
    {
        auto* body = sheet.findChild<QScrollArea*>("SU_InfoBodyScrollBox");
        return body->horizontalScrollBar()->isVisibleTo(body);
    }
    // The panel cleared for received or opened data, then filled and shown
    // as every page fills it: the values given, the others as short as most
    // samples' (the first column's hold in its designed width).
    void Fill(bool received, std::map<QString, QString> values)
    {
        values.merge(std::map<QString, QString>{
            {"FilePath", "/tmp/sample/param.prm"}, {"CreDate", "unsupported"}, {"AppVer", "unsupported"},
            {"ActTag", "unsupported"}, {"Serial", "XQ7A1234 (KX-533)"}, {"FpgaDigaVer", "0103 / 0021"},
            {"FirmVer", "1.14(Main)"}, {"ColorType", "4C / GV-INK"}, {"TotalPrint", "12,345 m2"},
            {"OpeTime", kOperationTime}});
        gui.SetInfoPanelMode(panel, received);
        gui.ClearInfoPanel(panel);
        for (const auto& [item, text] : values)
            gui.SetInfoValue(panel, item, text);
        gui.ExpandInfoPanel(panel);
        QApplication::processEvents();
    }

    QApplication& app = GuiTestApp();
    QWidget sheet;
    TGuiControl gui{&sheet};
    QWidget* panel = nullptr;
};

// Where the cells stand for their values, received and opened: at their
// designed places while the values fit there; else the last column moved
// left just as far as its widest value needs to end at the body's edge, no
// nearer to the values before it than some air; a value that no place in its
// row holds on a line of its own under the row; the body scrolling sideways
// for a path alone. The cells sized to their values end at one right edge.
TEST(InfoPanelLayout, EveryValueEndsInsideTheBodyWithTheCellsAsNearTheirDesignedPlacesAsTheValuesAllow)
{
    struct TCase {
        const char* Name;
        bool Received;
        std::map<QString, QString> Values;
        bool Designed;        // every cell at its designed place
        const char* OwnLine;  // the item on a line of its own, or nullptr
        int Height;
        bool ScrollBar;
    };
    // A path wider than the body even of the wider window below.
    const QString longPath = "/home/engineer/" + QString(300, 'x') + "/param.prm";
    const TCase cases[] = {
        {"short values opened", false, {}, true, nullptr, 144, false},
        {"short values received", true, {}, true, nullptr, 120, false},
        {"a wide serial number: the last column back inside", false, {{"Serial", kWideSerial}}, false, nullptr, 144,
         false},
        {"a firmware no row holds: a line of its own", false, {{"Serial", kWideSerial}, {"FirmVer", kWideFirmware}},
         false, "FirmVer", 168, false},
        {"the same received", true, {{"Serial", kWideSerial}, {"FirmVer", kWideFirmware}}, false, "FirmVer", 144,
         false},
        {"a long path scrolls alone", false, {{"FilePath", longPath}}, true, nullptr, 162, true},
    };
    const char* const rows[3][3] = {
        {"CreDate", "AppVer", "ActTag"}, {"Serial", "FpgaDigaVer", "FirmVer"}, {"ColorType", "TotalPrint", "OpeTime"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TPanelSheet s;
        ASSERT_EQ(s.Body(), TPanelSheet::kBody);
        s.Fill(c.Received, c.Values);
        std::array<int, 3> left{0, s.Cell("AppVer")->x(), -1}, widestEnd{}, lineOf{};
        int line = c.Received ? 0 : 1, right = 0;
        for (int r = 0; r < 3; ++r) {
            lineOf[size_t(r)] = line++;
            for (int k = 0; k < 3; ++k) {
                const QString item = rows[r][k];
                const bool own = c.OwnLine && item == c.OwnLine;
                EXPECT_LE(s.ValueEnd(item), s.Body()) << item.toStdString();
                EXPECT_EQ(s.Cell(item)->y(), (own ? line : lineOf[size_t(r)]) * 24) << item.toStdString();
                if (own) {
                    EXPECT_EQ(s.Cell(item)->x(), 0);
                    ++line;
                    continue;
                }
                if (k == 2 && left[2] < 0)
                    left[2] = s.Cell(item)->x();
                EXPECT_EQ(s.Cell(item)->x(), left[size_t(k)]) << item.toStdString();
                widestEnd[size_t(k)] = std::max(widestEnd[size_t(k)], s.ValueEnd(item));
                if (k == 2)
                    right = std::max(right, s.Cell(item)->x() + s.Cell(item)->width());
            }
        }
        if (c.Designed) {
            EXPECT_EQ(left[1], 268);
            EXPECT_EQ(left[2], 536);
        } else {
            EXPECT_GE(widestEnd[2], s.Body() - 1);  // moved no further than needed
            EXPECT_GE(left[1], widestEnd[0] + 8);
            EXPECT_GE(left[2], widestEnd[1] + 8);
        }
        EXPECT_EQ(s.panel->height(), c.Height);
        EXPECT_EQ(s.ScrollBar(), c.ScrollBar);
        if (!c.Received)
            right = std::max(right, s.Cell("FilePath")->width());
        for (const char* item : {"ActTag", "FirmVer", "OpeTime", "FilePath"})
            if (!s.Cell(item)->isHidden()) {
                EXPECT_EQ(s.Cell(item)->x() + s.Cell(item)->width(), right) << item;
            }

        // A wider window gives the cells their designed places back.
        s.sheet.resize(1400, 400);
        QApplication::processEvents();
        EXPECT_EQ(s.Cell("FirmVer")->y(), s.Cell("Serial")->y());
        EXPECT_EQ(s.Cell("OpeTime")->x(), s.Cell("AppVer")->x() + 268);
        EXPECT_EQ(s.panel->height(), (c.Received ? 120 : 144) + (c.ScrollBar ? 18 : 0));
    }
}

// A value cell is measured in the font its value label draws in, whatever
// font the label was given.
TEST(InfoPanelLayout, ACellIsSizedInTheFontOfItsValueLabel)
{
    for (int pixels : {11, 16}) {
        SCOPED_TRACE(pixels);
        TPanelSheet s;
        QLabel* value = s.Value("OpeTime");
        QFont font = value->font();
        font.setPixelSize(pixels);
        value->setFont(font);
        s.gui.SetInfoValue(s.panel, "OpeTime", kOperationTime);
        EXPECT_EQ(value->text(), kOperationTime);
        const double advance = QFontMetricsF(font).horizontalAdvance(kOperationTime);
        EXPECT_GE(s.Cell("OpeTime")->width() - TPanelSheet::kInset, advance);
        EXPECT_LT(s.Cell("OpeTime")->width() - TPanelSheet::kInset, advance + 2);
    }
}

}  // namespace InfoPanelValuesTest
