// NoFocusDelegate paints exactly what the styled delegate paints for the same
// item without focus, and leaves the caller's option alone.

#include "no_focus_delegate.h"

#include <QImage>
#include <QListView>
#include <QPainter>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// Fusion draws an item's focus frame only after a keyboard focus change.
constexpr QStyle::State kFocus = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;

// Paints one item onto a white image exactly the size of the option's rect, so two calls with the
// same option and index yield images that compare pixel for pixel; the option arrives by value, so
// what paint() receives is a copy of what the caller built.
QImage paintItem(const QStyledItemDelegate &delegate, QStyleOptionViewItem option,
                 const QModelIndex &index)
{
    QImage image(option.rect.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    delegate.paint(&painter, option, index);
    return image;
}

} // namespace

class tst_NoFocusDelegate : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void paintsLikeTheStyledDelegateWithoutFocus_data();
    void paintsLikeTheStyledDelegateWithoutFocus();
    void callerOptionIsLeftAlone();

private:
    QStyleOptionViewItem optionFor(QStyle::State state) const;

    QStandardItemModel m_model;
    QListView m_view;
};

// QtTest runs init() before every test function and every data row, so each one starts from a
// model holding the single item "50 Hz" at row 0, column 0.
void tst_NoFocusDelegate::init()
{
    m_model.clear();
    m_model.appendRow(new QStandardItem(QStringLiteral("50 Hz")));
    m_view.setModel(&m_model);
}

// initFrom() takes the view's palette, font and state, and then the state is overwritten as a
// whole, so only the flags passed in reach the delegate. Setting widget lets the delegate draw
// with the view's style, and the fixed 120×24 rect fixes the image size.
QStyleOptionViewItem tst_NoFocusDelegate::optionFor(QStyle::State state) const
{
    QStyleOptionViewItem option;
    option.initFrom(&m_view);
    option.rect = QRect(0, 0, 120, 24);
    option.state = state;
    option.widget = &m_view;
    return option;
}

// The state travels as an int and is turned back into QStyle::State by the test; the two
// "disabled" rows leave out State_Enabled rather than clearing it.
void tst_NoFocusDelegate::paintsLikeTheStyledDelegateWithoutFocus_data()
{
    QTest::addColumn<int>("state");
    const int enabled = QStyle::State_Enabled | QStyle::State_Active;
    QTest::newRow("plain") << enabled;
    QTest::newRow("selected") << (enabled | QStyle::State_Selected);
    QTest::newRow("under the mouse") << (enabled | QStyle::State_MouseOver);
    QTest::newRow("disabled") << int(QStyle::State_Active);
    QTest::newRow("disabled and selected") << int(QStyle::State_Active | QStyle::State_Selected);
}

// Three checks on each row. The styled delegate with focus must differ from itself without focus.
// NoFocusDelegate with focus must equal the styled delegate without it. NoFocusDelegate without
// focus must equal it too.
void tst_NoFocusDelegate::paintsLikeTheStyledDelegateWithoutFocus()
{
    QFETCH(int, state);
    const QModelIndex index = m_model.index(0, 0);
    const QStyle::State flags(state);
    const QStyledItemDelegate styled;
    const NoFocusDelegate noFocus;

    const QImage expected = paintItem(styled, optionFor(flags), index);
    // Without this the comparison below could not see a focus frame at all.
    QVERIFY(paintItem(styled, optionFor(flags | kFocus), index) != expected);

    QCOMPARE(paintItem(noFocus, optionFor(flags | kFocus), index), expected);
    QCOMPARE(paintItem(noFocus, optionFor(flags), index), expected);
}

// paint() gets the option by const reference, and afterwards state, rect and text are compared
// with what was set, the focus flags included.
void tst_NoFocusDelegate::callerOptionIsLeftAlone()
{
    const QStyle::State state =
        QStyle::State_Enabled | QStyle::State_Selected | QStyle::State_Active | kFocus;
    QStyleOptionViewItem option = optionFor(state);
    option.text = QStringLiteral("unchanged");
    const NoFocusDelegate noFocus;

    QImage image(option.rect.size(), QImage::Format_ARGB32);
    QPainter painter(&image);
    noFocus.paint(&painter, option, m_model.index(0, 0));
    QCOMPARE(option.state, state);
    QCOMPARE(option.rect, QRect(0, 0, 120, 24));
    QCOMPARE(option.text, QStringLiteral("unchanged"));
}

QTEST_MAIN(tst_NoFocusDelegate)
#include "tst_no_focus_delegate.moc"
