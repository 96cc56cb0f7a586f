/*
 * Paints items as the styled delegate does, with the focus frame left out.
 */
#include "no_focus_delegate.h"

NoFocusDelegate::NoFocusDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

NoFocusDelegate::~NoFocusDelegate() = default;

void NoFocusDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    // A copy, so the caller's option keeps its focus bit.
    QStyleOptionViewItem unfocused(option);
    unfocused.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, unfocused, index);
}
