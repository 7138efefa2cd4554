// A row of controls in groups, laid out from the left as a box row lays them
// out, that breaks onto a further line below where the width given is too
// narrow for the next group: a group (a caption and its fields) stays
// together on one line. The row asks only the width of its widest group, so
// that a larger desktop font makes it taller rather than wider than its
// place, and the height of the lines it takes at the width it was given last
// (all on one line before it was given one).
#pragma once

#include <QLayout>
#include <QList>

#include <initializer_list>

class TFlowLayout : public QLayout {
public:
    // Spacing between the controls of a group, between groups and between lines.
    TFlowLayout(QWidget* parent, int itemSpacing, int groupSpacing, int lineSpacing);
    ~TFlowLayout() override;

    // The widgets of one group, in order, after the groups added before.
    void AddGroup(std::initializer_list<QWidget*> widgets);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Places the items within rect (when place is set) and returns the height used.
    int Arrange(const QRect& rect, bool place) const;
    // The height it asks for.
    int Height() const;

    QList<QLayoutItem*> items_;
    QList<int> groupStarts_;  // the index of each group's first item
    int itemSpacing_, groupSpacing_, lineSpacing_;
    int width_ = -1;  // the width it was given last
    int height_ = 0;  // the height of its lines at that width
};
