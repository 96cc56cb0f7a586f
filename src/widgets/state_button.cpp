#include "state_button.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>

State_Button::State_Button(QWidget *parent) : QPushButton(parent)
{
    setStyleSheet(QStringLiteral("QPushButton{background:transparent;}"));
}

// Out of line: the header declares QElapsedTimer and QTimer only forward, and
// their unique_ptrs can only delete them here, where both are complete.
State_Button::~State_Button() = default;

void State_Button::set_long_click_enabled(bool enabled)
{
    m_longClickEnabled = enabled;
}

void State_Button::set_long_click_time(int ms)
{
    m_longClickMs = ms;
}

void State_Button::set_sprite(const QString &path, int frameCount)
{
    m_sprite.load(path, nullptr, Qt::AutoColor);
    m_spriteMode = 1;
    // A count below one would divide by zero; such a sheet is one frame.
    m_frameCount = frameCount < 1 ? 1 : frameCount;
    m_frameWidth = m_sprite.width() / m_frameCount;
    m_frameHeight = m_sprite.height();
}

void State_Button::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton) {
        m_leftDown = true;
        m_state = 2;
        if (m_longClickEnabled) {
            m_pressTime = std::make_unique<QElapsedTimer>();
            m_pressTime->start();
        }
        update();
    }

    // Emits pressed(); its slots start the camera and must have returned
    // before the first hold tick is scheduled.
    QAbstractButton::mousePressEvent(e);

    if (m_leftDown) {
        m_holdTimer = std::make_unique<QTimer>();
        connect(m_holdTimer.get(), &QTimer::timeout, this, &State_Button::holding);
        m_holdTimer->start(m_holdIntervalMs);
    }
}

void State_Button::mouseReleaseEvent(QMouseEvent *e)
{
    bool inside = false;
    if (m_leftDown) {
        m_leftDown = false;
        inside = rect().contains(e->localPos().toPoint());
        m_state = 0;
        update();
    }

    // The click is decided here, so the base only gets a release it sees as
    // outside: it drops its down state and emits neither released() nor
    // clicked(), and never toggles a checkable button.
    QMouseEvent outside(e->type(), QPointF(-1.0, -1.0), e->button(), e->buttons(), e->modifiers());
    QAbstractButton::mouseReleaseEvent(&outside);

    m_holdTimer.reset();

    if (inside) {
        // Long click may have been switched on after the press, leaving no
        // clock to ask: such a hold counts as a plain click.
        if (m_longClickEnabled && m_pressTime && m_pressTime->elapsed() >= m_longClickMs)
            emit long_clicked();
        else
            emit clicked(false);
    }

    m_pressTime.reset();
}

void State_Button::enterEvent(QEvent *e)
{
    m_state = 1;
    update();
    QPushButton::enterEvent(e);
}

void State_Button::leaveEvent(QEvent *e)
{
    m_state = 0;
    update();
    QPushButton::leaveEvent(e);
}

void State_Button::paintEvent(QPaintEvent *)
{
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.state &= ~QStyle::State_HasFocus;
        painter.drawControl(QStyle::CE_PushButton, option);
    }
    // The face's painter has ended: a widget takes one painter at a time.
    if (m_spriteMode == 1)
        draw_sprite();
}

void State_Button::draw_sprite()
{
    int index = m_state;
    if (!isEnabled())
        index = 3;
    else if (isChecked())
        index = m_frameCount > 4 ? 4 : 1;
    if (index >= m_frameCount)
        index = 0;

    const QPixmap frame = m_sprite.copy(index * m_frameWidth, 0, m_frameWidth, m_frameHeight);
    QPainter painter(this);
    painter.drawPixmap(QPointF((width() - m_frameWidth) / 2, (height() - m_frameHeight) / 2),
                       frame);
}
