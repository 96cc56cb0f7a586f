#ifndef WIDGETS_NO_FOCUS_DELEGATE_H
#define WIDGETS_NO_FOCUS_DELEGATE_H

#include <QStyledItemDelegate>

// Paints items as the styled delegate does, without the focus frame.
class NoFocusDelegate : public QStyledItemDelegate
{
public:
    explicit NoFocusDelegate(QObject *parent = nullptr);
    ~NoFocusDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};

#endif // WIDGETS_NO_FOCUS_DELEGATE_H
