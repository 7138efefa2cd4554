// A plain coloured panel with an optional centred caption: the faces of the
// header, the side menu, the tab rows and the colour bars.
#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

class TPanel : public QFrame {
    Q_OBJECT
public:
    explicit TPanel(const QString& name, QWidget* parent = nullptr, QColor colour = QColor());

    void SetColour(const QColor& colour);
    QColor Colour() const { return colour_; }
    void SetCaption(const QString& caption);
    QString Caption() const { return caption_; }
    void SetCaptionColour(const QColor& colour);
    // Draws the colour as a circle (the status lamp) instead of filling the panel.
    void SetRound(bool round);

signals:
    void Clicked();
    void DoubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QColor colour_;
    QString caption_;
    QColor captionColour_{0x30, 0x30, 0x30};
    bool round_ = false;
};

// Sets a widget's text colour through its palette.
void SetFontColour(QWidget* widget, const QColor& colour);
// Fills a widget's background (a label made opaque) with the colour.
void SetBackgroundColour(QWidget* widget, const QColor& colour);
QColor RgbColour(unsigned rgb);
// A colour written 0x00BBGGRR, as the printer tables hold them.
QColor BgrColour(unsigned bgr);
