// The cost of the fit of the monitors' value boxes: the 72 value boxes of the
// head voltage and temperature monitor (12 heads), each holding a value its
// own font does not hold, which the fit draws elided, against as many plain
// boxes (line edits without the fit) of the same places, fonts, colours and
// values, offscreen. Each run draws every box of both kinds ten times
// unchanged, then gives every box a new value of the same width and draws it
// (a value change: the setText and the paint that shows it), the two kinds
// in turn, first one then the other; the ratios are taken run by run, so
// that both kinds meet the same load. Prints the medians per box and, last,
// the median ratios.
#include "monitors/HdVoltTempMonitorDlg.h"
#include "monitors/MonitorControls.h"
#include "../BenchMedian.h"
#include "../BenchMonitorHost.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr int kPaintsPerRun = 10;
const QString kValues[2] = {"-2147483648", "-2147483647"};

// A line edit drawn as the value box is, without the fit.
QLineEdit* PlainBox(const QLineEdit* box)
{
    auto* plain = new QLineEdit(box->parentWidget());
    plain->setReadOnly(box->isReadOnly());
    plain->setFrame(box->hasFrame());
    plain->setFocusPolicy(box->focusPolicy());
    plain->setFont(box->font());
    plain->setAlignment(box->alignment());
    plain->setPalette(box->palette());
    plain->setTextMargins(box->textMargins());
    plain->setGeometry(box->geometry());
    return plain;
}

// The microseconds per box of work done on every box.
double MicrosecondsPerBox(const std::vector<QLineEdit*>& boxes, const std::function<void(QLineEdit*)>& work)
{
    const auto t0 = std::chrono::steady_clock::now();
    for (QLineEdit* box : boxes)
        work(box);
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(t1 - t0).count() / double(boxes.size());
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 101;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);

    TBenchMonitorHost host;
    host.ini.CurrentModel.HeadChannelCount = "12";
    THdVoltTempMonitorDlg dlg(host);
    dlg.ShowOrRaise(QString());
    QApplication::processEvents();

    std::vector<QLineEdit*> fitted, plain;
    for (const auto& row : dlg.ValueEdits)
        for (QLineEdit* box : row) {
            fitted.push_back(box);
            plain.push_back(PlainBox(box));
        }
    QImage picture(64, 32, QImage::Format_ARGB32_Premultiplied);
    const auto paint = [&picture](QLineEdit* box) { box->render(&picture, QPoint(), QRegion(), {}); };
    for (size_t i = 0; i < fitted.size(); ++i) {
        fitted[i]->setText(kValues[0]);
        plain[i]->setText(kValues[0]);
        paint(fitted[i]);
        paint(plain[i]);
        // Every box of the monitor is one the fit draws.
        if (ShownValue(fitted[i]).Text == kValues[0]) {
            std::fprintf(stderr, "%s shows its value in its own font\n", qPrintable(fitted[i]->objectName()));
            return 1;
        }
    }

    std::vector<double> paintFitted, paintPlain, changeFitted, changePlain, paintRatio, changeRatio;
    for (int run = 0; run < runs; ++run) {
        const QString& value = kValues[(run + 1) % 2];
        const auto paints = [&](const std::vector<QLineEdit*>& boxes) {
            return MicrosecondsPerBox(boxes, [&](QLineEdit* box) {
                for (int i = 0; i < kPaintsPerRun; ++i)
                    paint(box);
            }) / kPaintsPerRun;
        };
        const auto change = [&](const std::vector<QLineEdit*>& boxes) {
            return MicrosecondsPerBox(boxes, [&](QLineEdit* box) {
                box->setText(value);
                paint(box);
            });
        };
        double pf, pp, cf, cp;
        if (run % 2) {
            pf = paints(fitted), pp = paints(plain), cf = change(fitted), cp = change(plain);
        } else {
            pp = paints(plain), pf = paints(fitted), cp = change(plain), cf = change(fitted);
        }
        paintFitted.push_back(pf);
        paintPlain.push_back(pp);
        changeFitted.push_back(cf);
        changePlain.push_back(cp);
        paintRatio.push_back(pf / pp);
        changeRatio.push_back(cf / cp);
    }
    const double r = MedianOf(paintRatio), s = MedianOf(changeRatio);
    std::printf("value boxes of the head voltage and temperature monitor: %zu fitted, %zu plain, %d runs\n",
                fitted.size(), plain.size(), runs);
    std::printf("paint of an unchanged value: median %.2f us a fitted box, %.2f us a plain box\n",
                MedianOf(paintFitted), MedianOf(paintPlain));
    std::printf("value change (setText and its paint): median %.2f us a fitted box, %.2f us a plain box\n",
                MedianOf(changeFitted), MedianOf(changePlain));
    NoteTarget(r, 1.5);
    std::printf("value_fit: paint of an unchanged fitted box %.2f x a plain box's, a value change %.2f x a plain "
                "box's\n",
                r, s);
    return 0;
}
