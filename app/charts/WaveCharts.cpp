#include "charts/WaveCharts.h"

#include "charts/AxisTicks.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace WaveCharts {

const QColor kWaveColour(0x00, 0x80, 0xFF);
const QColor kStepColour(0xFF, 0x00, 0x10);
const QColor kGuideColour(0x80, 0x80, 0x80);
// The size of text the charts are laid out for, and the one they take under a
// larger desktop font.
constexpr qreal kChartPoints = 9;
constexpr qreal kSmallerChartPoints = 8;

QLineSeries* Series(QChart* chart, const QColor& colour, int width = 1, Qt::PenStyle style = Qt::SolidLine)
{
    auto* s = new QLineSeries(chart);
    QPen pen(colour);
    pen.setWidth(width);
    pen.setStyle(style);
    s->setPen(pen);
    chart->addSeries(s);
    return s;
}

QList<QPointF> Points(const TWavePoints& points)
{
    QList<QPointF> list;
    list.reserve(static_cast<qsizetype>(points.size()));
    for (const TWavePoint& p : points)
        list.append(QPointF(p.x, p.y));
    return list;
}

}  // namespace WaveCharts

TWaveCharts::TWaveCharts(QWidget* parent) : QWidget(parent)
{
    using namespace WaveCharts;
    setObjectName("WE_ChartPanel");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 0, 4, 0);
    column->setSpacing(0);
    wave_ = MakeChart("WE_Wave_Chart");
    wave_.Chart->setTitle(QString::fromUtf8("吐出波形"));
    wave_.View->setAccessibleName(wave_.Chart->title());  // what a screen reader reads: its title
    wave_.Series = {Series(wave_.Chart, kGuideColour), Series(wave_.Chart, kWaveColour),
                    Series(wave_.Chart, kWaveColour, 3), Series(wave_.Chart, kGuideColour, 1, Qt::DotLine),
                    Series(wave_.Chart, kGuideColour, 1, Qt::DotLine)};
    wave_.Value->setLabelFormat("%.0f");
    wave_.Value->setGridLineVisible(false);
    wave_.Series[1]->setPointLabelsFormat("@yPoint");
    wave_.Series[1]->setPointLabelsVisible(false);
    // The column's height shared five parts to the waveform chart and two to
    // each flag chart (about 350 px at the window's opening size); at the
    // least each flag chart keeps a plot high enough for both labels of its
    // axis (as at the opening size), and the waveform chart room for the
    // labels of both its axes (below).
    wave_.View->setMinimumHeight(60);
    column->addWidget(wave_.View, 5);
    const char* flagNames[] = {"WE_LAT_Chart", "WE_NCHG_Chart", "WE_CH_Chart", "WE_DTS_Chart"};
    for (size_t i = 0; i < flags_.size(); ++i) {
        TChart& c = flags_[i];
        c = MakeChart(flagNames[i]);
        c.Series = {Series(c.Chart, kStepColour), Series(c.Chart, kGuideColour, 1, Qt::DotLine),
                    Series(c.Chart, kGuideColour, 1, Qt::DotLine)};
        c.Value->setRange(-1, 2);
        c.Value->setLabelFormat("%.0f");
        c.Time->setLabelsVisible(false);
        // They show the flags; the keyboard operates nothing there (the
        // waveform chart above keeps its menu).
        c.View->setFocusPolicy(Qt::NoFocus);
        column->addWidget(c.View, 2);
    }
    for (TChart* c : Charts())
        KeepChartTextSize(*c);
    for (TChart& c : flags_) {
        // Its title's line, a line of labels and a little more for the plot,
        // and the chart's margins and paddings about them.
        const int lines = QFontMetrics(c.Chart->titleFont()).height() + QFontMetrics(c.Value->labelsFont()).height();
        c.View->setMinimumHeight(lines + 26);
    }
    {
        // The waveform chart its title's line, one for the labels of each
        // axis, and room for its plot about them.
        const int labels = QFontMetrics(wave_.Value->labelsFont()).height();
        const int lines = QFontMetrics(wave_.Chart->titleFont()).height() + 2 * labels;
        wave_.View->setMinimumHeight(std::max(60, lines + 40));
    }
    for (TChart* c : Charts()) {
        for (QLineSeries* s : c->Series) {
            s->attachAxis(c->Time);
            s->attachAxis(c->Value);
        }
        KeepAxisTicksFitted(c->Chart, {c->Value});
    }
}

TWaveCharts::TChart TWaveCharts::MakeChart(const char* name)
{
    TChart c;
    c.Chart = new QChart;
    c.Chart->legend()->hide();
    // The plot takes all the chart's height but its title and axis labels.
    c.Chart->setMargins(QMargins(2, 2, 2, 2));
    c.Chart->layout()->setContentsMargins(0, 0, 0, 0);
    c.Chart->setBackgroundRoundness(0);
    c.View = new QChartView(c.Chart, this);
    c.View->setObjectName(name);
    c.View->setRenderHint(QPainter::Antialiasing, false);
    c.Time = new QValueAxis(c.Chart);
    c.Value = new QValueAxis(c.Chart);
    c.Chart->addAxis(c.Time, Qt::AlignBottom);
    c.Chart->addAxis(c.Value, Qt::AlignLeft);
    return c;
}

void TWaveCharts::KeepChartTextSize(TChart& c)
{
    // Under a larger desktop font the charts' titles and axis labels are
    // drawn a point smaller than the size the charts are laid out for: at the
    // window's opening size five charts in larger text would leave no room
    // for their axis labels, and everything else on the page takes the
    // desktop's font and more of the page's height.
    const qreal points = QApplication::font().pointSizeF();
    if (points <= WaveCharts::kChartPoints)
        return;
    const auto kept = [points](QFont font) {
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * WaveCharts::kSmallerChartPoints / points);
        return font;
    };
    c.Chart->setTitleFont(kept(c.Chart->titleFont()));
    for (QValueAxis* axis : {c.Time, c.Value})
        axis->setLabelsFont(kept(axis->labelsFont()));
}

std::array<TWaveCharts::TChart*, 5> TWaveCharts::Charts()
{
    return {&wave_, &flags_[0], &flags_[1], &flags_[2], &flags_[3]};
}

QWidget* TWaveCharts::WaveView()
{
    return wave_.View;
}

void TWaveCharts::SetFlagTitles(const std::vector<std::string>& titles)
{
    for (size_t i = 0; i < flags_.size() && i < titles.size(); ++i)
        flags_[i].Chart->setTitle(QString::fromStdString(titles[i]));
}

void TWaveCharts::FitAxes()
{
    // Qt's axes have no automatic maximum: it is the largest time (or, on the
    // waveform chart's voltage axis, the largest voltage) any series holds.
    auto largest = [](const TChart& c, bool times) {
        qreal top = 0;
        for (QLineSeries* s : c.Series)
            for (const QPointF& p : s->points())
                top = std::max(top, times ? p.x() : p.y());
        return top > 0 ? top : 1.0;
    };
    for (TChart* c : Charts())
        if (c->AutoMaximum)
            c->Time->setRange(0, largest(*c, true));
    wave_.Value->setRange(0, largest(wave_, false));
}

void TWaveCharts::Clear()
{
    for (TChart* c : Charts()) {
        for (QLineSeries* s : c->Series)
            s->clear();
        c->AutoMaximum = true;
    }
    FitAxes();
}

void TWaveCharts::ShowOutput(const TWaveChartOutput& output)
{
    using WaveCharts::Points;
    wave_.Series[0]->replace(Points(output.BaseLine));
    wave_.Series[1]->replace(Points(output.Wave));
    for (size_t i = 0; i < flags_.size(); ++i)
        flags_[i].Series[0]->replace(Points(output.Steps[i]));
    FitAxes();
}

void TWaveCharts::ClearGuides()
{
    for (size_t i = 2; i < wave_.Series.size(); ++i)
        wave_.Series[i]->clear();
    for (TChart& c : flags_)
        for (size_t i = 1; i < c.Series.size(); ++i)
            c.Series[i]->clear();
}

void TWaveCharts::ShowGuides(const TWaveGuides& guides)
{
    using WaveCharts::Points;
    wave_.Series[2]->replace(Points(guides.Piece));
    wave_.Series[3]->replace(Points(guides.WaveBegin));
    wave_.Series[4]->replace(Points(guides.WaveEnd));
    for (TChart& c : flags_) {
        c.Series[1]->replace(Points(guides.FlagBegin));
        c.Series[2]->replace(Points(guides.FlagEnd));
    }
    FitAxes();
}

void TWaveCharts::Zoom(double minimum, double maximum)
{
    for (TChart* c : Charts()) {
        c->AutoMaximum = false;
        c->Time->setRange(minimum, maximum);
    }
}

bool TWaveCharts::TogglePointLabels()
{
    const bool show = !wave_.Series[1]->pointLabelsVisible();
    wave_.Series[1]->setPointLabelsVisible(show);
    return show;
}

bool TWaveCharts::ToggleVoltageLines()
{
    const bool show = !wave_.Value->isGridLineVisible();
    wave_.Value->setGridLineVisible(show);
    return show;
}
