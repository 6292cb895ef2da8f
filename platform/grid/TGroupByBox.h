// The group-by box above the grid: column headers dropped here group the rows by that column
// (several levels, in the order of the box); its items can be dragged to another place in
// the box or back onto the header, which ungroups the column.
#pragma once

#include <QPointer>
#include <QWidget>

class TGroupingProxyModel;

class TGroupByBox : public QWidget {
    Q_OBJECT
public:
    explicit TGroupByBox(QWidget* Parent = nullptr);

    void SetModel(TGroupingProxyModel* Model);
    // Where the item of each grouped column stands, in group order.
    QList<QRect> ItemRects() const;
    // What a drop of Column at x does: groups it (or moves its level) at the place of x.
    void DropColumn(int Column, int X);
    // What the empty box says (the owner gives it in its language).
    void SetEmptyText(const QString& Text);
    QString EmptyText() const { return EmptyText_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dragMoveEvent(QDragMoveEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    QString Caption(int Column) const;

    QPointer<TGroupingProxyModel> Model_;
    QString EmptyText_;
    int PressedItem_ = -1;
    QPoint PressPos_;
};
