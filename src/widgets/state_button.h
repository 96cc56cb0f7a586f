#ifndef WIDGETS_STATE_BUTTON_H
#define WIDGETS_STATE_BUTTON_H

#include <QPixmap>
#include <QPushButton>

#include <memory>

class QEvent;
class QMouseEvent;
class QPaintEvent;
class QElapsedTimer;
class QTimer;

// A push button that can draw one frame of a horizontal sprite sheet over its
// face, ticks holding() every 100 ms while a left press is pending, and decides
// at the release between clicked() and long_clicked().
class State_Button : public QPushButton
{
    Q_OBJECT

public:
    explicit State_Button(QWidget *parent = nullptr);
    ~State_Button() override;

    void set_long_click_enabled(bool enabled);
    void set_long_click_time(int ms);
    bool long_click_enabled() const { return m_longClickEnabled; }
    int long_click_time() const { return m_longClickMs; }
    // Read-only: every press starts its hold timer with this interval.
    int hold_interval() const { return m_holdIntervalMs; }
    void set_sprite(const QString &path, int frameCount);

    // Public: Key_Hold presses and releases the buttons of held keys through them.
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

signals:
    void long_clicked();
    void holding();

protected:
    void enterEvent(QEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    void draw_sprite();

    QPixmap m_sprite;
    int m_spriteMode = 0;
    int m_frameCount = 1;
    int m_state = 0;
    int m_frameWidth = 0;
    int m_frameHeight = 0;
    bool m_leftDown = false;
    bool m_longClickEnabled = false;
    int m_longClickMs = 3000;
    std::unique_ptr<QElapsedTimer> m_pressTime;
    std::unique_ptr<QTimer> m_holdTimer;
    int m_holdIntervalMs = 100;
};

#endif // WIDGETS_STATE_BUTTON_H
