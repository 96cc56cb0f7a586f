#ifndef PLATFORM_V4L2_UNIQUE_FD_H
#define PLATFORM_V4L2_UNIQUE_FD_H

class SystemInterface;

// Sole owner of one open descriptor: closes it exactly once, through the
// system that opened it. Moves, never copies.
class UniqueFd
{
public:
    UniqueFd() = default;
    UniqueFd(SystemInterface &system, int fd);
    ~UniqueFd();

    UniqueFd(UniqueFd &&other) noexcept;
    UniqueFd &operator=(UniqueFd &&other) noexcept;
    UniqueFd(const UniqueFd &) = delete;
    UniqueFd &operator=(const UniqueFd &) = delete;

    int get() const { return m_fd; }
    bool isValid() const { return m_fd >= 0; }
    SystemInterface *system() const { return m_system; }

    // Closes the descriptor now; the owner is empty afterwards.
    void reset();

private:
    SystemInterface *m_system = nullptr;
    int m_fd = -1;
};

#endif // PLATFORM_V4L2_UNIQUE_FD_H
