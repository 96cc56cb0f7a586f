#ifndef PLATFORM_COM_PTR_H
#define PLATFORM_COM_PTR_H

#include <utility>

// Holds one reference to an interface and gives it back when it goes out of
// scope. Several of them in one scope give their references back in the
// reverse order of their declaration.
template <class T> class ComPtr
{
public:
    ComPtr() = default;
    explicit ComPtr(T *adopted) : m_p(adopted) {}
    ~ComPtr() { reset(); }

    ComPtr(const ComPtr &) = delete;
    ComPtr &operator=(const ComPtr &) = delete;
    ComPtr(ComPtr &&other) noexcept : m_p(other.detach()) {}
    ComPtr &operator=(ComPtr &&other) noexcept
    {
        if (this != &other) {
            reset();
            m_p = other.detach();
        }
        return *this;
    }

    T *get() const { return m_p; }
    T *operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }

    // For out-parameters; whatever was held is given back first.
    T **put()
    {
        reset();
        return &m_p;
    }
    void **putVoid() { return reinterpret_cast<void **>(put()); }

    // Gives the reference up to the caller without releasing it.
    T *detach() { return std::exchange(m_p, nullptr); }

    void reset()
    {
        if (T *p = detach())
            p->Release();
    }

private:
    T *m_p = nullptr;
};

#endif // PLATFORM_COM_PTR_H
