// The cancel a user presses, tried over every function that transfers: the
// header's job-cancel control, the communication dialog's abort, and Escape
// or the close box of the window in front, pressed at a moment of the
// function drawn from a grid (every 10 ms of its first 400 ms, then every
// 50 ms up to its end), with the printer answering at once, after 50 ms and
// after 300 ms a reply. After a press nothing more is sent to the printer
// (no further request, block or acknowledgement; the cancel itself aside),
// no file is saved, and the function ends: a cancel control tells one notice
// and no box follows it, a close tells nothing. The moments and ways are
// drawn with a fixed seed, so that each run presses the same.
#include "app/mainform/ClosingWalk.h"

#include "common/ClickLabel.h"
#include "dialogs/CommDlg.h"
#include "support/CancelTrial.h"

#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <iostream>
#include <random>

namespace CancelTrialTest {

using namespace CloseDuringTransferTest;

// Presses drawn for each pace of the printer.
constexpr int kPressesPerPace = 2;

enum class TCancelWay { Header, Abort, Close };

const char* Name(TCancelWay w)
{
    switch (w) {
    case TCancelWay::Header: return "the header's cancel";
    case TCancelWay::Abort: return "the abort";
    case TCancelWay::Close: return "a close";
    }
    return "";
}

// The files of a folder with their times.
std::map<std::string, std::filesystem::file_time_type> FilesOf(const std::filesystem::path& folder)
{
    std::map<std::string, std::filesystem::file_time_type> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file())
            files[it->path().string()] = it->last_write_time();
    return files;
}

struct TTrialWalk : TClosingWalk {
    explicit TTrialWalk(const std::string& model) : TClosingWalk(model)
    {
        form->TransferComm().SocketFactory = LoggingSockets(log);
    }
    void SetPace(int ms)
    {
        TSimScript script = sim.Script();
        script.delayMs = ms;
        sim.SetScript(script);
    }
    bool FunctionWorks() const { return form->Working() || Work().Depth() > 0; }
    std::map<std::string, std::filesystem::file_time_type> Saved() const
    {
        auto files = FilesOf(backup.Path());
        files.merge(FilesOf(out.Path()));
        return files;
    }

    std::shared_ptr<TSendLog> log = std::make_shared<TSendLog>();
};

class CancelTrial : public ::testing::TestWithParam<TFunction> {};

TEST_P(CancelTrial, NothingIsSentAfterThePressAndOneCancelTellsOneThing)
{
    const TFunction& fn = GetParam();
    if (*fn.InDialog)
        GTEST_SKIP() << "the same function as its row without a dialog";
    // Exit's transfers after its questions are the printer-information
    // backup in the progress dialog, which has no cancel (the Functions
    // menu's row presses in its checks); the panel emulator's mirror runs
    // jobs of its own in its dialog, which its close ends (the close table).
    if (std::string(fn.Name) == "Exit" || std::string(fn.Name) == "PanelEmu")
        GTEST_SKIP() << "no cancel control reaches its transfers";
    TTrialWalk w(fn.Model);
    ASSERT_FALSE(HasFailure());
    const std::string name = fn.Name;
    const std::vector<int> notices = {1601, 813, 814};
    auto prepare = [&](int pace) {
        w.SetPace(0);
        w.Prepare(fn);
        w.SetPace(pace);
    };
    auto settle = [&] {
        EXPECT_TRUE(WaitProcessingEvents(
            [&] { return !w.FunctionWorks() && !QApplication::activeModalWidget() && !Work().Silenced(); }));
    };

    // The function's length at once and the datagrams it sends, from one run
    // to its normal end.
    ASSERT_NO_FATAL_FAILURE(prepare(0));
    const size_t sentBefore = w.log->Size();
    QElapsedTimer clock;
    clock.start();
    w.Start(name);
    const int length = static_cast<int>(clock.elapsed());
    const int datagrams = static_cast<int>(w.log->Size() - sentBefore);
    settle();

    std::mt19937 rng(kCancelTrialSeed + static_cast<unsigned>(std::hash<std::string>{}(name + fn.Model) % 1000));
    int presses = 0;
    std::vector<std::string> failures;
    for (const int pace : kCancelTrialPaces) {
        const std::vector<int> grid = CancelTrialMoments(CancelTrialLastMoment(length, datagrams, pace));
        for (int draw = 0; draw < kPressesPerPace; ++draw) {
            const int moment = grid[std::uniform_int_distribution<size_t>(0, grid.size() - 1)(rng)];
            const auto way = static_cast<TCancelWay>(std::uniform_int_distribution<int>(0, 2)(rng));
            const bool escape = std::uniform_int_distribution<int>(0, 1)(rng) == 0;
            ASSERT_NO_FATAL_FAILURE(prepare(pace));
            bool pressed = false, inDialog = false;
            size_t sendsAtPress = 0, boxesAtPress = 0;
            std::map<std::string, std::filesystem::file_time_type> savedAtPress;
            QTimer press;
            press.setSingleShot(true);
            QObject::connect(&press, &QTimer::timeout, [&] {
                if (!w.FunctionWorks())
                    return;
                QWidget* front = QApplication::activeModalWidget();
                TCommDlg& comm = w.form->CommDialog();
                const bool otherInFront = front && front != &comm;
                if (way != TCancelWay::Close && otherInFront && !comm.isVisible())
                    return;  // the window in front has no such control
                // A window without a cancel of its own (a progress or job
                // dialog) waits for its work when it closes.
                const auto* dialog = qobject_cast<TWykDialog*>(front);
                if (way == TCancelWay::Close && (front == &comm || (dialog && !dialog->CloseCancelsWork())))
                    return;
                // No datagram goes out between the count and the press.
                const std::lock_guard gate(w.form->TransferComm().SendGate);
                pressed = true;
                inDialog = front != nullptr;
                sendsAtPress = w.log->Size();
                boxesAtPress = w.walk.Boxes();
                savedAtPress = w.Saved();
                switch (way) {
                case TCancelWay::Header:
                    QTest::mouseClick(w.form->findChild<TClickLabel*>("CommCancelLabel"), Qt::LeftButton);
                    break;
                case TCancelWay::Abort:
                    if (comm.isVisible())
                        QTest::mouseClick(comm.findChild<QPushButton*>("Button1"), Qt::LeftButton);
                    else
                        comm.Button1Click();
                    break;
                case TCancelWay::Close: {
                    // Escape closes a dialog; the main window, the close box.
                    QWidget* window = front ? front : w.form.get();
                    if (escape && front)
                        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
                    else
                        window->close();
                    break;
                }
                }
            });
            press.start(moment);
            w.Start(name);
            press.stop();
            settle();
            if (!pressed)
                continue;
            ++presses;
            std::string what;
            if (const std::string sent = w.log->SentFrom(sendsAtPress); !sent.empty())
                what += " sent after the press:" + sent + ";";
            const std::vector<TMessageBoxRequest>& boxes = w.lastStep.Boxes;
            std::vector<std::string> told;
            for (size_t i = boxesAtPress; i < boxes.size(); ++i)
                told.push_back(boxes[i].text.substr(0, 12));
            const bool oneNotice =
                told.size() == 1 && std::any_of(notices.begin(), notices.end(), [&](int id) {
                    return boxes.back().text.starts_with(TMessageIds::Text(id));
                });
            if (way != TCancelWay::Close && !oneNotice)
                what += " told other than one notice:";
            if (way == TCancelWay::Close && !told.empty())
                what += " told after a close:";
            if (!oneNotice || way == TCancelWay::Close)
                for (const std::string& text : told)
                    what += " " + text;
            for (const auto& [path, time] : w.Saved())
                if (!savedAtPress.count(path) || savedAtPress[path] != time)
                    what += " saved " + std::filesystem::path(path).filename().string() + ";";
            if (!what.empty())
                failures.push_back(std::string(Name(way)) + (way == TCancelWay::Close ? escape && inDialog ? " (Escape)" : " (close box)" : "") +
                                   " at " + std::to_string(moment) + " ms, " + std::to_string(pace) +
                                   " ms a reply:" + what);
        }
    }
    std::cout << "cancel trial " << fn.Name << " on " << fn.Model << ": presses " << presses << ", failures "
              << failures.size() << "\n";
    for (const std::string& failure : failures)
        ADD_FAILURE() << failure;
}

INSTANTIATE_TEST_SUITE_P(EveryFunction, CancelTrial, ::testing::ValuesIn(kFunctions), FunctionTestName);

}  // namespace CancelTrialTest
