// The grid's column header: a click sorts; a header dragged away (onto the group-by box)
// carries its column; a group-by box item dropped on it ungroups that column.
#pragma once

#include <QHeaderView>

class QMimeData;
class QStyleOptionHeader;

namespace kxgrid {
// The drag of one column: from the header (to group) or from the box (to move or ungroup).
inline constexpr const char* ColumnMimeType = "application/x-kx-grid-column";
QMimeData* ColumnMimeData(int Column, bool FromBox);
// The column of a drag; -1 when it carries none.
int ColumnOfMimeData(const QMimeData* Data, bool* FromBox = nullptr);
}  // namespace kxgrid

class TGroupingHeaderView : public QHeaderView {
    Q_OBJECT
public:
    explicit TGroupingHeaderView(QWidget* Parent = nullptr);

signals:
    // A group-by box item was dropped on the header.
    void ungroupRequested(int Column);

protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dragMoveEvent(QDragMoveEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;
    // A caption wider than its section ends in an ellipsis instead of being cut mid-letter.
    void initStyleOptionForIndex(QStyleOptionHeader* Option, int Logical) const override;

private:
    int PressedSection_ = -1;
    QPoint PressPos_;
};
