// The tool's steps against a sample printer (SamplePrinter.h) on loopback, as
// far as they run without a window: the printer made in the fixture's folder,
// the link with "unknown" selected, which finds the model, then a receive on
// the adjustment, setup and log-analysis pages, each with what it listed and
// the boxes it showed.
#pragma once

#include "SamplePrinter.h"
#include "ServiceFixture.h"

#include "functions/FunctionMessages.h"
#include "listup/adjust/AdjustPageOps.h"
#include "listup/loganalysis/LogAnalysisPageOps.h"
#include "listup/setup/SetupPageOps.h"
#include "mainform/FunctionMenuLayout.h"
#include "models/GuiControlRecord.h"
#include "services/PrinterLink.h"
#include "services/ServiceMessages.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// What one receive listed and the boxes it showed (the start question answered OK).
struct TSampleReceive {
    std::vector<TMessageBoxRequest> Boxes;
    std::vector<std::string> Lines;
    TListInfoTexts Info;
    std::map<int, size_t> CardRows;  // log analysis: the rows of each card the model offers
};

// Whether the model offers the page of a parameter tab ("APR", "SIR", "LGA").
inline bool SampleModelOffers(const std::string& model, const char* code)
{
    TTabFlags flags{};
    const TModelDefineRow* row = FindModelDefine(model);
    for (const TTabDef& tab : ParamTabDefs)
        if (std::string(tab.Code) == code)
            return row && TGuiControlRecord().GetTabFlags(row->modelNumber, flags) == 0 && flags[tab.Flag] == 1;
    return false;
}

class SamplePrinterFixture : public ServiceFixture {
protected:
    // The fixture's folder holds one printer of the model.
    void Make(const std::string& model)
    {
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            std::filesystem::remove_all(entry.path());
        std::string error;
        ASSERT_EQ(WriteSamplePrinter(model, kFixedSampleDay, dir.Path(), error), 0) << error;
    }


    // The printer the steps talk to: the fixture's simulator unless another port is given.
    void UsePort(uint16_t port) { port_ = port; }

    // The link of the Option dialog with "unknown" selected; the model it selected.
    std::string Link()
    {
        Select("unknown");
        host.selected.clear();
        prompt.Clear();
        TPrinterLink link(ctx);
        link.StandardPort = link.AlternatePort = Port();
        link.Run();
        target.SetPort(Port());
        return host.selected.empty() ? std::string() : host.selected.back();
    }

    TSampleReceive ReceiveAdjustments()
    {
        TAdjustParamCore page(settings, paramSet2);
        return Receive([&] { AdjustRecv(page, ctx); }, [&] { return Listed(page); });
    }

    // The menu setup, then every user type.
    TSampleReceive ReceiveSetup()
    {
        uint8_t rotary = 0;
        TSetupInfoCore page(settings, paramSet2, rotary);
        return Receive([&] { SetupRecv(page, ctx); }, [&] { return Listed(page); });
    }

    // One line per row of every card, the card's number first.
    TSampleReceive ReceiveLogs()
    {
        TZUFParamData paramSet4;
        TLogAnalysisCore page(settings, paramSet2, paramSet4);
        return Receive([&] { LogAnalysisRecv(page, ctx); }, [&] { return Listed(page); });
    }

    // What each page listed, as the receives above take it.
    static TSampleReceive Listed(const TAdjustParamCore& page) { return {{}, page.Memo.Lines(), page.Info, {}}; }
    static TSampleReceive Listed(const TSetupInfoCore& page)
    {
        TSampleReceive r{{}, page.SetupMemo.Lines(), page.Info, {}};
        r.Lines.insert(r.Lines.end(), page.UserTypeMemo.Lines().begin(), page.UserTypeMemo.Lines().end());
        return r;
    }
    static TSampleReceive Listed(const TLogAnalysisCore& page)
    {
        TSampleReceive r{{}, {}, page.Info, {}};
        for (int card = 0; card < LOG_CARDS; ++card) {
            if (page.Offers(card))
                r.CardRows[card] = page.Lists[static_cast<size_t>(card)].Rows.size();
            for (const TLogCardRow& row : page.Lists[static_cast<size_t>(card)].Rows) {
                std::string line = std::to_string(card) + ":";
                for (const std::string& cell : row.SubItems)
                    line += " " + cell;
                r.Lines.push_back(line);
            }
        }
        return r;
    }

    static bool Offers(const std::string& model, const char* code) { return SampleModelOffers(model, code); }

    // The steps of ExpectTheListPagesList: the link, which leaves in the
    // prompt only the boxes of the link itself and returns the model it
    // selected, the serial number of the printer it linked, and the receive of
    // each list page. A step not given is the fixture's, over its context
    // (Link, ReceiveAdjustments, ReceiveSetup, ReceiveLogs).
    struct TListSteps {
        std::function<std::string()> Link;
        std::function<std::string()> Serial;
        std::function<TSampleReceive()> Adjustments, Setup, Logs;
    };

    // The link finds the model, and each of the three list pages that the model
    // offers lists lines with no box but its start question and its closing
    // notice: every log card the model offers lists entries (but the
    // head-replacement card of a model that keeps no ring of them), and the
    // information panel shows the printer's serial number and records.
    void ExpectTheListPagesList(const std::string& model, const TListSteps& steps = {})
    {
        SCOPED_TRACE(model);
        ASSERT_EQ(steps.Link ? steps.Link() : Link(), model);
        EXPECT_EQ(Texts(), std::vector<std::string>{Id(MSGBOX_AUTOPM_SEL_FIN)});
        const std::string serial = (steps.Serial ? steps.Serial() : ctx.PrinterSerial) + " (" + model + ")";
        const auto panel = [&](const TSampleReceive& r) {
            EXPECT_EQ(r.Info.Serial, serial);
            for (const std::string& text : {r.Info.FirmVer, r.Info.OpeTime, r.Info.TotalPrint, r.Info.FpgaDigaVer})
                EXPECT_EQ(text.find("unsupported"), std::string::npos) << text;
        };
        const auto texts = [](const TSampleReceive& r) {
            std::vector<std::string> t;
            for (const TMessageBoxRequest& box : r.Boxes)
                t.push_back(box.text);
            return t;
        };
        if (Offers(model, "APR")) {
            const TSampleReceive r = steps.Adjustments ? steps.Adjustments() : ReceiveAdjustments();
            EXPECT_EQ(texts(r), (std::vector<std::string>{Id(MSGBOX_SEQ_START_CONF), Id(MSGBOX_AJST_PARAM_DL_FIN)}));
            EXPECT_FALSE(r.Lines.empty());
            panel(r);
        }
        if (Offers(model, "SIR")) {
            const TSampleReceive r = steps.Setup ? steps.Setup() : ReceiveSetup();
            EXPECT_EQ(texts(r), (std::vector<std::string>{Id(MSGBOX_SEQ_START_CONF), Id(MSGBOX_SETUP_INFO_DL_FIN)}));
            EXPECT_FALSE(r.Lines.empty());
            panel(r);
        }
        if (Offers(model, "LGA")) {
            const TSampleReceive r = steps.Logs ? steps.Logs() : ReceiveLogs();
            ASSERT_EQ(r.Boxes.size(), 2u);
            EXPECT_EQ(r.Boxes[0].text, Id(MSGBOX_SEQ_START_CONF));
            const TModelData* data = settings.FindModel(model);
            const bool ring = data && data->HistoryCount != 0;
            if (ring) {
                EXPECT_EQ(r.Boxes[1].flags & MB_ICONMASK, unsigned(MB_ICONINFORMATION)) << r.Boxes[1].text;
            }
            EXPECT_FALSE(r.CardRows.empty());
            for (const auto& [card, rows] : r.CardRows)
                if (card != HDR || ring) {
                    EXPECT_GT(rows, 0u) << "card " << card;
                }
            panel(r);
        }
    }

    // A receive run with its start question answered OK: what take reads of
    // the page then, and the boxes shown.
    template <typename Run, typename Take>
    TSampleReceive Receive(Run run, Take take)
    {
        prompt.Clear();
        prompt.QueueAnswer(IDOK);
        run();
        TSampleReceive r = take();
        r.Boxes = prompt.Boxes();
        return r;
    }

private:
    uint16_t Port() const { return port_ ? port_ : sim.Port(); }

    uint16_t port_ = 0;
};
