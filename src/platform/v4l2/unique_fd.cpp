/*
 * Owns one descriptor together with the system that opened it. A move leaves the source at -1 with
 * no system, so only the last holder closes. reset runs from the destructor and before a
 * move-assignment.
 */
#include "unique_fd.h"

#include "system_interface.h"

#include <utility>

UniqueFd::UniqueFd(SystemInterface &system, int fd) : m_system(&system), m_fd(fd) {}

UniqueFd::~UniqueFd()
{
    reset();
}

UniqueFd::UniqueFd(UniqueFd &&other) noexcept
    : m_system(std::exchange(other.m_system, nullptr)), m_fd(std::exchange(other.m_fd, -1))
{}

UniqueFd &UniqueFd::operator=(UniqueFd &&other) noexcept
{
    if (this != &other) {
        reset();
        m_system = std::exchange(other.m_system, nullptr);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

void UniqueFd::reset()
{
    if (m_fd >= 0 && m_system)
        m_system->close(m_fd);
    m_fd = -1;
    m_system = nullptr;
}
